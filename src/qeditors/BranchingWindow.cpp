/*
 * Runs the editing panel of a branching question: a question text, five options each with a target
 * to branch to, and a feedback text. Loading copies the owner component's values into the members
 * and controls; as the user leaves a field, the handlers bring the members up to date and report
 * the change. Saving reads the controls again and stores them in the owner. Rich texts travel
 * through LoadText, TakeText and TakeRtf, while the targets are plain strings moved by UpdateData,
 * so both paths must run for a complete exchange.
 */
#include "qeditors/BranchingWindow.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/window/Messages.h"
#include "qeditors/BranchingIds.h"
#include "qeditors/Identifiers.h"
#include "qeditors/PanelDrawing.h"
#include "qeditors/PreviewShapes.h"
#include "richtext/RichTextMessages.h"
#include "shell/widgets/WindowHelpers.h"

using namespace kv::qeditors;

IMPLEMENT_DYNAMIC(CMCBranchingWindow, CQuestionPanel)

BEGIN_MESSAGE_MAP(CMCBranchingWindow, CQuestionPanel)
ON_WM_CTLCOLOR()
ON_MESSAGE(kv::richtext::kSelectObjectMessage, &CMCBranchingWindow::OnSelectFromEdit)
ON_CONTROL_RANGE(EN_SETFOCUS, 2148, 2152, &CMCBranchingWindow::OnSetFocusBranch)
ON_CONTROL_RANGE(EN_KILLFOCUS, 1210, 1215, &CMCBranchingWindow::OnKillFocusOption)
ON_CONTROL_RANGE(EN_KILLFOCUS, 2148, 2152, &CMCBranchingWindow::OnKillFocusBranch)
ON_CONTROL_RANGE(EN_CHANGE, 2148, 2152, &CMCBranchingWindow::OnChangeBranch)
END_MESSAGE_MAP()

CMCBranchingWindow::CMCBranchingWindow(CWnd* parent)
    : CQuestionPanel(branching::IDD_BRANCHING, parent, 0, 0), m_crFeedback(m_crFace) {
    // The brush and the background colour set in OnCtlColor come from the same value, so the text
    // background blends with the rest of the field.
    m_brFeedback.CreateSolidBrush(m_crFeedback);
}

// The pointers refer to members of this panel and are valid as long as it is; the order is
// question, options, feedback.
std::vector<CRichEditCtrlEx*> CMCBranchingWindow::RichEdits() {
    std::vector<CRichEditCtrlEx*> edits{&m_question};
    for (CRichEditCtrlEx& option : m_options) {
        edits.push_back(&option);
    }
    edits.push_back(&m_feedback);
    return edits;
}

std::vector<CRichEditCtrlEx*> CMCBranchingWindow::OptionEdits() {
    std::vector<CRichEditCtrlEx*> edits;
    for (CRichEditCtrlEx& option : m_options) {
        edits.push_back(&option);
    }
    return edits;
}

void CMCBranchingWindow::DoDataExchange(CDataExchange* pDX) {
    // The template has none of the shared Non-assessable and sound controls.
    ExchangeStatus(pDX, false);
    DDX_Control(pDX, branching::IDC_QUESTION, m_question);
    DDX_Control(pDX, branching::IDC_FEEDBACK, m_feedback);
    // Index i links option control, target control and stored string. Targets are exchanged as
    // text here, whereas the rich edits are merely attached and their content moves elsewhere.
    for (int i = 0; i < kOptions; ++i) {
        DDX_Control(pDX, branching::kOptionIds[i], m_options[i]);
        DDX_Text(pDX, branching::kBranchIds[i], m_strBranches[i]);
    }
}

BOOL CMCBranchingWindow::OnInitDialog() {
    InitTitle(u"Branching question");
    PrepareRichEdits({&m_question, &m_feedback});
    return FinishInit(true);
}

// Trimming makes an option of nothing but white space count as empty, whatever formatting it
// carries.
CString CMCBranchingWindow::OptionPlainText(int option) {
    CString text;
    m_options[option].GetAllText(text);
    m_options[option].SetSel(-1, -1);
    return text.Trim();
}

void CMCBranchingWindow::Validate() {
    // The question edit has no window until the first data exchange attaches it, so an earlier
    // call leaves the status alone.
    if (!IsWindow(m_question.m_hWnd)) {
        return;
    }
    m_question.GetAllText(m_strQuestion);
    // Trims a copy, so m_strQuestion keeps the text as typed.
    if (CString(m_strQuestion).Trim().IsEmpty()) {
        return SetStatus(false);
    }
    // Every option with text has a target and every target an option text.
    int options = 0;
    // Text without a target makes the question incomplete. Gaps are fine: A and C filled with B
    // wholly empty counts two options and passes.
    for (int i = 0; i < kOptions; ++i) {
        if (OptionPlainText(i).IsEmpty()) {
            continue;
        }
        if (m_strBranches[i].IsEmpty()) {
            return SetStatus(false);
        }
        ++options;
    }
    if (options == 0) {
        return SetStatus(false);
    }
    // The first loop skips empty options, so a target left beside one is caught here.
    for (int i = 0; i < kOptions; ++i) {
        if (!m_strBranches[i].IsEmpty() && OptionPlainText(i).IsEmpty()) {
            return SetStatus(false);
        }
    }
    SetStatus(true);
}

void CMCBranchingWindow::UpdateControls() {
    if (!IsWindow(m_hWnd)) {
        return;
    }
    // Fills the option edits alone; question, feedback and targets are loaded by ExchangeData.
    for (int i = 0; i < kOptions; ++i) {
        LoadText(m_options[i], m_strOptions[i]);
    }
    Report();
}

HBRUSH CMCBranchingWindow::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    if (nCtlColor == CTLCOLOR_EDIT && pWnd && pWnd->GetDlgCtrlID() == branching::IDC_FEEDBACK) {
        pDC->SetBkColor(m_crFeedback);
        // The brush is a member because Windows goes on using it after this handler returns.
        return static_cast<HBRUSH>(m_brFeedback);
    }
    return CQuestionPanel::OnCtlColor(pDC, pWnd, nCtlColor);
}

LRESULT CMCBranchingWindow::OnSelectFromEdit(WPARAM, LPARAM) {
    return 0;
}

void CMCBranchingWindow::OnSetFocusBranch(UINT id) {
    m_pFocusWnd = GetDlgItem(static_cast<int>(id));
}

void CMCBranchingWindow::OnKillFocusOption(UINT) {
    // Focus messages can arrive while the dialog is being built or torn down, when the controls
    // are not ready for an exchange.
    if (!m_bInitialised || !IsWindow(m_hWnd)) {
        return;
    }
    UpdateData(TRUE);
    // The control id is ignored and the five options are taken again, so m_strOptions matches the
    // screen whichever one lost the focus.
    for (int i = 0; i < kOptions; ++i) {
        m_strOptions[i] = TakeRtf(m_options[i]);
    }
    Report();
}

void CMCBranchingWindow::OnKillFocusBranch(UINT) {
    if (!m_bInitialised || !IsWindow(m_hWnd)) {
        return;
    }
    UpdateData(TRUE);
    for (CString& target : m_strBranches) {
        // An empty target is left empty, which Validate reads as no branch.
        if (!target.IsEmpty()) {
            SanitiseIdentifier(target);
        }
    }
    Report();
}

void CMCBranchingWindow::OnChangeBranch(UINT) {
    // Keeps m_strBranches current while the user types; reporting waits until the field loses the
    // focus.
    if (m_bInitialised) {
        UpdateData(TRUE);
    }
}

void CMCBranchingWindow::ExchangeData(BOOL toOwner) {
    // An owner of another type makes the cast yield null, and the exchange then does nothing in
    // either direction.
    auto* owner = dynamic_cast<CComponentMCBranching*>(m_pOwner);
    if (!owner || !IsWindow(m_hWnd)) {
        return;
    }
    if (toOwner) {
        // Must come before StoreOptions, which receives m_strBranches: a target still being edited
        // would otherwise be saved in its old state.
        UpdateData(TRUE);
        owner->SetQuestionText(TakeText(m_question));
        CString options[kOptions];
        for (int i = 0; i < kOptions; ++i) {
            // Read straight from the edits rather than from m_strOptions, which is refreshed when
            // an option loses the focus.
            options[i] = TakeRtf(m_options[i]);
        }
        owner->StoreOptions(options, m_strBranches);
        owner->SetFeedback(TakeText(m_feedback));
        return;
    }
    LoadText(m_question, owner->GetQuestionText());
    LoadText(m_feedback, owner->GetFeedback());
    for (int i = 0; i < kOptions; ++i) {
        m_strOptions[i] = owner->GetStoredOption(i);
        m_strBranches[i] = owner->GetStoredBranch(i);
    }
    // The members are set first because UpdateData(FALSE) shows the targets and UpdateControls
    // shows the options from them; the other way round the panel would show the previous question.
    UpdateData(FALSE);
    UpdateControls();
}

// Draws the panel's current content onto the given device context, taking texts and positions from
// the live controls, so the window must exist.
void CMCBranchingWindow::RenderPreview(CDC* dc, const RECT& rect) {
    if (!dc || !IsWindow(m_hWnd)) {
        return;
    }
    PreviewPainter p(*this, *dc, rect);
    p.Title(IDC_TITLE);
    p.StatusBox(IDC_STATUS);
    p.MultiLineEdit(m_question);
    p.MultiLineEdit(m_feedback);
    for (CRichEditCtrlEx& option : m_options) {
        p.OptionEdit(option);
    }
    // The targets have no control members, so their rectangle and text are fetched by id.
    for (int id : branching::kBranchIds) {
        PreviewEditText(*dc, PanelControlRect(*this, id), GetDlgItemText(id));
    }
    // The numbers repeat kOptionLabelIds and kBranchLabelIds, so a change to those tables must be
    // made here too.
    p.Labels({IDC_STATUS_LABEL, IDC_QUESTION_LABEL, branching::IDC_FEEDBACK_LABEL, 1942, 1943, 1944, 1945,
              1946, 2154, 2155, 2156, 2157, 2158});
}
