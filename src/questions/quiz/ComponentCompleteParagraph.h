// CComponentCompleteParagraph (type 0): a paragraph in which up to ten words were replaced by
// "****", with the missing words in the order of their markers; the learner puts them back.
#pragma once

#include "questions/quiz/BlankPicker.h"
#include "questions/quiz/ParagraphQuestion.h"

#include <vector>

class CComponentCompleteParagraph : public CComponentParagraphQuestion {
    DECLARE_DYNAMIC(CComponentCompleteParagraph)

public:
    CComponentCompleteParagraph();
    explicit CComponentCompleteParagraph(CScrollViewEx* parentView);

    void SetWords(const CString* words) { SetSlots(words); }
    const CString* GetWords();
    // How many of the ten words are not empty.
    int CountWords();
    // "0", "1", ... for each non-empty word: the order the publisher expects the answers in.
    void GetAnswerLists(std::vector<CString>& out);
    // Turns up to count words of the paragraph (at most ten) into missing words; FALSE, changing
    // nothing, when it has run on this object before.
    BOOL GenerateBlanks(int count);

    // Valid when the paragraph has markers and words 1 to n (n markers) are its only words.
    BOOL CheckComplete() override;

protected:
    CComponentParagraphQuestion* NewOfKind() const override;

private:
    std::vector<CString> m_answerOrder;
    BOOL m_bBlanksGenerated = FALSE;
};
