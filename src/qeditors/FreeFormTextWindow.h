// CFreeFormTextWindow: the panel of the free-form text question (template 433): the instruction,
// ten keywords (";" between accepted words), the evaluation and response options, the number of
// keywords to match ("all" or 1 to 10), the maximum characters and the question's id. The
// question is always "Valid".
#pragma once

#include "platform/ui/controls/Controls.h"
#include "qeditors/QuestionPanel.h"
#include "richtext/RichEditCtrlEx.h"

class CFreeFormTextWindow : public CQuestionPanel {
    DECLARE_DYNAMIC(CFreeFormTextWindow)

public:
    static constexpr int kKeywords = 10;

    explicit CFreeFormTextWindow(CWnd* parent);

    void Validate() override;
    void UpdateControls() override;
    void RenderPreview(CDC* dc, const RECT& rect) override;
    void ExchangeData(BOOL toOwner) override;

    // Stores the id; once the panel is initialised also shows it and refreshes the controls.
    void SetQuestionID(const CString& id);
    // The keyword edits' texts as they stand, keyword 1 first.
    void GetKeywords(CString* out);
    // Into the fields only; UpdateControls shows them.
    void SetKeywords(const CString* keywords);

    CRichEditCtrlEx& InstructionEdit() { return m_instruction; }
    CRichEditCtrlEx& KeywordEdit(int keyword) { return m_keywordEdits[keyword]; }
    CRichEditCtrlEx& CorrectFeedbackEdit() { return m_correctFeedback; }
    CRichEditCtrlEx& WrongFeedbackEdit() { return m_wrongFeedback; }

    BOOL m_bCaseSensitive = FALSE;
    CString m_strKeywords[kKeywords];
    BOOL m_bEmailResponse = FALSE;
    BOOL m_bEvaluate = FALSE;
    BOOL m_bMatchWholeWords = FALSE;
    UINT m_nMaxCharacters = 0;
    // The index in "Number to match": 0 "all", n for n; -1 until the list first shows.
    int m_nNumberToMatch = -1;
    BOOL m_bRememberResponse = FALSE;
    BOOL m_bShowPrintButton = FALSE;
    BOOL m_bStoreResponse = FALSE;
    CString m_strQuestionId;

protected:
    std::vector<CRichEditCtrlEx*> RichEdits() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnSetFocusKeyword(UINT id);
    void OnKillFocusKeyword(UINT id);
    void OnOption(UINT id);
    void OnNumberToMatch();
    void OnMaxCharactersChange();
    void OnMaxCharactersKillFocus();

    DECLARE_MESSAGE_MAP()

private:
    void PullKeywords();
    // The options into the owner.
    void TakeOptions();
    void ShowQuestionId();

    CRichEditCtrlEx m_instruction;
    CRichEditCtrlEx m_correctFeedback;
    CRichEditCtrlEx m_wrongFeedback;
    CRichEditCtrlEx m_keywordEdits[kKeywords];
    CComboBox m_numberToMatch;
};
