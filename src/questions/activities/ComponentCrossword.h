// CComponentCrossword (type 29): numbered clues with their answers, from which the published
// player builds its grid, with a countdown timer, a Solve button and a Restart button.
#pragma once

#include "questions/activities/WordListActivity.h"

#include <tuple>
#include <vector>

namespace kv {
// One row of the crossword's list, or a record kept from it (the answer then in upper case).
struct CrosswordRow {
    CString number; // the list row's number as text, "1" to "50"
    CString clue;
    CString answer;
    auto Cells() { return std::tie(number, clue, answer); }
};
constexpr int kMaxCrosswordAnswer = 14;
} // namespace kv

class CComponentCrossword : public CWordListActivity<kv::CrosswordRow> {
    DECLARE_DYNAMIC(CComponentCrossword)

public:
    CComponentCrossword();
    explicit CComponentCrossword(CScrollViewEx* parentView);

    // A list row becomes a record when its answer and clue are not empty and the answer is at most
    // 14 letters; the record's answer is in upper case.
    static bool AcceptsRow(const kv::CrosswordRow& row);
    // The panel's validity rule over its list rows; the first problem's message goes to message.
    static BOOL CheckRows(const std::vector<kv::CrosswordRow>& rows, CString* message = nullptr);

    int GetMinutes() const { return m_nMinutes; }
    void SetMinutes(int minutes) { m_nMinutes = minutes; }
    BOOL GetTimerOn() const { return m_bTimer; }
    void SetTimerOn(BOOL on) { m_bTimer = on; }
    BOOL GetSolveButton() const { return m_bSolveButton; }
    void SetSolveButton(BOOL on) { m_bSolveButton = on; }
    const CString& GetSolveLabel() const { return m_strSolveLabel; }
    void SetSolveLabel(const CString& label) { m_strSolveLabel = label; }
    BOOL GetRestartButton() const { return m_bRestartButton; }
    void SetRestartButton(BOOL on) { m_bRestartButton = on; }

    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void ReplacePlaceholders(CString& text) override;

    CString GetDataFileSuffix() const override { return u"_crossword.txt"; }
    // Two lines per record: "&word<n-1>=<ANSWER>&" and "&clue<n-1>=<clue>&".
    CString GetDataFileText() override;

protected:
    std::vector<kv::CrosswordRow> KeptRecords(const std::vector<kv::CrosswordRow>& rows) const override;
    BOOL CheckList(const std::vector<kv::CrosswordRow>& rows) const override;
    CString GetTemplateName() const override { return u"crossword.txt"; }

private:
    int m_nMinutes = 3;
    BOOL m_bTimer = TRUE;
    BOOL m_bSolveButton = TRUE;
    CString m_strSolveLabel = u"Solve";
    BOOL m_bRestartButton = TRUE;
};
