/*
 * Handles a statement with two answers on top of the choice question base, which does the copying,
 * storing and dumping of the fields. A question of this kind can also be filled from the values of
 * a multiple choice question through TakeConversionValues.
 */
#include "questions/quiz/ComponentTrueFalse.h"

#include "objects/ComponentTypes.h"
#include "platform/base/files/Archive.h"
#include "questions/quiz/QuestionText.h"

#include <algorithm>

namespace {
// Limits both the base's set-up and the completeness check to the first two options.
constexpr int kAnswers = 2;
}

IMPLEMENT_DYNAMIC(CComponentTrueFalse, CComponentChoiceQuestion)

CComponentTrueFalse::CComponentTrueFalse() : CComponentTrueFalse(nullptr) {}

CComponentTrueFalse::CComponentTrueFalse(CScrollViewEx* parentView)
    : CComponentChoiceQuestion(kv::kTrueFalse, parentView, kAnswers) {
    // The same flag that a multiple choice record reports through IsTrueFalseForm.
    m_bTrueFalse = TRUE;
}

BOOL CComponentTrueFalse::CheckComplete() {
    if (kv::IsEmptyQuestionText(m_strQuestion)) {
        return FALSE;
    }
    bool correctWithoutText = false;
    const int counted = CountCorrectOptions(kAnswers, correctWithoutText);
    // An answer marked correct but left without text fails the question even if the other one
    // counts.
    return !correctWithoutText && counted > 0;
}

void CComponentTrueFalse::TakeConversionValues(const kv::ChoiceQuestionValues& v) {
    m_strInstruction = v.instruction;
    m_strQuestion = v.questionText;
    m_strCorrectFeedback = v.correctFeedback;
    m_strWrongFeedback = v.wrongFeedback;
    CString texts[kv::kChoiceOptions];
    BOOL correct[kv::kChoiceOptions] = {};
    // The shortest of the two lists and the arrays sets the limit: five choices with two correct
    // flags give n = 2, and the other entries stay empty and FALSE.
    const size_t n = std::min<size_t>(kv::kChoiceOptions, std::min(v.choices.size(), v.correct.size()));
    for (size_t i = 0; i < n; ++i) {
        texts[i] = v.choices[i];
        correct[i] = v.correct[i];
    }
    SetChoices(texts, correct);
    m_bOneAnswer = v.singleAnswer;
    m_bNonAssessable = v.nonAssessable;
    m_bCorrectUseDefault = v.correctUseDefault;
    m_bCorrectSoundOn = v.correctSoundOn;
    m_strCorrectSound = v.correctSound;
    m_bWrongUseDefault = v.wrongUseDefault;
    m_bWrongSoundOn = v.wrongSoundOn;
    m_strWrongSound = v.wrongSound;
}

CComponentBase* CComponentTrueFalse::Clone(BOOL /*samePosition*/) {
    UpdateData(TRUE);
    auto* copy = new CComponentTrueFalse(m_pParentView);
    CopyChoiceFieldsTo(copy);
    return FinishClone(copy);
}

void CComponentTrueFalse::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        StoreChoiceFields(ar);
        EndStore();
        return;
    }
    LoadRect(ar, false);
    LoadChoiceFields(ar);
    EndLoad();
}

void CComponentTrueFalse::DumpFields(kv::FieldDump& out) {
    DumpChoiceFields(out, "statement");
}
