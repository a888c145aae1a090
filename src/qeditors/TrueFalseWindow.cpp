/*
 * Moves a true/false question between its owner component and the controls, and keeps the panel's
 * status current. ExchangeData loads the owner's values into the members and the edits, or writes
 * them back. Option texts and correct flags are also held in m_strOptions and m_bCorrect, which
 * validation reads and UpdateControls shows. Leaving an option edit refreshes the texts, and a
 * click on a radio button changes the flags and stores both in the owner.
 */
#include "qeditors/TrueFalseWindow.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "qeditors/PanelDrawing.h"
#include "qeditors/TextPanelRules.h"
#include "qeditors/TrueFalseIds.h"
#include "questions/quiz/ComponentTrueFalse.h"
#include "questions/quiz/QuestionText.h"

using namespace kv::qeditors;

IMPLEMENT_DYNAMIC(CTrueFalseWindow, CQuestionPanel)

BEGIN_MESSAGE_MAP(CTrueFalseWindow, CQuestionPanel)
ON_EN_KILLFOCUS(tf::IDC_INSTRUCTION, &CTrueFalseWindow::OnKillFocusText)
ON_EN_KILLFOCUS(tf::IDC_STATEMENT, &CTrueFalseWindow::OnKillFocusText)
ON_EN_KILLFOCUS(1210, &CTrueFalseWindow::OnKillFocusOption)
ON_EN_KILLFOCUS(1212, &CTrueFalseWindow::OnKillFocusOption)
ON_BN_CLICKED(1557, &CTrueFalseWindow::OnOptionACorrect)
ON_BN_CLICKED(1558, &CTrueFalseWindow::OnOptionBCorrect)
END_MESSAGE_MAP()

CTrueFalseWindow::CTrueFalseWindow(CWnd* parent)
    : CQuestionPanel(IDD_TRUE_FALSE, parent, tf::IDC_CORRECT_AUDIO, tf::IDC_NON_ASSESSABLE_HELP) {}

// A rich edit added to the panel belongs in this list as well as in DoDataExchange, since
// OnInitDialog prepares only the edits named here.
std::vector<CRichEditCtrlEx*> CTrueFalseWindow::RichEdits() {
    return {&m_instruction, &m_statement, &m_correctFeedback, &m_wrongFeedback, &m_options[0], &m_options[1]};
}

void CTrueFalseWindow::DoDataExchange(CDataExchange* pDX) {
    CQuestionPanel::DoDataExchange(pDX);
    // DDX_Control attaches the member to its window on the first exchange. The later UpdateData
    // calls find it attached and move no text, so the texts travel through LoadText, TakeText and
    // TakeRtf.
    DDX_Control(pDX, tf::IDC_INSTRUCTION, m_instruction);
    DDX_Control(pDX, tf::IDC_STATEMENT, m_statement);
    DDX_Control(pDX, IDC_CORRECT_FEEDBACK, m_correctFeedback);
    DDX_Control(pDX, IDC_WRONG_FEEDBACK, m_wrongFeedback);
    DDX_Control(pDX, tf::kOptionIds[0], m_options[0]);
    DDX_Control(pDX, tf::kOptionIds[1], m_options[1]);
}

BOOL CTrueFalseWindow::OnInitDialog() {
    InitTitle(u"True False Question");
    for (int i = 0; i < 2; ++i) {
        CheckDlgButton(tf::kRadioIds[i], m_bCorrect[i] ? BST_CHECKED : BST_UNCHECKED);
    }
    PrepareRichEdits(RichEdits());
    InitHelpButtons();
    InitNonAssessable();
    InitSoundBlocks();
    return FinishInit(false);
}

void CTrueFalseWindow::Validate() {
    if (!IsWindow(m_statement.m_hWnd)) {
        return;
    }
    // The statement is read straight from its edit, but the options come from m_strOptions, so an
    // option's new text counts only once its edit has lost the focus.
    if (kv::IsEmptyQuestionText(m_statement.GetTextRange(0, m_statement.GetTextLength()))) {
        return SetStatus(false);
    }
    SetStatus(kv::qeditors::CorrectOptionsComplete(m_strOptions, m_bCorrect, 2));
}

// Copies from the members to the controls, so m_strOptions must be up to date before the call or
// the text in the option edits is replaced by an older one.
void CTrueFalseWindow::UpdateControls() {
    if (!IsWindow(m_hWnd)) {
        return;
    }
    for (int i = 0; i < 2; ++i) {
        CheckDlgButton(tf::kRadioIds[i], m_bCorrect[i] ? BST_CHECKED : BST_UNCHECKED);
        LoadText(m_options[i], m_strOptions[i]);
    }
    ShowFeedbackSounds(false);
    Report();
}

void CTrueFalseWindow::OnKillFocusText() {
    if (m_bInitialised && IsWindow(m_hWnd)) {
        Report();
    }
}

void CTrueFalseWindow::OnKillFocusOption() {
    // Focus can change while the panel is still being set up, and taking the texts then would
    // overwrite m_strOptions from edits that are not filled yet.
    if (!m_bInitialised || !IsWindow(m_hWnd)) {
        return;
    }
    for (int i = 0; i < 2; ++i) {
        m_strOptions[i] = TakeText(m_options[i]);
    }
    Report();
}

void CTrueFalseWindow::MarkCorrect(int option) {
    // Both buttons are set by hand because they are in separate groups. For option 0 this gives
    // flags TRUE and FALSE, so exactly one of A and B is correct after a click.
    for (int i = 0; i < 2; ++i) {
        CheckDlgButton(tf::kRadioIds[i], i == option ? BST_CHECKED : BST_UNCHECKED);
        m_bCorrect[i] = i == option ? TRUE : FALSE;
    }
    if (m_bInitialised) {
        UpdateData(TRUE);
        if (auto* owner = dynamic_cast<CComponentTrueFalse*>(m_pOwner)) {
            owner->StoreChoices(m_strOptions, m_bCorrect);
        }
        UpdateControls();
    }
    Report();
}

void CTrueFalseWindow::OnOptionACorrect() {
    MarkCorrect(0);
}
void CTrueFalseWindow::OnOptionBCorrect() {
    MarkCorrect(1);
}

void CTrueFalseWindow::ExchangeData(BOOL toOwner) {
    auto* owner = dynamic_cast<CComponentTrueFalse*>(m_pOwner);
    if (!owner || !IsWindow(m_hWnd)) {
        return;
    }
    if (toOwner) {
        UpdateData(TRUE);
        owner->SetStatement(TakeText(m_statement));
        owner->SetInstruction(TakeText(m_instruction));
        // Sized for all the options the owner stores. Only A and B have edits, so the later texts
        // stay empty.
        CString texts[kOptions];
        texts[0] = TakeRtf(m_options[0]);
        texts[1] = TakeRtf(m_options[1]);
        owner->StoreChoices(texts, m_bCorrect);
        owner->SetCorrectFeedback(TakeText(m_correctFeedback));
        owner->SetWrongFeedback(TakeText(m_wrongFeedback));
        TakeSharedValues(*owner);
        return;
    }
    LoadText(m_statement, owner->GetStatement());
    LoadText(m_instruction, owner->GetInstruction());
    LoadText(m_correctFeedback, owner->GetCorrectFeedback());
    LoadText(m_wrongFeedback, owner->GetWrongFeedback());
    // Loads every stored option, though only the first two are shown.
    for (int i = 0; i < kOptions; ++i) {
        m_strOptions[i] = owner->GetStoredOption(i);
        m_bCorrect[i] = owner->GetStoredCorrect(i);
    }
    PutSharedValues(*owner);
    UpdateData(FALSE);
    // Comes last because it shows what the loop above has put into the members.
    UpdateControls();
}

void CTrueFalseWindow::RenderPreview(CDC* dc, const RECT& rect) {
    if (!dc || !IsWindow(m_hWnd)) {
        return;
    }
    PreviewPainter p(*this, *dc, rect);
    PreviewStatusBlock(p);
    for (CRichEditCtrlEx* edit : {&m_statement, &m_instruction, &m_correctFeedback, &m_wrongFeedback}) {
        p.MultiLineEdit(*edit);
    }
    p.OptionEdit(m_options[0]);
    p.OptionEdit(m_options[1]);
    p.Radio(tf::kRadioIds[0]);
    p.Radio(tf::kRadioIds[1]);
    p.BitmapButton(IDC_STATUS_HELP, IDB_HELP_BUTTON);
    p.BitmapButton(tf::IDC_NON_ASSESSABLE_HELP, IDB_HELP_BUTTON);
    PreviewFeedbackSounds(p);
    // 1942 and 1943 are the "Option A:" and "Option B:" labels of the template.
    p.Labels({IDC_STATUS_LABEL, tf::IDC_INSTRUCTION_LABEL, IDC_QUESTION_LABEL, IDC_CORRECT_HEADING, 1942,
              1943, IDC_CORRECT_FEEDBACK_LABEL, IDC_WRONG_FEEDBACK_LABEL});
}
