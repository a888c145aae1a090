/*
 * Lets the author edit the course's Next button delay in a modal dialog. RunNextButtonDelay copies
 * the course's settings into the dialog's public members, DoDataExchange carries them between
 * members and controls, and the course is written only after OK. A click on either check box first
 * reads the controls back into the members and then works out again which controls are enabled, so
 * the members must be current before EnableControls runs.
 */
#include "dialogs/buttons/DlgNextButtonDelay.h"

#include "document/KestrovaDoc.h"
#include "platform/base/strings/TextNumbers.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/Scaling.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// UDS_AUTOBUDDY pairs a spin with the control just before it, so each spin has to stay directly
// after its edit box in the table below. UDS_SETBUDDYINT makes the spin write its position into
// that box.
constexpr DWORD kDelaySpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
const DlgItem kNextDelayItems[] = {
    {DlgItemKind::AutoCheckBox, IDC_DELAY_DISABLE, "At each screen, disable the Next button", 7, 7, 170, 10},
    {DlgItemKind::LText, IDC_STATIC, "for", 18, 23, 14, 8},
    {DlgItemKind::EditText, IDC_DELAY_SECONDS, "", 34, 21, 30, 12, ES_NUMBER},
    {DlgItemKind::LText, IDC_STATIC, "seconds", 68, 23, 40, 8},
    {DlgItemKind::AutoCheckBox, IDC_DELAY_TIMER, "Show a Flash-based countdown timer", 18, 40, 160, 10},
    {DlgItemKind::GroupBox, IDC_STATIC, "Set timer position", 18, 54, 160, 38},
    {DlgItemKind::LText, IDC_STATIC, "Left", 26, 70, 20, 8},
    {DlgItemKind::EditText, IDC_DELAY_LEFT, "", 48, 68, 32, 12, ES_NUMBER},
    {DlgItemKind::Control, IDC_DELAY_LEFT_SPIN, "", 80, 68, 10, 12, kDelaySpin, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_STATIC, "Top", 98, 70, 20, 8},
    {DlgItemKind::EditText, IDC_DELAY_TOP, "", 118, 68, 32, 12, ES_NUMBER},
    {DlgItemKind::Control, IDC_DELAY_TOP_SPIN, "", 150, 68, 10, 12, kDelaySpin, 0, "msctls_updown32"},
    {DlgItemKind::DefPushButton, IDOK, "OK", 74, 100, 50, 14, WS_GROUP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 130, 100, 50, 14},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_NEXT_BUTTON_DELAY, "Next Button Delay",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 187, 120, "MS Sans Serif", 8,
                   kNextDelayItems);

BEGIN_MESSAGE_MAP(CDlgNextButtonDelay, CDialog)
ON_BN_CLICKED(IDC_DELAY_DISABLE, &CDlgNextButtonDelay::OnDisable)
ON_BN_CLICKED(IDC_DELAY_TIMER, &CDlgNextButtonDelay::OnTimer)
END_MESSAGE_MAP()

CDlgNextButtonDelay::CDlgNextButtonDelay(CWnd* pParent) : CDialog(IDD_NEXT_BUTTON_DELAY, pParent) {}

void CDlgNextButtonDelay::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DELAY_LEFT_SPIN, m_leftSpin);
    DDX_Control(pDX, IDC_DELAY_TOP_SPIN, m_topSpin);
    DDX_Check(pDX, IDC_DELAY_DISABLE, m_bDisable);
    DDX_Text(pDX, IDC_DELAY_SECONDS, m_nSeconds);
    DDX_Check(pDX, IDC_DELAY_TIMER, m_bTimer);
    DDX_Text(pDX, IDC_DELAY_LEFT, m_nLeft);
    DDX_Text(pDX, IDC_DELAY_TOP, m_nTop);
}

// The base call comes first because its data exchange attaches m_leftSpin and m_topSpin to their
// controls; the ranges can't be set before that.
BOOL CDlgNextButtonDelay::OnInitDialog() {
    CDialog::OnInitDialog();
    m_leftSpin.SetRange32(0, 100);
    m_topSpin.SetRange32(0, 100);
    EnableControls();
    return TRUE;
}

// Works from the members, not from the controls. The items are used without a null check, so these
// ids must all stay in kNextDelayItems.
void CDlgNextButtonDelay::EnableControls() {
    GetDlgItem(IDC_DELAY_SECONDS)->EnableWindow(m_bDisable != 0);
    GetDlgItem(IDC_DELAY_TIMER)->EnableWindow(m_bDisable != 0);
    for (int id : {IDC_DELAY_LEFT, IDC_DELAY_TOP, IDC_DELAY_LEFT_SPIN, IDC_DELAY_TOP_SPIN}) {
        GetDlgItem(id)->EnableWindow(m_bTimer != 0);
    }
}

void CDlgNextButtonDelay::OnDisable() {
    // If the exchange fails, for instance on a seconds box without a number, the enabled states
    // stay as they were.
    if (UpdateData(TRUE)) {
        EnableControls();
    }
}

void CDlgNextButtonDelay::OnTimer() {
    if (UpdateData(TRUE)) {
        EnableControls();
    }
}

namespace kv {
BOOL RunNextButtonDelay(CKestrovaDoc& doc, CWnd* parent) {
    CDlgNextButtonDelay dialog(parent);
    dialog.m_bDisable = doc.DelayNextButton;
    // The course keeps the delay as text while the dialog edits an int. On OK it goes back as a
    // plain decimal number, so any other text in the setting is lost.
    dialog.m_nSeconds = kv::LeadingInt(doc.NextButtonDelay);
    dialog.m_bTimer = doc.NextButtonDelayTimer;
    const RECT& next = doc.Buttons[kv::kBtnNext].Rect;
    const float scale = kv::GetMaxScale();
    // The cast drops the fraction: a left edge of 33 at scale 1.5 gives 49.5 and is proposed as
    // 49.
    dialog.m_nLeft = static_cast<int>(static_cast<float>(next.left) * scale);
    dialog.m_nTop = static_cast<int>(static_cast<float>(next.top) * scale);
    if (dialog.DoModal() != IDOK) {
        return FALSE;
    }
    doc.DelayNextButton = dialog.m_bDisable;
    doc.NextButtonDelay = CString::Formatted(u"%d", dialog.m_nSeconds);
    doc.NextButtonDelayTimer = dialog.m_bTimer;
    doc.NextButtonTimerRight = dialog.m_nLeft;
    doc.NextButtonTimerTop = dialog.m_nTop;
    return TRUE;
}
} // namespace kv
