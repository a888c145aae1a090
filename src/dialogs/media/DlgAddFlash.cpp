/*
 * Runs the dialog that picks a Flash file and its playback settings. Members filled by the caller
 * are shown by OnInitDialog and DoDataExchange, and the same members hold the answer after OK. The
 * window mode is the exception to the two-way exchange: it is read from the list on saving but
 * selected by OnInitDialog, which also has to fill the list first. OnOK has the last word on the
 * version number.
 */
#include "dialogs/media/FlashGifCommentDialogs.h"
#include "dialogs/media/MediaBrowse.h"
#include "dialogs/media/MediaDialogIds.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// The mode list has no CBS_SORT, so its entries keep the order in which they are added. The spin
// control has no UDS_AUTOBUDDY either, so OnInitDialog must name its edit box.
const DlgItem kAddFlashItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Flash file location", 7, 7, 200, 8},
    {DlgItemKind::EditText, IDC_MEDIA_PATH, "", 7, 18, 200, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_MEDIA_BROWSE, "Browse...", 211, 18, 50, 13, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_FLASH_AUTOSTART, "Auto-start", 7, 38, 60, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_FLASH_LOOP, "Loop", 75, 38, 60, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Window mode", 7, 57, 50, 8},
    {DlgItemKind::ComboBox, IDC_IMPORT_MODE, "", 60, 55, 70, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Version", 150, 57, 30, 8},
    {DlgItemKind::EditText, IDC_MEDIA_VERSION, "", 183, 55, 30, 13, ES_NUMBER | WS_TABSTOP},
    {DlgItemKind::Control, IDC_MEDIA_SPIN, "", 213, 55, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_STATIC, "Flash Vars", 7, 76, 50, 8},
    {DlgItemKind::EditText, IDC_FLASH_VARS, "", 60, 74, 201, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Background", 7, 95, 50, 8},
    {DlgItemKind::PushButton, IDC_FLASH_BACKGROUND, "", 60, 92, 40, 14, WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 157, 114, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 211, 114, 50, 14, WS_TABSTOP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_ADD_FLASH, "Add Flash", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 268,
                   135, "MS Sans Serif", 8, kAddFlashItems);

BEGIN_MESSAGE_MAP(DlgAddFlash, CCmdUIDialog)
ON_BN_CLICKED(IDC_MEDIA_BROWSE, &DlgAddFlash::OnBrowse)
ON_EN_CHANGE(IDC_MEDIA_VERSION, &DlgAddFlash::OnVersionChange)
ON_BN_CLICKED(IDC_FLASH_BACKGROUND, &DlgAddFlash::OnColour)
END_MESSAGE_MAP()

DlgAddFlash::DlgAddFlash(CWnd* owner)
    : CCmdUIDialog(IDD_ADD_FLASH, owner), m_strFilter(kv::media_dialogs::kFlashFilter) {}

void DlgAddFlash::DoDataExchange(CDataExchange* pDX) {
    CCmdUIDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMPORT_MODE, m_modes);
    DDX_Control(pDX, IDC_MEDIA_SPIN, m_spin);
    DDX_Control(pDX, IDC_FLASH_BACKGROUND, m_colour);
    DDX_Check(pDX, IDC_FLASH_AUTOSTART, m_bAutoStart);
    DDX_Check(pDX, IDC_FLASH_LOOP, m_bLoop);
    // Runs on saving alone. The mode is emptied first, so a list with no selection gives an empty
    // string and not the previous mode.
    if (pDX->m_bSaveAndValidate) {
        const int selected = m_modes.GetCurSel();
        m_strWindowMode.Empty();
        if (selected >= 0) {
            m_modes.GetLBText(selected, m_strWindowMode);
        }
    }
    DDX_Text(pDX, IDC_MEDIA_PATH, m_strFile);
    DDX_Text(pDX, IDC_MEDIA_VERSION, m_nVersion);
    DDX_Text(pDX, IDC_FLASH_VARS, m_strFlashVars);
}

BOOL DlgAddFlash::OnInitDialog() {
    // The list is attached ahead of the base OnInitDialog, which would otherwise be the first to
    // do it, so that the modes can be added before the other controls are set up.
    CDataExchange attach(this, FALSE);
    DDX_Control(&attach, IDC_IMPORT_MODE, m_modes);
    for (const char16_t* mode : {u"window", u"opaque", u"transparent"}) {
        m_modes.AddString(CString(mode));
    }
    CCmdUIDialog::OnInitDialog();
    if (!m_strTitle.IsEmpty()) {
        SetWindowText(m_strTitle);
    }
    m_spin.SetBuddy(GetDlgItem(IDC_MEDIA_VERSION));
    // The versions the OK keeps.
    m_spin.SetRange32(6, 10);
    kv::media_dialogs::PrepareColourButton(m_colour, m_crBackground);
    // No mode given means entry 0, "window". A given mode must match a whole entry: "opaque"
    // selects entry 1, while an unknown name finds nothing, gives -1 and leaves the list without a
    // selection.
    if (m_strWindowMode.IsEmpty()) {
        m_modes.SetCurSel(0);
    } else {
        m_modes.SetCurSel(m_modes.FindStringExact(-1, m_strWindowMode));
    }
    return TRUE;
}

void DlgAddFlash::OnBrowse() {
    CString path;
    if (kv::media_dialogs::BrowseMediaFile(this, m_strFilter, CString(), path)) {
        m_strFile = path;
        // The path goes to both the member and the box, so the next save reads back the same
        // value. Writing this one box leaves text typed in the others alone, which
        // UpdateData(FALSE) would overwrite with older member values.
        SetDlgItemText(IDC_MEDIA_PATH, path);
    }
}

void DlgAddFlash::OnVersionChange() {
    // A change can be reported while the dialog is still being set up; nothing is read back until
    // the mode list has its window.
    if (m_modes.m_hWnd) {
        UpdateData(TRUE);
    }
}

void DlgAddFlash::OnColour() {
    UpdateData(TRUE);
    m_crBackground = m_colour.GetColor();
}

void DlgAddFlash::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    // A version outside 6 to 10 is replaced by 8, not moved to the nearest limit: 5 and 11 both
    // become 8, while 6 and 10 stay. The spin range limits the arrows, but a number can also be
    // typed.
    if (m_nVersion < 6 || m_nVersion > 10) {
        m_nVersion = 8;
    }
    UpdateData(FALSE);
    EndDialog(IDOK);
}
