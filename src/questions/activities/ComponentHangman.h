// CComponentHangman (type 35): a titled list of words to guess, each with an optional hint that
// the Clue button shows, with a Next button and sound effects.
#pragma once

#include "questions/activities/WordListActivity.h"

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

class CComponentHangman : public CWordListActivity<kv::HangmanRow> {
    DECLARE_DYNAMIC(CComponentHangman)

public:
    CComponentHangman();
    explicit CComponentHangman(CScrollViewEx* parentView);

    // A list row becomes a record when its word is 1 to 14 letters; its hint may be empty.
    static bool AcceptsRow(const kv::HangmanRow& row);
    // The panel's validity rule; with the Clue button shown every word needs a hint.
    static BOOL CheckRows(const std::vector<kv::HangmanRow>& rows, BOOL clueButton);

    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& title) { m_strTitle = title; }
    BOOL GetNextButton() const { return m_bNextButton; }
    void SetNextButton(BOOL on) { m_bNextButton = on; }
    BOOL GetClueButton() const { return m_bClueButton; }
    void SetClueButton(BOOL on) { m_bClueButton = on; }

    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void ReplacePlaceholders(CString& text) override;

    CString GetDataFileSuffix() const override { return u"_hangman.txt"; }
    // XML without a declaration: <ex exTitle="...">, one <item tries="11" word=... hint=.../> per
    // record, "</ex>" without a line end.
    CString GetDataFileText() override;

protected:
    std::vector<kv::HangmanRow> KeptRecords(const std::vector<kv::HangmanRow>& rows) const override;
    BOOL CheckList(const std::vector<kv::HangmanRow>& rows) const override;
    CString GetTemplateName() const override { return u"hangman.txt"; }

private:
    BOOL m_bNextButton = FALSE;
    BOOL m_bClueButton = FALSE;
    CString m_strTitle;
};
