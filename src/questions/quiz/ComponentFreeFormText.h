// CComponentFreeFormText (type 18): the learner types a free answer, which the published course
// may compare with up to ten keywords, store, e-mail, remember or print. Each question has a
// two-letter id from the program-wide counter.
#pragma once

#include "questions/quiz/QuizQuestion.h"

namespace kv {
constexpr int kFreeFormKeywords = 10;
inline constexpr const char16_t* kDefaultFreeFormInstruction = u"Please type your response below.";

// What the page writer knows of the course and the page for a free-form snippet.
struct FreeFormPage {
    BOOL showQuestionBar = FALSE;
    int questionBarHeight = 0;
    CString screenName;
    CString doneButtonLabel;  // empty: none set
    CSize donePicture;        // the course's three-state Done picture; (0, 0): none
    CString printButtonLabel; // empty: none set
    CString stemHtml;         // the instruction as HTML
};
} // namespace kv

class CComponentFreeFormText : public CComponentQuizQuestion {
    DECLARE_DYNAMIC(CComponentFreeFormText)

public:
    CComponentFreeFormText();
    explicit CComponentFreeFormText(CScrollViewEx* parentView);
    ~CComponentFreeFormText() override;

    void SetInstruction(const CString& text) { m_strInstruction = text; }
    void SetFeedbacks(const CString& correct, const CString& wrong);
    const CString& GetInstruction() const { return m_strInstruction; }
    const CString& GetCorrectFeedback();
    const CString& GetWrongFeedback();
    // The feedbacks as stored, and stored as the open panel hands them back (neither touches the panel).
    const CString& GetStoredCorrectFeedback() const { return m_strCorrectFeedback; }
    const CString& GetStoredWrongFeedback() const { return m_strWrongFeedback; }
    void StoreFeedbacks(const CString& correct, const CString& wrong) {
        m_strCorrectFeedback = correct;
        m_strWrongFeedback = wrong;
    }
    void SetKeyword(int index, const CString& keyword) { m_strKeywords[index] = keyword; }
    const CString& GetKeyword(int index) const { return m_strKeywords[index]; }
    const CString& GetQuestionId() const { return m_strQuestionId; }
    // The number of non-empty keywords.
    int CountKeywords() const;
    // The keyword line of the answers script: quest["key"] = [...];\n with every keyword encoded.
    void GetKeywordScript(const CString& key, CString& out);
    // The page snippet from the questions templates and the screen's composed panels.
    void GenerateHTML(const kv::FreeFormPage& page, CString& html);

    BOOL m_bEvaluate = TRUE;
    BOOL m_bStoreResponse = FALSE;
    BOOL m_bEmailResponse = FALSE;
    BOOL m_bRememberDuringSession = FALSE;
    BOOL m_bShowPrintButton = FALSE;
    BOOL m_bMatchWholeWords = TRUE;
    BOOL m_bCaseSensitive = FALSE;
    int m_nNumberToMatch = 0;
    UINT m_nMaxCharacters = 250;

    // The panel always finds the question complete.
    BOOL CheckComplete() override { return TRUE; }

    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

private:
    void SetQuestionId(const CString& id);

    CString m_strKeywords[kv::kFreeFormKeywords];
    CString m_strQuestionId;
    CString m_strInstruction = kv::kDefaultFreeFormInstruction;
    CString m_strCorrectFeedback;
    CString m_strWrongFeedback;
};
