/*
 * Runs the shared part of the paragraph question panels: it moves texts between the owner object
 * and the controls and decides whether the question is complete. The ten boxes have copies in
 * m_strSlots, and the completeness rule looks at those copies, not at the controls. ReadSlots
 * refreshes them when a box loses the focus and before the owner stores them; UpdateControls goes
 * the other way. Derived kinds supply their own rule, text cleaning, controls and preview items
 * through the virtual methods.
 */
#include "qeditors/ParagraphPanel.h"

#include "document/KestrovaDoc.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/window/WindowStyles.h"
#include "qeditors/PanelDrawing.h"
#include "qeditors/ParagraphIds.h"
#include "qeditors/QuestionPanels.h"
#include "qeditors/TextPanelDrawing.h"
#include "questions/quiz/ParagraphQuestion.h"
#include "richtext/core/RichEditCommands.h"

#include <algorithm>

using namespace kv::qeditors;

IMPLEMENT_DYNAMIC(CParagraphPanel, CQuestionPanel)

BEGIN_MESSAGE_MAP(CParagraphPanel, CQuestionPanel)
ON_CONTROL_RANGE(EN_SETFOCUS, 1244, 1253, &CParagraphPanel::OnSetFocusSlot)
ON_CONTROL_RANGE(EN_KILLFOCUS, 1244, 1253, &CParagraphPanel::OnKillFocusSlot)
ON_EN_KILLFOCUS(para::IDC_INSTRUCTION, &CParagraphPanel::OnKillFocusQuestion)
ON_EN_KILLFOCUS(para::IDC_QUESTION, &CParagraphPanel::OnKillFocusQuestion)
END_MESSAGE_MAP()

CParagraphPanel::CParagraphPanel(UINT templateId, CWnd* parent, int correctAudioId, const char16_t* title)
    : CQuestionPanel(templateId, parent, correctAudioId, IDC_NON_ASSESSABLE_HELP), m_title(title) {}

// The ten boxes are left out because they hold plain text; only these four get the rich edit
// preparation in OnInitDialog.
std::vector<CRichEditCtrlEx*> CParagraphPanel::RichEdits() {
    return {&m_instruction, &m_question, &m_correctFeedback, &m_wrongFeedback};
}

void CParagraphPanel::DoDataExchange(CDataExchange* pDX) {
    CQuestionPanel::DoDataExchange(pDX);
    DDX_Control(pDX, para::IDC_QUESTION, m_question);
    DDX_Control(pDX, para::IDC_INSTRUCTION, m_instruction);
    for (int i = 0; i < kSlots; ++i) {
        DDX_Control(pDX, para::kSlotIds[i], m_slotEdits[i]);
    }
    DDX_Control(pDX, IDC_WRONG_FEEDBACK, m_wrongFeedback);
    DDX_Control(pDX, IDC_CORRECT_FEEDBACK, m_correctFeedback);
}

BOOL CParagraphPanel::OnInitDialog() {
    InitTitle(m_title);
    if (CWnd* warning = GetDlgItem(para::IDC_WARNING)) {
        if (CWnd* title = GetDlgItem(IDC_TITLE)) {
            // The warning borrows the title's font, so InitTitle has to run first.
            warning->SetFont(title->GetFont(), TRUE);
        }
        warning->SetWindowText(para::kAccessibilityWarning);
        warning->ShowWindow(SW_HIDE);
    }
    PrepareRichEdits(RichEdits());
    InitHelpButtons();
    InitNonAssessable();
    InitSoundBlocks();
    return FinishInit(false);
}

void CParagraphPanel::SetQuestionFont(const CString& face, int pointSize) {
    CQuestionPanel::SetQuestionFont(face, pointSize);
    CHARFORMAT2 cf;
    cf.dwMask = CFM_SIZE;
    // Rich edit heights are in twips, twenty to a point, so 12 points are 240. The given point
    // size reaches only the base class; the boxes stay at 12.
    cf.yHeight = 12 * 20;
    if (!face.IsEmpty()) {
        cf.dwMask |= CFM_FACE;
        const std::u16string f = face.GetString();
        // Copies at most LF_FACESIZE - 1 characters, which keeps the last element for the
        // terminator; a longer face name is cut.
        std::copy_n(f.begin(), std::min<size_t>(f.size(), LF_FACESIZE - 1), cf.szFaceName);
    }
    for (CRichEditCtrlEx& edit : m_slotEdits) {
        edit.SetDefaultCharFormat(cf);
    }
}

bool CParagraphPanel::AccessibilityOn() {
    CKestrovaDoc* course = PanelCourse();
    return course && course->Accessibility;
}

// The default rule; a kind with other needs overrides it.
bool CParagraphPanel::SlotsComplete(int gaps) const {
    return GapSlotsComplete(gaps, m_strSlots);
}

void CParagraphPanel::Validate() {
    if (!IsWindow(m_question.m_hWnd)) {
        return;
    }
    if (CWnd* warning = GetDlgItem(para::IDC_WARNING)) {
        warning->ShowWindow(AccessibilityOn() ? SW_SHOW : SW_HIDE);
    }
    // The gaps are counted in the text as it stands in the control, but compared with the box
    // copies. Text typed into a box therefore counts only once ReadSlots has run.
    m_strQuestionText = m_question.GetTextRange(0, m_question.GetTextLength());
    SetStatus(SlotsComplete(CountGaps(m_strQuestionText)));
}

void CParagraphPanel::UpdateControls() {
    if (!IsWindow(m_hWnd)) {
        return;
    }
    for (int i = 0; i < kSlots; ++i) {
        // Selects the whole content so that the replacement leaves nothing of the old text, then
        // drops the selection. FALSE keeps the change out of the undo list.
        m_slotEdits[i].SetSel(0, -1);
        m_slotEdits[i].ReplaceSel(m_strSlots[i], FALSE);
        m_slotEdits[i].SetSel(-1, -1);
    }
    UpdateKindControls();
    ShowFeedbackSounds(false);
    Report();
}

void CParagraphPanel::ReadSlots() {
    for (int i = 0; i < kSlots; ++i) {
        m_slotEdits[i].SetSel(0, -1);
        // CleanSlot affects the copy alone; the box goes on showing what was typed until
        // UpdateControls writes the copy back.
        m_strSlots[i] = CleanSlot(m_slotEdits[i].GetSelText());
        m_slotEdits[i].SetSel(-1, -1);
    }
}

void CParagraphPanel::OnSetFocusSlot(UINT) {
    m_pFocusWnd = nullptr;
}

void CParagraphPanel::OnKillFocusSlot(UINT) {
    if (!m_bInitialised || !IsWindow(m_hWnd)) {
        return;
    }
    // The copies must be fresh before Report, or the change just made would be missing from them.
    ReadSlots();
    Report();
    m_pFocusWnd = nullptr;
}

void CParagraphPanel::OnKillFocusQuestion() {
    if (m_bInitialised && IsWindow(m_hWnd)) {
        Report();
    }
}

void CParagraphPanel::HighlightBlanks() {
    kv::richtext::HighlightBlanks(m_question.Model());
    m_question.ContentChanged();
}

void CParagraphPanel::ExchangeData(BOOL toOwner) {
    auto* owner = dynamic_cast<CComponentParagraphQuestion*>(m_pOwner);
    if (!owner || !IsWindow(m_hWnd)) {
        return;
    }
    if (toOwner) {
        UpdateData(TRUE);
        owner->SetInstruction(TakeText(m_instruction));
        owner->SetQuestionText(TakeText(m_question));
        owner->SetCorrectFeedback(TakeText(m_correctFeedback));
        owner->SetWrongFeedback(TakeText(m_wrongFeedback));
        // The boxes as they stand, cleaned as leaving them would, so the stored lists are the
        // ones the status was decided on.
        ReadSlots();
        owner->StoreSlots(m_strSlots);
        TakeKindValues(*owner);
        TakeSharedValues(*owner);
        return;
    }
    LoadText(m_instruction, owner->GetInstruction());
    LoadText(m_question, owner->GetQuestionText());
    LoadText(m_correctFeedback, owner->GetCorrectFeedback());
    LoadText(m_wrongFeedback, owner->GetWrongFeedback());
    // The copies are filled before UpdateControls runs, because that method overwrites the boxes
    // from them.
    std::copy_n(owner->GetSlots(), kSlots, m_strSlots);
    PutKindValues(*owner);
    PutSharedValues(*owner);
    UpdateData(FALSE);
    UpdateControls();
}

std::vector<int> CParagraphPanel::PreviewLabels() const {
    std::vector<int> ids{IDC_STATUS_LABEL, para::IDC_INSTRUCTION_LABEL, IDC_QUESTION_LABEL};
    ids.insert(ids.end(), std::begin(para::kSlotLabelIds), std::end(para::kSlotLabelIds));
    ids.push_back(IDC_CORRECT_FEEDBACK_LABEL);
    ids.push_back(IDC_WRONG_FEEDBACK_LABEL);
    return ids;
}

void CParagraphPanel::RenderPreview(CDC* dc, const RECT& rect) {
    if (!dc || !IsWindow(m_hWnd)) {
        return;
    }
    PreviewPainter p(*this, *dc, rect);
    p.Title(IDC_TITLE);
    // Asks the course directly, so the preview does not depend on whether Validate has already
    // shown the warning control.
    if (AccessibilityOn()) {
        PreviewTitleLine(*this, *dc, para::IDC_WARNING);
    }
    p.CheckBox(IDC_NON_ASSESSABLE, 200);
    p.StatusBox(IDC_STATUS);
    for (CRichEditCtrlEx* edit : {&m_question, &m_instruction, &m_correctFeedback, &m_wrongFeedback}) {
        p.MultiLineEdit(*edit);
    }
    for (CRichEditCtrlEx& edit : m_slotEdits) {
        p.OptionEdit(edit);
    }
    PreviewKindControls(p);
    PreviewHelpButtons(p);
    PreviewFeedbackSounds(p);
    for (int id : PreviewLabels()) {
        p.Labels({id});
    }
}
