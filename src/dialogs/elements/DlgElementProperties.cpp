/*
 * Lets the author type or spin an object's position and size, and corrects the numbers against the
 * course page before they are used. Both Preview and OK go through ReadAndKeepInPage, so neither
 * acts on numbers that have not been read and adjusted. Preview sends them to m_pTargetWnd, while
 * OK leaves them in the public members for the caller. Width and height start as the whole page
 * unless the caller sets them before the dialog opens.
 */
#include "dialogs/elements/DlgElementProperties.h"

#include "dialogs/layout/ElementRect.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowPos.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/CoursePage.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// UDS_AUTOBUDDY pairs a spin with the control created just before it, so in the table below each
// spin must directly follow its edit box. UDS_SETBUDDYINT makes the arrows write their value into
// that box.
constexpr DWORD kElementSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
const DlgItem kElementPropertiesItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Top:", 7, 9, 24, 8},
    {DlgItemKind::EditText, IDC_ELEMENT_TOP, "", 33, 7, 40, 13, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::Control, IDC_ELEMENT_TOP_SPIN, "", 73, 7, 10, 13, kElementSpin, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_STATIC, "Left:", 7, 27, 24, 8},
    {DlgItemKind::EditText, IDC_ELEMENT_LEFT, "", 33, 25, 40, 13, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::Control, IDC_ELEMENT_LEFT_SPIN, "", 73, 25, 10, 13, kElementSpin, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_STATIC, "Width:", 90, 9, 26, 8},
    {DlgItemKind::EditText, IDC_ELEMENT_WIDTH, "", 118, 7, 36, 13, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::Control, IDC_ELEMENT_WIDTH_SPIN, "", 154, 7, 10, 13, kElementSpin, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_STATIC, "Height:", 90, 27, 26, 8},
    {DlgItemKind::EditText, IDC_ELEMENT_HEIGHT, "", 118, 25, 36, 13, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::Control, IDC_ELEMENT_HEIGHT_SPIN, "", 154, 25, 10, 13, kElementSpin, 0, "msctls_updown32"},
    {DlgItemKind::DefPushButton, IDOK, "OK", 7, 49, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 61, 49, 50, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_ELEMENT_PREVIEW, "Preview", 115, 49, 50, 14, WS_TABSTOP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_ELEMENT_PROPERTIES, "Element Properties",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 171, 70, "MS Shell Dlg", 8,
                   kElementPropertiesItems);

BEGIN_MESSAGE_MAP(CDlgElementProperties, CDialog)
ON_BN_CLICKED(IDC_ELEMENT_PREVIEW, &CDlgElementProperties::OnPreview)
END_MESSAGE_MAP()

CDlgElementProperties::CDlgElementProperties(CWnd* pParent)
    : CDialog(IDD_ELEMENT_PROPERTIES, pParent), m_nWidth(kv::GetCoursePageWidth()),
      m_nHeight(kv::GetCoursePageHeight()) {}

void CDlgElementProperties::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ELEMENT_TOP_SPIN, m_topSpin);
    DDX_Control(pDX, IDC_ELEMENT_LEFT_SPIN, m_leftSpin);
    DDX_Control(pDX, IDC_ELEMENT_WIDTH_SPIN, m_widthSpin);
    DDX_Control(pDX, IDC_ELEMENT_HEIGHT_SPIN, m_heightSpin);
    DDX_Text(pDX, IDC_ELEMENT_TOP, m_nTop);
    DDX_Text(pDX, IDC_ELEMENT_LEFT, m_nLeft);
    DDX_Text(pDX, IDC_ELEMENT_WIDTH, m_nWidth);
    DDX_Text(pDX, IDC_ELEMENT_HEIGHT, m_nHeight);
}

// The base call comes first because its data exchange attaches the spin members, which SetRange32
// needs. On a page 800 wide, left runs from 0 to 799 and width from 1 to 800. These ranges bind
// the arrows but not typed numbers, which ReadAndKeepInPage handles.
BOOL CDlgElementProperties::OnInitDialog() {
    CDialog::OnInitDialog();
    const int w = kv::GetCoursePageWidth();
    const int h = kv::GetCoursePageHeight();
    m_topSpin.SetRange32(0, h - 1);
    m_leftSpin.SetRange32(0, w - 1);
    m_widthSpin.SetRange32(1, w);
    m_heightSpin.SetRange32(1, h);
    return TRUE;
}

BOOL CDlgElementProperties::ReadAndKeepInPage() {
    if (!UpdateData(TRUE)) {
        return FALSE;
    }
    const kv::ElementRect kept = kv::KeepElementInPage(
        {m_nTop, m_nLeft, m_nWidth, m_nHeight}, SIZE{kv::GetCoursePageWidth(), kv::GetCoursePageHeight()});
    m_nTop = kept.top;
    m_nLeft = kept.left;
    m_nWidth = kept.width;
    m_nHeight = kept.height;
    // Writes the adjusted values back so the boxes agree with the members.
    UpdateData(FALSE);
    return TRUE;
}

void CDlgElementProperties::OnPreview() {
    // The numbers are read and corrected even when there is no target window to move.
    if (!ReadAndKeepInPage() || m_pTargetWnd == nullptr || m_pTargetWnd->m_hWnd == nullptr) {
        return;
    }
    WINDOWPOS pos;
    pos.hwnd = m_pTargetWnd->m_hWnd;
    pos.hwndInsertAfter = m_hWnd;
    pos.x = m_nLeft;
    pos.y = m_nTop;
    pos.cx = m_nWidth;
    pos.cy = m_nHeight;
    pos.flags = SWP_NOZORDER;
    // SendMessage returns after the target has handled the message, so the pointer to the local
    // pos stays valid throughout; posting it would leave a dangling pointer.
    m_pTargetWnd->SendMessage(WM_MOVE_RESIZE_ELEMENT, 0, reinterpret_cast<LPARAM>(&pos));
}

void CDlgElementProperties::OnOK() {
    // If a box holds no valid number the dialog stays open and nothing is accepted.
    if (ReadAndKeepInPage()) {
        CDialog::OnOK();
    }
}
