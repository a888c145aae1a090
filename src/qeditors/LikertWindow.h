// CLikertWindow: the panel of the Likert slider question (template 355): the question text, the
// values as numbers from a start to an end (whole or exact with decimals) or as words separated
// by ";", markers, the bar's orientation, fill and value display, and evaluation against a
// correct value with a tolerance. Each setting goes into the question as it changes; the word
// list only when its box is left. The panel is never mirrored.
#pragma once

#include "platform/ui/controls/Controls.h"
#include "qeditors/QuestionPanel.h"
#include "richtext/RichEditCtrlEx.h"

class CComponentLikert;

class CLikertWindow : public CQuestionPanel {
    DECLARE_DYNAMIC(CLikertWindow)

public:
    explicit CLikertWindow(CWnd* parent);

    void Validate() override;
    void UpdateControls() override;
    void RenderPreview(CDC* dc, const RECT& rect) override;
    void ExchangeData(BOOL toOwner) override;
    // The data exchange towards the controls.
    virtual void RefreshView();

    CRichEditCtrlEx& QuestionEdit() { return m_question; }
    CRichEditCtrlEx& CorrectFeedbackEdit() { return m_correctFeedback; }
    CRichEditCtrlEx& WrongFeedbackEdit() { return m_wrongFeedback; }
    CRichEditCtrlEx& WordValuesEdit() { return m_wordValuesEdit; }

    BOOL m_bHorizontal = TRUE;
    BOOL m_bShowFill = TRUE;
    BOOL m_bShowValue = TRUE;
    BOOL m_bUseNumbers = TRUE;
    int m_nStart = 0;
    int m_nEnd = 10;
    CString m_strStartLabel = u"Start";
    CString m_strEndLabel = u"End";
    BOOL m_bSnapToWhole = TRUE;
    BOOL m_bEvaluate = TRUE;
    int m_nCorrectValue = 5;
    // Not below 0, like the other numbers a whole number.
    int m_nDecimals = 10;
    int m_nTolerance = 0;
    CString m_strWordValues;
    int m_nMarkers = 10;

protected:
    std::vector<CRichEditCtrlEx*> RichEdits() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // No right-to-left layout: the slider's options read the same in every course.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    void OnFlag(UINT id);
    void OnNumberChanged(UINT id);
    void OnNumberKillFocus(UINT id);
    void OnLabelChanged(UINT id);
    void OnMarkersChanged();
    void OnMarkersKillFocus();
    void OnUseNumbers();
    void OnUseWords();
    void OnSnapToWhole();
    void OnExactValue();
    void OnSetFocusWordValues();
    void OnWordValuesKillFocus();
    void OnSpinDelta(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
    void OnLikertNonAssessableHelp();

    DECLARE_MESSAGE_MAP()

private:
    CComponentLikert* Owner() const;
    // The member a number box edits, its sign rule, and the value into the question.
    int* NumberOf(int id, bool& allowNegative);
    void TakeNumber(int id);
    void ApplyEnableRules();
    void ModeChanged();

    CRichEditCtrlEx m_question;
    CRichEditCtrlEx m_correctFeedback;
    CRichEditCtrlEx m_wrongFeedback;
    CRichEditCtrlEx m_wordValuesEdit;
    CSpinButtonCtrl m_decimalsSpin;
    CSpinButtonCtrl m_markersSpin;
};
