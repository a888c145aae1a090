// CTrueFalseWindow: the panel of the true/false question (template 425): an instruction, a
// statement, options A and B (which read "TRUE" and "FALSE" until rewritten) with one of them
// marked correct, the feedbacks and the feedback sounds.
#pragma once

#include "qeditors/QuestionPanel.h"
#include "questions/quiz/ChoiceQuestionRecord.h"
#include "richtext/RichEditCtrlEx.h"

class CTrueFalseWindow : public CQuestionPanel {
    DECLARE_DYNAMIC(CTrueFalseWindow)

public:
    static constexpr int kOptions = kv::kChoiceOptions;

    explicit CTrueFalseWindow(CWnd* parent);

    void Validate() override;
    void UpdateControls() override;
    void RenderPreview(CDC* dc, const RECT& rect) override;
    void ExchangeData(BOOL toOwner) override;

    CRichEditCtrlEx& InstructionEdit() { return m_instruction; }
    CRichEditCtrlEx& StatementEdit() { return m_statement; }
    CRichEditCtrlEx& OptionEdit(int option) { return m_options[option]; }

    CString m_strOptions[kOptions] = {u"TRUE", u"FALSE"};
    BOOL m_bCorrect[kOptions] = {FALSE, TRUE, FALSE, FALSE, FALSE};

protected:
    std::vector<CRichEditCtrlEx*> RichEdits() override;
    std::vector<CRichEditCtrlEx*> OptionEdits() override { return {&m_options[0], &m_options[1]}; }
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnKillFocusText();
    void OnKillFocusOption();
    void OnOptionACorrect();
    void OnOptionBCorrect();

    DECLARE_MESSAGE_MAP()

private:
    void MarkCorrect(int option);

    CRichEditCtrlEx m_instruction;
    CRichEditCtrlEx m_statement;
    CRichEditCtrlEx m_correctFeedback;
    CRichEditCtrlEx m_wrongFeedback;
    // Options A and B; C to E are never made.
    CRichEditCtrlEx m_options[2];
};
