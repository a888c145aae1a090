/*
 * Runs the dialog that picks the main file of an HTML5 activity, its size, and whether the rest of
 * its folder comes along. OK stays disabled while there is no file, a state set in OnInitDialog
 * and again after each successful browse. Importing the whole folder needs a second confirmation,
 * which OnImportAll asks for as soon as the box is ticked.
 */
#include "dialogs/media/MediaBrowse.h"
#include "dialogs/media/MediaDialogIds.h"
#include "dialogs/media/WebObjectDialogs.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/CoursePage.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// UDS_AUTOBUDDY pairs each spin control with the control created just before it, so in the table
// below each must directly follow its own edit box.
constexpr DWORD kHtml5Spin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
// Shared by the help button and the confirmation question, so a change of wording shows in both.
constexpr const char16_t* kHtml5ImportAll =
    u"This will import all the files and sub folders that are in the same folder as the file you select.";
// The file box is read-only, so a path gets in through Browse or from the caller. IDC_MEDIA_PARAMS
// is the width box here.
const DlgItem kAddHtml5Items[] = {
    {DlgItemKind::LText, IDC_STATIC, "Select the base/source/origin HTML5 file", 7, 7, 200, 8},
    {DlgItemKind::EditText, IDC_HTML5_FILE, "", 7, 18, 200, 13, ES_AUTOHSCROLL | ES_READONLY | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_MEDIA_BROWSE, "Browse", 211, 18, 50, 13, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Width", 7, 40, 25, 8},
    {DlgItemKind::EditText, IDC_MEDIA_PARAMS, "", 35, 38, 40, 13, ES_NUMBER | WS_TABSTOP},
    {DlgItemKind::Control, IDC_HTML5_WIDTH_SPIN, "", 75, 38, 10, 13, kHtml5Spin, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_STATIC, "Height", 100, 40, 25, 8},
    {DlgItemKind::EditText, IDC_HTML5_HEIGHT, "", 128, 38, 40, 13, ES_NUMBER | WS_TABSTOP},
    {DlgItemKind::Control, IDC_HTML5_HEIGHT_SPIN, "", 168, 38, 10, 13, kHtml5Spin, 0, "msctls_updown32"},
    {DlgItemKind::AutoCheckBox, IDC_MEDIA_OPTION, "Import all folder content", 7, 58, 120, 10, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_HTML5_HELP, "?", 130, 56, 14, 14, BS_OWNERDRAW | WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 157, 78, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 211, 78, 50, 14, WS_TABSTOP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_ADD_HTML5, "Add HTML5 Activity", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                   0, 268, 99, "MS Sans Serif", 8, kAddHtml5Items);

BEGIN_MESSAGE_MAP(CDlgAddHTML5Activity, CDialog)
ON_BN_CLICKED(IDC_MEDIA_BROWSE, &CDlgAddHTML5Activity::OnBrowse)
ON_BN_CLICKED(IDC_MEDIA_OPTION, &CDlgAddHTML5Activity::OnImportAll)
ON_BN_CLICKED(IDC_HTML5_HELP, &CDlgAddHTML5Activity::OnHelp)
END_MESSAGE_MAP()

CDlgAddHTML5Activity::CDlgAddHTML5Activity(CWnd* owner) : CDialog(IDD_ADD_HTML5, owner) {}

void CDlgAddHTML5Activity::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HTML5_WIDTH_SPIN, m_widthSpin);
    DDX_Control(pDX, IDC_HTML5_HEIGHT_SPIN, m_heightSpin);
    DDX_Text(pDX, IDC_HTML5_FILE, m_strActivityFile);
    DDX_Text(pDX, IDC_MEDIA_PARAMS, m_nWidth);
    DDX_Text(pDX, IDC_HTML5_HEIGHT, m_nHeight);
    DDX_Check(pDX, IDC_MEDIA_OPTION, m_bImportAll);
}

BOOL CDlgAddHTML5Activity::OnInitDialog() {
    CDialog::OnInitDialog();
    m_help.LoadBitmaps(kv::media_dialogs::kHelpBitmap);
    m_help.AutoLoad(IDC_HTML5_HELP, this);
    if (!m_strCaption.IsEmpty()) {
        SetWindowText(m_strCaption);
    }
    // The arrows stop at the size of the course page, so they cannot make the activity larger than
    // the page it sits on.
    m_widthSpin.SetRange32(50, kv::GetCoursePageWidth());
    m_heightSpin.SetRange32(50, kv::GetCoursePageHeight());
    // An activity opened for editing already has its file, so OK is available at once; a new one
    // has to wait for OnBrowse.
    if (CWnd* ok = GetDlgItem(IDOK)) {
        ok->EnableWindow(m_strActivityFile.IsEmpty() ? FALSE : TRUE);
    }
    UpdateData(FALSE);
    return TRUE;
}

void CDlgAddHTML5Activity::OnBrowse() {
    CString path;
    // Leaving without a file keeps the earlier path and the state of OK.
    if (!kv::media_dialogs::BrowseMediaFile(this, kv::media_dialogs::kHTML5Filter, CString(), path)) {
        return;
    }
    m_strActivityFile = path;
    SetDlgItemText(IDC_HTML5_FILE, path);
    if (CWnd* ok = GetDlgItem(IDOK)) {
        ok->EnableWindow(m_strActivityFile.IsEmpty() ? FALSE : TRUE);
    }
}

void CDlgAddHTML5Activity::OnImportAll() {
    // Read straight from the box, so the member is current without a full UpdateData. Unticking
    // ends here, as it needs no confirmation.
    m_bImportAll = IsDlgButtonChecked(IDC_MEDIA_OPTION) == BST_CHECKED ? 1 : 0;
    if (!m_bImportAll) {
        return;
    }
    const CString question = CString(kHtml5ImportAll) + u"\n\nAre you sure that you want all files imported?";
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        // Any answer but Yes takes the tick back. Member and box must both be cleared, or the save
        // on OK would read the tick again. Setting the check from code sends no click, so this
        // handler is not entered a second time.
        m_bImportAll = 0;
        CheckDlgButton(IDC_MEDIA_OPTION, BST_UNCHECKED);
    }
}

void CDlgAddHTML5Activity::OnHelp() {
    AfxMessageBox(CString(kHtml5ImportAll), MB_ICONINFORMATION);
}
