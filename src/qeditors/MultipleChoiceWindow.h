// CMultipleChoiceWindow: the panel of the multiple-choice question (template 424): the question,
// options A to E with their correct-answer boxes, the feedbacks (or one per option, with a sound
// per option), the radio-button behaviour and the feedback sounds.
#pragma once

#include "qeditors/QuestionPanel.h"
#include "questions/quiz/ChoiceQuestionRecord.h"
#include "richtext/RichEditCtrlEx.h"

// Keeps the panel's state in two forms: the private controls the author types into, and the public
// values beside them, which hold an option's text, correct flag, feedback and sound under one
// index. ExchangeData and DoDataExchange are the hooks for carrying data between them, so code
// that changes one side must not assume the other has followed.
class CMultipleChoiceWindow : public CQuestionPanel {
    DECLARE_DYNAMIC(CMultipleChoiceWindow)

public:
    // Taken from the question record's own count, so that the arrays here and the stored options
    // have the same length.
    static constexpr int kOptions = kv::kChoiceOptions;

    explicit CMultipleChoiceWindow(CWnd* parent);

    void Validate() override;
    void UpdateControls() override;
    void RenderPreview(CDC* dc, const RECT& rect) override;
    void ExchangeData(BOOL toOwner) override;

    CRichEditCtrlEx& QuestionEdit() { return m_question; }
    // The index is not checked: option must lie from 0 to kOptions - 1. The reference is to the
    // panel's own control and is valid only as long as the panel.
    CRichEditCtrlEx& OptionEdit(int option) { return m_options[option]; }
    CRichEditCtrlEx& OptionFeedbackEdit(int option) { return m_optionFeedbackEdits[option]; }
    CRichEditCtrlEx& CorrectFeedbackEdit() { return m_correctFeedback; }
    CRichEditCtrlEx& WrongFeedbackEdit() { return m_wrongFeedback; }

    CString m_strQuestion;
    CString m_strOptions[kOptions];
    BOOL m_bCorrect[kOptions] = {};
    CString m_strOptionFeedback[kOptions];
    BOOL m_bRadioBehaviour = TRUE;
    kv::qeditors::OptionSound m_optionSounds[kOptions];
    BOOL m_bOptionFeedback = FALSE;

protected:
    std::vector<CRichEditCtrlEx*> RichEdits() override;
    std::vector<CRichEditCtrlEx*> OptionEdits() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnKillFocusOption();
    void OnKillFocusOptionFeedback();
    // The UINT is the control id that a range entry of a message map passes, which lets one
    // handler serve the same box of several options.
    void OnCorrectClicked(UINT id);
    void OnRadioBehaviour();
    void OnOptionFeedbackEnable();
    void OnOptionAudioEnable(UINT id);
    void OnOptionSoundButton(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    CRichEditCtrlEx m_question;
    CRichEditCtrlEx m_correctFeedback;
    CRichEditCtrlEx m_wrongFeedback;
    CRichEditCtrlEx m_options[kOptions];
    CRichEditCtrlEx m_optionFeedbackEdits[kOptions];
    CBitmapButton m_optionPlay[kOptions];
    CBitmapButton m_optionRecord[kOptions];
};
