/*
 * Keeps a word bank with the game's options, stores both in the project and writes the words as
 * one line for the player. SetListRows in the base calls KeptRecords and CheckList on the same
 * list rows, so a bad row can be dropped from the records and still make the object invalid.
 * Options reach the player through the template's placeholders, words through the data file.
 */
#include "questions/activities/ComponentWordsearch.h"

#include "objects/ComponentTypes.h"
#include "questions/activities/ActivityRecords.h"
#include "questions/activities/ActivityText.h"
#include "shell/CharacterTests.h"

IMPLEMENT_DYNAMIC(CComponentWordsearch, CComponentDataActivity)

CComponentWordsearch::CComponentWordsearch() : CComponentWordsearch(nullptr) {}

CComponentWordsearch::CComponentWordsearch(CScrollViewEx* parentView)
    : CWordListActivity(kv::kWordsearch, parentView) {}

bool CComponentWordsearch::AcceptsRow(const kv::WordsearchRow& row) {
    return !row.word.IsEmpty() && kv::IsAllLetters(row.word);
}

BOOL CComponentWordsearch::CheckRows(const std::vector<kv::WordsearchRow>& rows) {
    int words = 0;
    for (const kv::WordsearchRow& row : rows) {
        if (row.word.IsEmpty()) {
            continue;
        }
        // Stricter than AcceptsRow: a word of 13 letters is kept as a record but fails the list,
        // and one with a digit is dropped from the records and fails it too.
        if (!kv::IsAllLetters(row.word) || row.word.GetLength() > kv::kMaxWordsearchWord) {
            return FALSE;
        }
        ++words;
    }
    return words >= kv::kWordsearchWordsNeeded ? TRUE : FALSE;
}

std::vector<kv::WordsearchRow>
CComponentWordsearch::KeptRecords(const std::vector<kv::WordsearchRow>& rows) const {
    return kv::KeptRows(rows, &AcceptsRow, [](kv::WordsearchRow& row) { row.word.MakeUpper(); });
}

BOOL CComponentWordsearch::CheckList(const std::vector<kv::WordsearchRow>& rows) const {
    return CheckRows(rows);
}

CComponentBase* CComponentWordsearch::Clone(BOOL /*samePosition*/) {
    auto* copy = new CComponentWordsearch(m_pParentView);
    CopyListTo(*copy);
    // CopyListTo has already carried the words and the sound flag; these four members belong to
    // this class.
    copy->m_nMinutes = m_nMinutes;
    copy->m_bTimer = m_bTimer;
    copy->m_bScoring = m_bScoring;
    copy->m_bRestartButton = m_bRestartButton;
    copy->UpdateData(FALSE);
    return copy;
}

void CComponentWordsearch::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreActivityFrame(ar);
        // The fields are read back below in exactly this order, with the count first so that
        // LoadRows knows how many rows follow.
        kv::StoreNumber(ar, GetRowCount());
        kv::StoreNumber(ar, m_nMinutes);
        kv::StoreNumber(ar, m_bTimer);
        kv::StoreNumber(ar, m_bScoring);
        kv::StoreNumber(ar, m_bSound);
        kv::StoreNumber(ar, m_bRestartButton);
        kv::StoreRows(ar, m_rows);
        return;
    }
    LoadActivityFrame(ar);
    const auto count = static_cast<unsigned int>(kv::LoadNumber(ar));
    m_nMinutes = kv::LoadNumber(ar);
    m_bTimer = kv::LoadNumber(ar);
    m_bScoring = kv::LoadNumber(ar);
    m_bSound = kv::LoadNumber(ar);
    m_bRestartButton = kv::LoadNumber(ar);
    kv::LoadRows(ar, count, m_rows);
    EndLoad();
}

void CComponentWordsearch::DumpFields(kv::FieldDump& out) {
    out.Field("row count", GetRowCount());
    out.Field("minutes", m_nMinutes);
    out.Flag("timer", m_bTimer != 0);
    out.Flag("scoring", m_bScoring != 0);
    out.Flag("sound effects", m_bSound != 0);
    out.Flag("restart button", m_bRestartButton != 0);
    kv::DumpRows(out, m_rows, {"number", "word"});
}

void CComponentWordsearch::ReplacePlaceholders(CString& text) {
    text.Replace(u"<~timer~>", kv::OnOff(m_bTimer));
    text.Replace(u"<~mins~>", CString::Formatted(u"%d", m_nMinutes));
    ReplaceAreaPlaceholders(text);
    text.Replace(u"<~data~>", GetDataFileTitle());
    text.Replace(u"<~score~>", kv::OnOff(m_bScoring));
    text.Replace(u"<~sfx~>", kv::OnOff(m_bSound));
    text.Replace(u"<~res~>", kv::OnOff(m_bRestartButton));
}

CString CComponentWordsearch::GetDataFileText() {
    CString words;
    for (const kv::WordsearchRow& row : m_rows) {
        CString word = row.word;
        // Done again here because SetRows and loading fill m_rows without passing through
        // KeptRecords.
        word.MakeUpper();
        // Compares addresses, not words, so a later duplicate of the first word still gets its
        // separator.
        if (&row != &m_rows.front()) {
            words += u"|";
        }
        CString value = kv::EncodeRecordValue(word);
        // A bar inside a word would read as a separator, so "A|B" goes out as "A%7CB". This
        // follows EncodeRecordValue, which therefore does not see the added percent sign.
        value.Replace(u"|", u"%7C");
        words += value;
    }
    return u"&words=" + words + u"&\n";
}
