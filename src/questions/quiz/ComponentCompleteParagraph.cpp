/*
 * Implements the paragraph whose missing words the learner puts back. GenerateBlanks fills the
 * slots and the marked text from PickBlanks, once per object; the other methods fetch the panel's
 * state with UpdateData before they read the slots or markers.
 */
#include "questions/quiz/ComponentCompleteParagraph.h"

#include "objects/ComponentTypes.h"
#include "questions/quiz/QuestionText.h"

IMPLEMENT_DYNAMIC(CComponentCompleteParagraph, CComponentParagraphQuestion)

CComponentCompleteParagraph::CComponentCompleteParagraph() : CComponentCompleteParagraph(nullptr) {}

CComponentCompleteParagraph::CComponentCompleteParagraph(CScrollViewEx* parentView)
    : CComponentParagraphQuestion(kv::kCompleteParagraph, parentView, "word") {}

const CString* CComponentCompleteParagraph::GetWords() {
    UpdateData(TRUE);
    return m_strSlots;
}

int CComponentCompleteParagraph::CountWords() {
    UpdateData(TRUE);
    int count = 0;
    for (const CString& word : m_strSlots) {
        count += word.IsEmpty() ? 0 : 1;
    }
    return count;
}

void CComponentCompleteParagraph::GetAnswerLists(std::vector<CString>& out) {
    const int count = CountWords();
    m_answerOrder.clear();
    // Numbers come from the count, not from slot indexes: three words give "0", "1", "2". They
    // match the slots only when the words fill them from the first one without gaps.
    for (int i = 0; i < count; ++i) {
        m_answerOrder.push_back(CString::Formatted(u"%d", i));
    }
    out = m_answerOrder;
}

BOOL CComponentCompleteParagraph::GenerateBlanks(int count) {
    if (m_bBlanksGenerated) {
        return FALSE;
    }
    // Set before picking, so a run that finds no eligible word also uses up the single chance.
    m_bBlanksGenerated = TRUE;
    UpdateData(TRUE);
    // Works on the result of QuestionPlainText, which then replaces the stored question, markers
    // included. PickBlanks returns at most kMaxBlanks words, which bounds the slot index below.
    const kv::PickedBlanks picked = kv::PickBlanks(kv::QuestionPlainText(m_strQuestion), count);
    for (size_t i = 0; i < picked.words.size(); ++i) {
        m_strSlots[i] = picked.words[i].word;
    }
    m_strQuestion = picked.text;
    UpdateData(FALSE);
    return TRUE;
}

BOOL CComponentCompleteParagraph::CheckComplete() {
    UpdateData(TRUE);
    return SlotsMatchMarkers(CountMarkers());
}

CComponentParagraphQuestion* CComponentCompleteParagraph::NewOfKind() const {
    return new CComponentCompleteParagraph(m_pParentView);
}
