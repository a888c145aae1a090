// CComponentHangman (type 35): a titled list of words to guess, each with an optional hint that
// the Clue button shows, with a Next button and sound effects.
#pragma once

#include "questions/activities/DataActivity.h"

#include <tuple>
#include <vector>

namespace kv {
// One row of the hangman's list, or a record kept from it (the word then in lower case).
struct HangmanRow {
    CString number;
    CString hint;
    CString word;
    auto Cells() { return std::tie(number, hint, word); }
};
constexpr int kMaxHangmanWord = 14;
} // namespace kv

class CComponentHangman : public CComponentDataActivity {
    DECLARE_DYNAMIC(CComponentHangman)

public:
    CComponentHangman();
    explicit CComponentHangman(CScrollViewEx* parentView);

    // A list row becomes a record when its word is 1 to 14 letters; its hint may be empty.
    static bool AcceptsRow(const kv::HangmanRow& row);
    // The panel's validity rule; with the Clue button shown every word needs a hint.
    static BOOL CheckRows(const std::vector<kv::HangmanRow>& rows, BOOL clueButton);

    void SetListRows(const std::vector<kv::HangmanRow>& rows);
    void SetRows(std::vector<kv::HangmanRow> rows) { m_rows = std::move(rows); }
    const std::vector<kv::HangmanRow>& GetRows() const { return m_rows; }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }

    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& title) { m_strTitle = title; }
    BOOL GetNextButton() const { return m_bNextButton; }
    void SetNextButton(BOOL on) { m_bNextButton = on; }
    BOOL GetClueButton() const { return m_bClueButton; }
    void SetClueButton(BOOL on) { m_bClueButton = on; }
    BOOL GetSoundOn() const { return m_bSound; }
    void SetSoundOn(BOOL on) { m_bSound = on; }

    void UpdateData(BOOL fromPanel) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void ReplacePlaceholders(CString& text) override;

    CString GetDataFileSuffix() const override { return u"_hangman.txt"; }
    // XML without a declaration: <ex exTitle="...">, one <item tries="11" word=... hint=.../> per
    // record, "</ex>" without a line end.
    CString GetDataFileText() override;

protected:
    CString GetTemplateName() const override { return u"hangman.txt"; }

private:
    std::vector<kv::HangmanRow> m_rows;
    BOOL m_bSound = FALSE;
    BOOL m_bNextButton = FALSE;
    BOOL m_bClueButton = FALSE;
    CString m_strTitle;
};
