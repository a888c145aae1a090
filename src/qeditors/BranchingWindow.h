// CMCBranchingWindow: the panel of the branching question (template 591): a question, five
// options each with the branch target it leads to, and one feedback. A reduced question panel:
// no Non-assessable box, no help buttons, no sounds, and a click in its rich edits does not
// select the object.
#pragma once

#include "qeditors/QuestionPanel.h"
#include "questions/quiz/ComponentMCBranching.h"
#include "richtext/RichEditCtrlEx.h"

class CMCBranchingWindow : public CQuestionPanel {
    DECLARE_DYNAMIC(CMCBranchingWindow)

public:
    static constexpr int kOptions = kv::kBranchOptions;

    explicit CMCBranchingWindow(CWnd* parent);

    void Validate() override;
    void UpdateControls() override;
    void RenderPreview(CDC* dc, const RECT& rect) override;
    void ExchangeData(BOOL toOwner) override;

    CRichEditCtrlEx& QuestionEdit() { return m_question; }
    CRichEditCtrlEx& OptionEdit(int option) { return m_options[option]; }
    CRichEditCtrlEx& FeedbackEdit() { return m_feedback; }
    CWnd* FocusedWindow() const { return m_pFocusWnd; }

    // The plain question text the last validation read.
    CString m_strQuestion;
    CString m_strOptions[kOptions];
    CString m_strBranches[kOptions];

protected:
    std::vector<CRichEditCtrlEx*> RichEdits() override;
    std::vector<CRichEditCtrlEx*> OptionEdits() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg LRESULT OnSelectFromEdit(WPARAM wParam, LPARAM lParam);
    void OnSetFocusBranch(UINT id);
    void OnKillFocusOption(UINT id);
    void OnKillFocusBranch(UINT id);
    void OnChangeBranch(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    // The option's plain text, the edit's selection put at the end.
    CString OptionPlainText(int option);

    CRichEditCtrlEx m_question;
    CRichEditCtrlEx m_options[kOptions];
    CRichEditCtrlEx m_feedback;
    COLORREF m_crFeedback;
    CBrush m_brFeedback;
};
