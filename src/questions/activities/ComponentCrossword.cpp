/*
 * Implements the crossword's row rules, its course-file record and the text given to the published
 * player. List rows are checked for problems and filtered into upper-case records, which are
 * stored after the settings. Publishing takes two routes from the same members: settings fill
 * placeholders in the snippet, while words and clues go to a separate data file that the snippet
 * names.
 */
#include "questions/activities/ComponentCrossword.h"

#include "objects/ComponentTypes.h"
#include "objects/simple/SnippetText.h"
#include "platform/base/strings/TextNumbers.h"
#include "questions/activities/ActivityRecords.h"
#include "questions/activities/ActivityText.h"
#include "shell/CharacterTests.h"

IMPLEMENT_DYNAMIC(CComponentCrossword, CComponentDataActivity)

CComponentCrossword::CComponentCrossword() : CComponentCrossword(nullptr) {}

CComponentCrossword::CComponentCrossword(CScrollViewEx* parentView)
    : CWordListActivity(kv::kCrossword, parentView) {}

// The row number is not tested. An answer of 14 letters passes and one of 15 does not.
bool CComponentCrossword::AcceptsRow(const kv::CrosswordRow& row) {
    return !row.answer.IsEmpty() && !row.clue.IsEmpty() && kv::IsAllLetters(row.answer) &&
           row.answer.GetLength() <= kv::kMaxCrosswordAnswer;
}

// Stops at the first problem in list order. Rows with neither answer nor clue are skipped, so gaps
// in the list are allowed.
BOOL CComponentCrossword::CheckRows(const std::vector<kv::CrosswordRow>& rows, CString* message) {
    auto problem = [message](const CString& text) {
        if (message != nullptr) {
            *message = text;
        }
        return FALSE;
    };
    bool any = false;
    for (const kv::CrosswordRow& row : rows) {
        if (!row.answer.IsEmpty()) {
            // Length is tested before content, so a 15-character answer containing a digit is
            // reported as too long.
            if (row.answer.GetLength() > kv::kMaxCrosswordAnswer) {
                return problem(CString::Formatted(u"Answer %s: \"%s\" is too long", row.number, row.answer));
            }
            if (!kv::IsAllLetters(row.answer)) {
                return problem(CString::Formatted(u"Answer %s: \"%s\" contains non-alphabetic characters",
                                                  row.number, row.answer));
            }
            if (row.clue.IsEmpty()) {
                return problem(CString::Formatted(u"Answer %s: clue is empty", row.number));
            }
            any = true;
        } else if (!row.clue.IsEmpty()) {
            return problem(CString::Formatted(u"Clue %s: answer is empty", row.number));
        }
    }
    // A list with no filled row is invalid but leaves message untouched, so FALSE does not imply
    // that a message was set.
    return any ? TRUE : FALSE;
}

std::vector<kv::CrosswordRow>
CComponentCrossword::KeptRecords(const std::vector<kv::CrosswordRow>& rows) const {
    // The upper-casing acts on the kept copies; the rows passed in stay as typed.
    return kv::KeptRows(rows, &AcceptsRow, [](kv::CrosswordRow& row) { row.answer.MakeUpper(); });
}

BOOL CComponentCrossword::CheckList(const std::vector<kv::CrosswordRow>& rows) const {
    return CheckRows(rows);
}

CComponentBase* CComponentCrossword::Clone(BOOL /*samePosition*/) {
    auto* copy = new CComponentCrossword(m_pParentView);
    CopyListTo(*copy);
    copy->m_nMinutes = m_nMinutes;
    copy->m_bTimer = m_bTimer;
    copy->m_bSolveButton = m_bSolveButton;
    copy->m_strSolveLabel = m_strSolveLabel;
    copy->m_bRestartButton = m_bRestartButton;
    // This comes after the settings are assigned so that the update works from the copied values.
    copy->UpdateData(FALSE);
    return copy;
}

void CComponentCrossword::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreActivityFrame(ar);
        // StoreRows writes no count of its own, so this number must equal the rows in m_rows or
        // loading loses its place. The settings stand between the count and the rows, and both
        // branches must keep that order.
        kv::StoreNumber(ar, GetRowCount());
        kv::StoreNumber(ar, m_nMinutes);
        kv::StoreNumber(ar, m_bTimer);
        kv::StoreNumber(ar, m_bSolveButton);
        ar << m_strSolveLabel;
        kv::StoreNumber(ar, m_bSound);
        kv::StoreNumber(ar, m_bRestartButton);
        kv::StoreRows(ar, m_rows);
        return;
    }
    LoadActivityFrame(ar);
    // The cast undoes LoadNumber's conversion to int: a stored 4294967295 comes back as that large
    // count, not as -1, and LoadRows can reject it against the file's size.
    const auto count = static_cast<unsigned int>(kv::LoadNumber(ar));
    m_nMinutes = kv::LoadNumber(ar);
    m_bTimer = kv::LoadNumber(ar);
    m_bSolveButton = kv::LoadNumber(ar);
    ar >> m_strSolveLabel;
    m_bSound = kv::LoadNumber(ar);
    m_bRestartButton = kv::LoadNumber(ar);
    kv::LoadRows(ar, count, m_rows);
    EndLoad();
}

void CComponentCrossword::DumpFields(kv::FieldDump& out) {
    out.Field("row count", GetRowCount());
    out.Field("minutes", m_nMinutes);
    out.Flag("timer", m_bTimer != 0);
    out.Flag("solve button", m_bSolveButton != 0);
    out.Field("solve label", m_strSolveLabel);
    out.Flag("sound effects", m_bSound != 0);
    out.Flag("restart button", m_bRestartButton != 0);
    kv::DumpRows(out, m_rows, {"number", "clue", "answer"});
}

void CComponentCrossword::ReplacePlaceholders(CString& text) {
    ReplaceAreaPlaceholders(text);
    text.Replace(u"<~timer~>", kv::OnOff(m_bTimer));
    // With the timer off the stored minutes are ignored and 360 is sent; with it on, a setting of
    // 3 sends "3".
    text.Replace(u"<~mins~>", m_bTimer ? CString::Formatted(u"%d", m_nMinutes) : CString(u"360"));
    text.Replace(u"<~data~>", GetDataFileTitle());
    text.Replace(u"<~sfx~>", kv::OnOff(m_bSound));
    text.Replace(u"<~button~>", kv::OnOff(m_bSolveButton));
    // The label is free text, so it is escaped to keep a quote or "<" from breaking the markup.
    text.Replace(u"<~label~>", kv::HtmlEscapeAttribute(m_strSolveLabel));
    text.Replace(u"<~res~>", kv::OnOff(m_bRestartButton));
}

CString CComponentCrossword::GetDataFileText() {
    CString text;
    for (const kv::CrosswordRow& row : m_rows) {
        // The index comes from the row's number, not its place in the list: rows numbered 1 and 3
        // give 0 and 2. Row "5" with answer "tiger" writes "&word4=TIGER&". Widening before the
        // subtraction keeps it from overflowing.
        const long long index = static_cast<long long>(kv::LeadingInt(row.number)) - 1;
        CString answer = row.answer;
        // Rows read from a course file have not been through KeptRecords, so the case is set again
        // here, on a copy.
        answer.MakeUpper();
        text += CString::Formatted(u"&word%lld=%s&\n", index, kv::EncodeRecordValue(answer));
        text += CString::Formatted(u"&clue%lld=%s&\n", index, kv::EncodeRecordValue(row.clue));
    }
    return text;
}
