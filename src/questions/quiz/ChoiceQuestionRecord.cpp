/*
 * Holds the fields shared by the choice questions and moves them between the panel, the archive, a
 * dump and a copy. GetChoices and SetChoices exchange data with the panel through UpdateData,
 * while StoreChoices and the archive, dump and copy helpers work on the stored members alone.
 * Published counts and answer codes build on GetChoices, so they see the panel's current state.
 * Both ways of filling the options, StoreChoices and loading, finish by emptying the texts the
 * kind does not use.
 */
#include "questions/quiz/ChoiceQuestionRecord.h"

#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "platform/base/files/Archive.h"
#include "questions/quiz/QuestionText.h"

IMPLEMENT_DYNAMIC(CComponentChoiceQuestion, CComponentQuizQuestion)

CComponentChoiceQuestion::CComponentChoiceQuestion(int typeCode, CScrollViewEx* parentView, int usedOptions)
    : CComponentQuizQuestion(typeCode, parentView), m_usedOptions(usedOptions) {}

// Clears the texts only; the correct flags of these options stay as they were set.
void CComponentChoiceQuestion::EmptyUnusedOptions() {
    for (int i = m_usedOptions; i < kv::kChoiceOptions; ++i) {
        m_strOptions[i].Empty();
    }
}

// The pointers lead to the object's own arrays, so they last only as long as the object, and
// writing through them changes the question.
void CComponentChoiceQuestion::GetChoices(CString** texts, BOOL** correct, BOOL rtf) {
    UpdateData(TRUE);
    (void)rtf; // without a panel the texts are returned as they were stored
    *texts = m_strOptions;
    *correct = m_bCorrect;
}

// Both arrays must hold kChoiceOptions entries even when the kind uses fewer, because the loop
// reads them all before the surplus texts are emptied.
void CComponentChoiceQuestion::StoreChoices(const CString* texts, const BOOL* correct) {
    for (int i = 0; i < kv::kChoiceOptions; ++i) {
        m_strOptions[i] = texts[i];
        m_bCorrect[i] = correct[i];
    }
    EmptyUnusedOptions();
}

void CComponentChoiceQuestion::SetChoices(const CString* texts, const BOOL* correct) {
    StoreChoices(texts, correct);
    UpdateData(FALSE);
}

void CComponentChoiceQuestion::SetTrueFalse(BOOL flag) {
    m_bTrueFalse = flag;
    m_bOneAnswer = TRUE;
}

int CComponentChoiceQuestion::GetPublishedOptionCount() {
    CString* texts = nullptr;
    BOOL* correct = nullptr;
    GetChoices(&texts, &correct, FALSE);
    return kv::CountPublishedOptions(texts, kv::kChoiceOptions);
}

// A blank option before the last filled one still gets its code, which keeps codes and options
// aligned: with texts only in A and C, and C correct, the result is "000001".
CString CComponentChoiceQuestion::GetAnswerCodes() {
    // Has to come before the flags are read, since it refreshes them from the panel through
    // GetChoices.
    const int count = GetPublishedOptionCount();
    CString codes;
    for (int i = 0; i < count; ++i) {
        codes += m_bCorrect[i] != 0 ? u"01" : u"00";
    }
    return codes;
}

// Reads the members without UpdateData, so the caller refreshes them first; options may not exceed
// kChoiceOptions. If A and C are flagged correct but only A has text, it returns 1 and sets
// correctWithoutText.
int CComponentChoiceQuestion::CountCorrectOptions(int options, bool& correctWithoutText) {
    int counted = 0;
    correctWithoutText = false;
    for (int i = 0; i < options; ++i) {
        if (m_bCorrect[i] == 0) {
            continue;
        }
        if (kv::IsEmptyQuestionText(m_strOptions[i])) {
            correctWithoutText = true;
        } else {
            ++counted;
        }
    }
    return counted;
}

// The order written here is the file format, and LoadChoiceFields must read the same sequence.
// Storing writes all fields, with no version test.
void CComponentChoiceQuestion::StoreChoiceFields(CArchive& ar) {
    ar << m_strQuestion;
    for (const CString& option : m_strOptions) {
        ar << option;
    }
    for (BOOL correct : m_bCorrect) {
        kv::StoreFlag(ar, correct);
    }
    ar << m_strCorrectFeedback << m_strWrongFeedback;
    kv::StoreFlag(ar, m_bOneAnswer);
    kv::StoreFlag(ar, m_bTrueFalse);
    ar << m_strInstruction;
    kv::StoreFlag(ar, m_bNonAssessable);
    StoreSoundSettings(ar);
}

void CComponentChoiceQuestion::LoadChoiceFields(CArchive& ar) {
    ar >> m_strQuestion;
    // All five texts are read even if the kind uses fewer, because skipping one would shift every
    // later field; the surplus is emptied afterwards.
    for (CString& option : m_strOptions) {
        ar >> option;
    }
    EmptyUnusedOptions();
    for (BOOL& correct : m_bCorrect) {
        correct = kv::LoadFlag(ar);
    }
    ar >> m_strCorrectFeedback >> m_strWrongFeedback;
    const int version = m_nVersionRead;
    // An archive older than a field does not contain it, so reading it would consume the bytes of
    // whatever follows. The member then keeps the value it had before loading.
    if (version >= kv::kOneAnswerVersion) {
        m_bOneAnswer = kv::LoadFlag(ar);
    }
    if (version >= kv::kTrueFalseFormVersion) {
        m_bTrueFalse = kv::LoadFlag(ar);
        ar >> m_strInstruction;
    }
    if (version >= kv::kNonAssessableVersion) {
        m_bNonAssessable = kv::LoadFlag(ar);
    }
    if (version >= kv::kQuestionSoundsVersion) {
        LoadSoundSettings(ar);
    }
}

void CComponentChoiceQuestion::DumpChoiceFields(kv::FieldDump& out, const char* questionName) {
    // Both name tables are indexed by option, so they need an entry for each of the
    // kChoiceOptions.
    static const char* const kOptionNames[] = {"option A", "option B", "option C", "option D", "option E"};
    static const char* const kCorrectNames[] = {"correct A", "correct B", "correct C", "correct D",
                                                "correct E"};
    out.Field(questionName, m_strQuestion);
    for (int i = 0; i < kv::kChoiceOptions; ++i) {
        out.Field(kOptionNames[i], m_strOptions[i]);
    }
    for (int i = 0; i < kv::kChoiceOptions; ++i) {
        out.Flag(kCorrectNames[i], m_bCorrect[i] != 0);
    }
    out.Field("correct feedback", m_strCorrectFeedback);
    out.Field("wrong feedback", m_strWrongFeedback);
    out.Flag("one answer", m_bOneAnswer != 0);
    out.Flag("true/false form", m_bTrueFalse != 0);
    out.Field("instruction", m_strInstruction);
    out.Flag("non-assessable", m_bNonAssessable != 0);
    DumpSoundSettings(out);
}

// Copies stored values without asking the panel, so edits must have been fetched before. The
// number of used options is const and is not transferred: the copy has to be constructed with the
// right one.
void CComponentChoiceQuestion::CopyChoiceFieldsTo(CComponentChoiceQuestion* copy) const {
    CopyBaseTo(copy);
    copy->m_strQuestion = m_strQuestion;
    copy->m_strInstruction = m_strInstruction;
    copy->m_strCorrectFeedback = m_strCorrectFeedback;
    copy->m_strWrongFeedback = m_strWrongFeedback;
    for (int i = 0; i < kv::kChoiceOptions; ++i) {
        copy->m_strOptions[i] = m_strOptions[i];
        copy->m_bCorrect[i] = m_bCorrect[i];
    }
    copy->m_bOneAnswer = m_bOneAnswer;
    copy->m_bTrueFalse = m_bTrueFalse;
}
