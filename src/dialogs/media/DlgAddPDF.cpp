/*
 * Builds the dialog that collects a PDF path, a title text and three viewer switches. The members
 * hold the starting values: the first exchange copies them into the controls, and a saving
 * exchange copies the controls back. Browsing and clicking a check box store their result at once,
 * without waiting for OK, so the members can differ from their starting values even after Cancel.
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
const DlgItem kAddPdfItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Select the PDF file", 7, 7, 200, 8},
    {DlgItemKind::EditText, IDC_MEDIA_PATH, "", 7, 18, 200, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_MEDIA_BROWSE, "Browse...", 211, 18, 50, 13, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_PDF_TOOLBAR, "Toolbar", 7, 38, 60, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_PDF_SCROLLBAR, "Scrollbar", 75, 38, 60, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_PDF_NAVPANES, "Navigation Panes", 143, 38, 80, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Title text:", 7, 57, 40, 8},
    {DlgItemKind::EditText, IDC_PDF_TITLE, "", 50, 55, 211, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 157, 76, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 211, 76, 50, 14, WS_TABSTOP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_ADD_PDF, "Add PDF", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 268, 97,
                   "MS Sans Serif", 8, kAddPdfItems);

// The range entry sends clicks from every id between IDC_PDF_TOOLBAR and IDC_PDF_NAVPANES, both
// included, to one handler. IDC_PDF_SCROLLBAR has to keep a value between the two, or its clicks
// never reach OnOption.
BEGIN_MESSAGE_MAP(DlgAddPDF, CCmdUIDialog)
ON_BN_CLICKED(IDC_MEDIA_BROWSE, &DlgAddPDF::OnBrowse)
ON_CONTROL_RANGE(BN_CLICKED, IDC_PDF_TOOLBAR, IDC_PDF_NAVPANES, &DlgAddPDF::OnOption)
END_MESSAGE_MAP()

DlgAddPDF::DlgAddPDF(CWnd* owner)
    : CCmdUIDialog(IDD_ADD_PDF, owner), m_strFilter(kv::media_dialogs::kPdfFilter) {}

void DlgAddPDF::DoDataExchange(CDataExchange* pDX) {
    CCmdUIDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MEDIA_PATH, m_strFile);
    DDX_Check(pDX, IDC_PDF_TOOLBAR, m_bToolbar);
    DDX_Check(pDX, IDC_PDF_SCROLLBAR, m_bScrollbar);
    DDX_Check(pDX, IDC_PDF_NAVPANES, m_bNavPanes);
    DDX_Text(pDX, IDC_PDF_TITLE, m_strTitle);
}

BOOL DlgAddPDF::OnInitDialog() {
    CCmdUIDialog::OnInitDialog();
    // An empty caption leaves the template's own title, "Add PDF", in place.
    if (!m_strCaption.IsEmpty()) {
        SetWindowText(m_strCaption);
    }
    return TRUE;
}

void DlgAddPDF::OnBrowse() {
    CString path;
    // The field is written as well as the member; otherwise the next saving exchange would read
    // the old text back over m_strFile. A false return changes neither.
    if (kv::media_dialogs::BrowseMediaFile(this, m_strFilter, CString(), path)) {
        m_strFile = path;
        SetDlgItemText(IDC_MEDIA_PATH, path);
    }
}

void DlgAddPDF::OnOption(UINT id) {
    // The box has already toggled when BN_CLICKED arrives, so this reads the new state.
    const int on = IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED ? 1 : 0;
    switch (id) {
    case IDC_PDF_TOOLBAR:
        m_bToolbar = on;
        break;
    case IDC_PDF_SCROLLBAR:
        m_bScrollbar = on;
        break;
    case IDC_PDF_NAVPANES:
        m_bNavPanes = on;
        break;
    default:
        break;
    }
}
