/*
 * Keeps a titled list of hangman words with hints, checks it, stores it and turns it into the data
 * file's text. List rows are filtered by KeptRecords with AcceptsRow, while CheckList judges a
 * list through CheckRows and the Clue button's state. The archive, the field dump and the data
 * file all work from m_rows. The template receives the switches and the data file's title; the
 * words and the activity's own title travel in the data file.
 */
#include "questions/activities/ComponentHangman.h"

#include "objects/ComponentTypes.h"
#include "questions/activities/ActivityRecords.h"
#include "questions/activities/ActivityText.h"
#include "shell/CharacterTests.h"

IMPLEMENT_DYNAMIC(CComponentHangman, CComponentDataActivity)

CComponentHangman::CComponentHangman() : CComponentHangman(nullptr) {}

CComponentHangman::CComponentHangman(CScrollViewEx* parentView)
    : CWordListActivity(kv::kHangman, parentView) {}

// Judges a row without knowing the Clue button's state, so a word without a hint is kept even
// where CheckRows finds the list invalid because of it.
bool CComponentHangman::AcceptsRow(const kv::HangmanRow& row) {
    return !row.word.IsEmpty() && kv::IsAllLetters(row.word) && row.word.GetLength() <= kv::kMaxHangmanWord;
}

BOOL CComponentHangman::CheckRows(const std::vector<kv::HangmanRow>& rows, BOOL clueButton) {
    bool any = false;
    for (const kv::HangmanRow& row : rows) {
        // Blank rows are skipped, but a hint without a word makes the list invalid. A list of
        // blank rows alone fails at the end, as no word was found.
        if (row.word.IsEmpty()) {
            if (!row.hint.IsEmpty()) {
                return FALSE;
            }
            continue;
        }
        if (row.word.GetLength() > kv::kMaxHangmanWord || !kv::IsAllLetters(row.word) ||
            (clueButton && row.hint.IsEmpty())) {
            return FALSE;
        }
        any = true;
    }
    return any ? TRUE : FALSE;
}

std::vector<kv::HangmanRow> CComponentHangman::KeptRecords(const std::vector<kv::HangmanRow>& rows) const {
    return kv::KeptRows(rows, &AcceptsRow, [](kv::HangmanRow& row) { row.word.MakeLower(); });
}

BOOL CComponentHangman::CheckList(const std::vector<kv::HangmanRow>& rows) const {
    return CheckRows(rows, m_bClueButton);
}

CComponentBase* CComponentHangman::Clone(BOOL /*samePosition*/) {
    auto* copy = new CComponentHangman(m_pParentView);
    CopyListTo(*copy);
    copy->m_bClueButton = m_bClueButton;
    copy->m_bNextButton = m_bNextButton;
    copy->m_strTitle = m_strTitle;
    copy->UpdateData(FALSE);
    return copy;
}

void CComponentHangman::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreActivityFrame(ar);
        // The row count goes before the title and switches, the rows after them; loading depends
        // on this same order.
        kv::StoreNumber(ar, GetRowCount());
        ar << m_strTitle;
        kv::StoreNumber(ar, m_bNextButton);
        kv::StoreNumber(ar, m_bClueButton);
        kv::StoreNumber(ar, m_bSound);
        kv::StoreRows(ar, m_rows);
        return;
    }
    LoadActivityFrame(ar);
    const auto count = static_cast<unsigned int>(kv::LoadNumber(ar));
    ar >> m_strTitle;
    m_bNextButton = kv::LoadNumber(ar);
    m_bClueButton = kv::LoadNumber(ar);
    m_bSound = kv::LoadNumber(ar);
    kv::LoadRows(ar, count, m_rows);
    EndLoad();
}

void CComponentHangman::DumpFields(kv::FieldDump& out) {
    out.Field("row count", GetRowCount());
    out.Field("title", m_strTitle);
    out.Flag("next button", m_bNextButton != 0);
    out.Flag("clue button", m_bClueButton != 0);
    out.Flag("sound effects", m_bSound != 0);
    kv::DumpRows(out, m_rows, {"number", "hint", "word"});
}

void CComponentHangman::ReplacePlaceholders(CString& text) {
    ReplaceAreaPlaceholders(text);
    text.Replace(u"<~data~>", GetDataFileTitle());
    text.Replace(u"<~sfx~>", kv::OnOff(m_bSound));
    // The <~res~> mark carries the Next button's state.
    text.Replace(u"<~res~>", kv::OnOff(m_bNextButton));
    text.Replace(u"<~clue~>", kv::OnOff(m_bClueButton));
}

CString CComponentHangman::GetDataFileText() {
    CString text = CString::Formatted(u"<ex exTitle=\"%s\">\n", kv::EscapeXml(m_strTitle));
    for (const kv::HangmanRow& row : m_rows) {
        // Lower-cases a copy, so the record keeps its own case.
        CString word = row.word;
        word.MakeLower();
        text += CString::Formatted(u"<item tries=\"11\" word=\"%s\" hint=\"%s\"/>\n", kv::EscapeXml(word),
                                   kv::EscapeXml(row.hint));
    }
    return text + u"</ex>";
}
