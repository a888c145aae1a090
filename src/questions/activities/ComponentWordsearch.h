// CComponentWordsearch (type 31): a bank of words from which the published player hides ten in a
// matrix of letters, with a countdown timer, scoring, sound effects and a Restart button.
#pragma once

#include "questions/activities/WordListActivity.h"

#include <tuple>
#include <vector>

namespace kv {
// One row of the word bank, or a record kept from it (the word then in upper case).
struct WordsearchRow {
    CString number;
    CString word;
    auto Cells() { return std::tie(number, word); }
};
constexpr int kMaxWordsearchWord = 12;
constexpr int kWordsearchWordsNeeded = 10;
} // namespace kv

class CComponentWordsearch : public CWordListActivity<kv::WordsearchRow> {
    DECLARE_DYNAMIC(CComponentWordsearch)

public:
    CComponentWordsearch();
    explicit CComponentWordsearch(CScrollViewEx* parentView);

    // A list row becomes a record when its word is not empty and all letters (of any length).
    static bool AcceptsRow(const kv::WordsearchRow& row);
    // Valid with at least ten words, each of at most 12 letters.
    static BOOL CheckRows(const std::vector<kv::WordsearchRow>& rows);

    int GetMinutes() const { return m_nMinutes; }
    void SetMinutes(int minutes) { m_nMinutes = minutes; }
    BOOL GetTimerOn() const { return m_bTimer; }
    void SetTimerOn(BOOL on) { m_bTimer = on; }
    BOOL GetScoring() const { return m_bScoring; }
    void SetScoring(BOOL on) { m_bScoring = on; }
    BOOL GetRestartButton() const { return m_bRestartButton; }
    void SetRestartButton(BOOL on) { m_bRestartButton = on; }

    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void ReplacePlaceholders(CString& text) override;

    CString GetDataFileSuffix() const override { return u"_wordsearch.txt"; }
    // One line: "&words=" + the words in upper case joined by "|" + "&".
    CString GetDataFileText() override;

protected:
    std::vector<kv::WordsearchRow> KeptRecords(const std::vector<kv::WordsearchRow>& rows) const override;
    BOOL CheckList(const std::vector<kv::WordsearchRow>& rows) const override;
    CString GetTemplateName() const override { return u"Wordsearch.txt"; }

private:
    int m_nMinutes = 10;
    BOOL m_bTimer = TRUE;
    BOOL m_bScoring = TRUE;
    BOOL m_bRestartButton = TRUE;
};
