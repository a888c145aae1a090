/*
 * Checks and keeps a bank of multiple-choice questions, stores it in the project and turns it into
 * the player's data file. List rows are judged as a whole by CheckRows but filtered by AcceptsRow
 * alone, so m_rows can hold records that leave the object invalid. Answers stay as letters in the
 * records. The check looks a letter up strictly, while the data file uses the lenient
 * TicTacKnowAnswerIndex, so even an unchecked record yields a usable index.
 */
#include "questions/activities/ComponentTicTacKnow.h"

#include "objects/ComponentTypes.h"
#include "questions/activities/ActivityRecords.h"
#include "questions/activities/ActivityText.h"

namespace kv {
namespace {
// The answer's index when it is one of A to D in either case, else -1.
int AnswerLetterIndex(const CString& answer) {
    if (answer.GetLength() != 1) {
        return -1;
    }
    const char16_t c = answer[0];
    if (c >= u'A' && c <= u'D') {
        return c - u'A';
    }
    if (c >= u'a' && c <= u'd') {
        return c - u'a';
    }
    return -1;
}
} // namespace

int TicTacKnowAnswerIndex(const CString& answer) {
    const int index = AnswerLetterIndex(answer);
    // A failed lookup becomes choice 0, because a kept record need not have a valid answer: "c"
    // gives 2, while "" and "E" give 0.
    return index < 0 ? 0 : index;
}
} // namespace kv

IMPLEMENT_DYNAMIC(CComponentTicTacKnow, CComponentDataActivity)

CComponentTicTacKnow::CComponentTicTacKnow() : CComponentTicTacKnow(nullptr) {}

CComponentTicTacKnow::CComponentTicTacKnow(CScrollViewEx* parentView)
    : CWordListActivity(kv::kTicTacKnow, parentView) {}

bool CComponentTicTacKnow::AcceptsRow(const kv::TicTacKnowRow& row) {
    return !row.question.IsEmpty();
}

BOOL CComponentTicTacKnow::CheckRows(const std::vector<kv::TicTacKnowRow>& rows) {
    int questions = 0;
    for (const kv::TicTacKnowRow& row : rows) {
        // The same test as AcceptsRow, so a row without a question neither counts nor fails the
        // list, whatever its other cells hold.
        if (row.question.IsEmpty()) {
            continue;
        }
        const CString* options[] = {&row.optionA, &row.optionB, &row.optionC, &row.optionD};
        bool anyOption = false;
        for (const CString* option : options) {
            anyOption = anyOption || !option->IsEmpty();
            // Tested for all four options, not just the answer's: one option of 25 characters
            // fails the whole list.
            if (option->GetLength() > kv::kMaxTicTacKnowOption) {
                return FALSE;
            }
        }
        const int answer = kv::AnswerLetterIndex(row.answer);
        // The test for a negative answer must stay ahead of options[answer], since the short
        // circuit keeps -1 from indexing the array. Options C and D may be empty unless the answer
        // names them: "C" with an empty option C fails.
        if (!anyOption || answer < 0 || row.optionA.IsEmpty() || row.optionB.IsEmpty() ||
            options[answer]->IsEmpty()) {
            return FALSE;
        }
        ++questions;
    }
    return questions >= kv::kTicTacKnowQuestionsNeeded ? TRUE : FALSE;
}

CString CComponentTicTacKnow::NormaliseAnswerCell(const CString& typed) {
    CString text = typed;
    text.Trim();
    // Returns before the lookup, so that clearing the cell is not turned into "A".
    if (text.IsEmpty()) {
        return CString();
    }
    const int index = kv::AnswerLetterIndex(text);
    return CString(static_cast<char16_t>(u'A' + (index < 0 ? 0 : index)));
}

std::vector<kv::TicTacKnowRow>
CComponentTicTacKnow::KeptRecords(const std::vector<kv::TicTacKnowRow>& rows) const {
    return kv::KeptRows(rows, &AcceptsRow, [](kv::TicTacKnowRow&) {});
}

BOOL CComponentTicTacKnow::CheckList(const std::vector<kv::TicTacKnowRow>& rows) const {
    return CheckRows(rows);
}

CComponentBase* CComponentTicTacKnow::Clone(BOOL /*samePosition*/) {
    auto* copy = new CComponentTicTacKnow(m_pParentView);
    // Carries the records and the sound flag; the Restart flag is this class's own and has to be
    // copied separately.
    CopyListTo(*copy);
    copy->m_bRestartButton = m_bRestartButton;
    copy->UpdateData(FALSE);
    return copy;
}

void CComponentTicTacKnow::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreActivityFrame(ar);
        // The load below reads the fields in this same order, so a change to one branch needs the
        // same change in the other. The count goes ahead of the rows because LoadRows needs it.
        kv::StoreNumber(ar, GetRowCount());
        kv::StoreNumber(ar, m_bRestartButton);
        kv::StoreNumber(ar, m_bSound);
        kv::StoreRows(ar, m_rows);
        return;
    }
    LoadActivityFrame(ar);
    const auto count = static_cast<unsigned int>(kv::LoadNumber(ar));
    m_bRestartButton = kv::LoadNumber(ar);
    m_bSound = kv::LoadNumber(ar);
    kv::LoadRows(ar, count, m_rows);
    EndLoad();
}

void CComponentTicTacKnow::DumpFields(kv::FieldDump& out) {
    out.Field("row count", GetRowCount());
    out.Flag("restart button", m_bRestartButton != 0);
    out.Flag("sound effects", m_bSound != 0);
    kv::DumpRows(out, m_rows,
                 {"number", "question", "option A", "option B", "option C", "option D", "answer"});
}

void CComponentTicTacKnow::ReplacePlaceholders(CString& text) {
    ReplaceAreaPlaceholders(text);
    text.Replace(u"<~data~>", GetDataFileTitle());
    text.Replace(u"<~res~>", kv::OnOff(m_bRestartButton));
    text.Replace(u"<~sfx~>", kv::OnOff(m_bSound));
}

CString CComponentTicTacKnow::GetDataFileText() {
    CString text = CString::Formatted(u"&num_questions=%d&\n", GetRowCount());
    text += u"&num_choices_per_question=4&\n\n";
    int q = 0;
    for (const kv::TicTacKnowRow& row : m_rows) {
        text += CString::Formatted(u"&question%d=%s&\n", q, kv::EncodeRecordValue(row.question));
        text += CString::Formatted(u"&question%d_answer=%d&\n", q, kv::TicTacKnowAnswerIndex(row.answer));
        // The position in this array is the choice number. With option C empty, no choice 2 is
        // written and D still goes out as choice 3, so the answer's index keeps pointing at the
        // right option.
        const CString* options[] = {&row.optionA, &row.optionB, &row.optionC, &row.optionD};
        for (int choice = 0; choice < 4; ++choice) {
            if (!options[choice]->IsEmpty()) {
                text += CString::Formatted(u"&question%d_choice%d=%s&\n", q, choice,
                                           kv::EncodeRecordValue(*options[choice]));
            }
        }
        text += u"\n";
        ++q;
    }
    return text;
}
