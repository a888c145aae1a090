// CParagraphPanel: what the panels of the paragraph questions share (complete the paragraph,
// dropdown, fill in the blanks): an instruction, a paragraph whose "****" gaps belong in order to
// ten plain-text boxes (words or answer lists), the accessibility warning line, the feedbacks and
// the feedback sounds. The boxes take no formatting and are read when one of them is left.
#pragma once

#include "qeditors/QuestionPanel.h"
#include "qeditors/TextPanelRules.h"
#include "richtext/RichEditCtrlEx.h"

class CComponentParagraphQuestion;

class CParagraphPanel : public CQuestionPanel {
    DECLARE_DYNAMIC(CParagraphPanel)

public:
    static constexpr int kSlots = kv::qeditors::kGapSlots;

    void Validate() override;
    void UpdateControls() override;
    void RenderPreview(CDC* dc, const RECT& rect) override;
    void ExchangeData(BOOL toOwner) override;
    // The boxes at 12 points in the question's face.
    void SetQuestionFont(const CString& face, int pointSize) override;
    // Every gap marker of the paragraph in plain Arial 12 points black, before publishing.
    void HighlightBlanks();

    CRichEditCtrlEx& InstructionEdit() { return m_instruction; }
    CRichEditCtrlEx& QuestionEdit() { return m_question; }
    CRichEditCtrlEx& SlotEdit(int slot) { return m_slotEdits[slot]; }
    CRichEditCtrlEx& CorrectFeedbackEdit() { return m_correctFeedback; }
    CRichEditCtrlEx& WrongFeedbackEdit() { return m_wrongFeedback; }

    // Words or answer lists 1 to 10, and the question's plain text as the last validation read it.
    CString m_strSlots[kSlots];
    CString m_strQuestionText;

protected:
    CParagraphPanel(UINT templateId, CWnd* parent, int correctAudioId, const char16_t* title);

    std::vector<CRichEditCtrlEx*> RichEdits() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // The kind's rule over the gaps and the boxes' copies.
    virtual bool SlotsComplete(int gaps) const;
    // What the kind keeps of a box's text.
    virtual CString CleanSlot(const CString& typed) const { return typed; }
    // The kind's own controls, values and preview items.
    virtual void UpdateKindControls() {}
    virtual void TakeKindValues(CComponentParagraphQuestion& /*owner*/) {}
    virtual void PutKindValues(const CComponentParagraphQuestion& /*owner*/) {}
    virtual void PreviewKindControls(kv::qeditors::PreviewPainter& /*painter*/) {}
    virtual std::vector<int> PreviewLabels() const;

    void OnSetFocusSlot(UINT id);
    void OnKillFocusSlot(UINT id);
    void OnKillFocusQuestion();

    DECLARE_MESSAGE_MAP()

private:
    static bool AccessibilityOn();
    void ReadSlots();

    const char16_t* m_title;
    CRichEditCtrlEx m_instruction;
    CRichEditCtrlEx m_question;
    CRichEditCtrlEx m_correctFeedback;
    CRichEditCtrlEx m_wrongFeedback;
    CRichEditCtrlEx m_slotEdits[kSlots];
};
