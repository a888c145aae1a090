/*
 * Builds the dialog that collects a Silverlight package path with its access, popup, version,
 * background and parameter settings. Most values travel through DoDataExchange, but the background
 * colour does not: OnInitDialog hands it to the colour button and OnColour fetches it back. The
 * path field is read-only, so a new path comes from OnBrowse, which also decides whether OK can be
 * pressed.
 */
#include "dialogs/media/MediaBrowse.h"
#include "dialogs/media/MediaDialogIds.h"
#include "dialogs/media/WebObjectDialogs.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kAddSilverlightItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Select Silverlight XAP Package", 7, 7, 200, 8},
    {DlgItemKind::EditText, IDC_MEDIA_PATH, "", 7, 18, 200, 13, ES_AUTOHSCROLL | ES_READONLY | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_MEDIA_BROWSE, "Browse", 211, 18, 50, 13, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_SL_ACCESS, "Enable HTML access", 7, 38, 100, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_MEDIA_OPTION, "Allow HTML popup windows", 115, 38, 120, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Min. version", 7, 57, 45, 8},
    {DlgItemKind::EditText, IDC_MEDIA_VERSION, "", 55, 55, 40, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Background", 115, 57, 45, 8},
    {DlgItemKind::PushButton, IDC_MEDIA_COLOUR, "", 163, 54, 40, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "InitParams", 7, 76, 45, 8},
    {DlgItemKind::EditText, IDC_MEDIA_PARAMS, "", 55, 74, 206, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 157, 95, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 211, 95, 50, 14, WS_TABSTOP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_ADD_SILVERLIGHT, "Add Silverlight", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                   0, 0, 268, 116, "MS Sans Serif", 8, kAddSilverlightItems);

BEGIN_MESSAGE_MAP(CDlgAddSilverlight, CDialog)
ON_BN_CLICKED(IDC_MEDIA_BROWSE, &CDlgAddSilverlight::OnBrowse)
ON_BN_CLICKED(IDC_MEDIA_COLOUR, &CDlgAddSilverlight::OnColour)
END_MESSAGE_MAP()

CDlgAddSilverlight::CDlgAddSilverlight(CWnd* owner)
    : CDialog(IDD_ADD_SILVERLIGHT, owner), m_strFilter(kv::media_dialogs::kSilverlightFilter) {}

// Attaches m_colour to its button before anything uses it, which is why OnInitDialog calls the
// base class first. The colour value has no line here, so a setting kept outside the controls must
// be copied by its own handler, as OnColour does.
void CDlgAddSilverlight::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MEDIA_COLOUR, m_colour);
    DDX_Text(pDX, IDC_MEDIA_PATH, m_strFile);
    DDX_Check(pDX, IDC_SL_ACCESS, m_bEnableHtmlAccess);
    DDX_Check(pDX, IDC_MEDIA_OPTION, m_bAllowPopups);
    DDX_Text(pDX, IDC_MEDIA_VERSION, m_strVersion);
    DDX_Text(pDX, IDC_MEDIA_PARAMS, m_strInitParams);
}

BOOL CDlgAddSilverlight::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_strCaption.IsEmpty()) {
        SetWindowText(m_strCaption);
    }
    // Needs m_colour attached to the button window, which the exchange inside the base
    // OnInitDialog has done by now.
    kv::media_dialogs::PrepareColourButton(m_colour, m_crBackground);
    // OK starts disabled and is enabled by OnBrowse once a path has been chosen.
    if (CWnd* ok = GetDlgItem(IDOK)) {
        ok->EnableWindow(FALSE);
    }
    return TRUE;
}

void CDlgAddSilverlight::OnBrowse() {
    CString path;
    // Leaving here keeps the earlier path and the present state of OK, so a cancelled second
    // browse does not undo the first.
    if (!kv::media_dialogs::BrowseMediaFile(this, m_strFilter, CString(), path)) {
        return;
    }
    m_strFile = path;
    SetDlgItemText(IDC_MEDIA_PATH, path);
    if (CWnd* ok = GetDlgItem(IDOK)) {
        ok->EnableWindow(m_strFile.IsEmpty() ? FALSE : TRUE);
    }
}

void CDlgAddSilverlight::OnColour() {
    // Saves the other fields into their members first; the colour itself comes from the button,
    // not from this exchange.
    UpdateData(TRUE);
    m_crBackground = m_colour.GetColor();
}
