/*
 * Collects what an import needs: the document's path, a possible new topic with its title and
 * banner, and whether the import goes to the glossary alone. Refresh and OnGlossaryOnly read the
 * controls into the members and then enable or grey the topic fields and OK. OK depends on where
 * the import can go, namely a fitting current screen, a new topic or the glossary; the path plays
 * no part in it.
 */
#include "dialogs/options/OptionIds.h"
#include "dialogs/options/SmallDialogs.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/widgets/WindowHelpers.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kImportNewDocumentItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Import Document:", 7, 9, 100, 8},
    {DlgItemKind::EditText, IDC_IMPORT_DOCUMENTS, "", 7, 20, 210, 13, ES_AUTOHSCROLL},
    {DlgItemKind::PushButton, IDC_BROWSE, "Browse...", 222, 19, 55, 14},
    {DlgItemKind::AutoCheckBox, IDC_IMPORT_GLOSSARY_ONLY, "Import to Glossary only", 7, 40, 150, 10},
    {DlgItemKind::AutoCheckBox, IDC_IMPORT_CREATE_TOPIC, "Create a new topic", 7, 54, 150, 10},
    {DlgItemKind::LText, IDC_IMPORT_TITLE_LABEL, "New topic title:", 18, 70, 60, 8},
    {DlgItemKind::EditText, IDC_IMPORT_TOPIC_TITLE, "", 80, 68, 150, 13, ES_AUTOHSCROLL | WS_DISABLED},
    {DlgItemKind::LText, IDC_IMPORT_BANNER_LABEL, "Banner name:", 18, 86, 60, 8},
    {DlgItemKind::EditText, IDC_IMPORT_BANNER, "", 80, 84, 150, 13, ES_AUTOHSCROLL | WS_DISABLED},
    {DlgItemKind::DefPushButton, IDOK, "OK", 172, 107, 50, 14, WS_GROUP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 227, 107, 50, 14},
};

// Screens a document can be imported into without a new topic.
bool TakesImport(const CMetaMPage* screen) {
    // No current screen counts as one that cannot take the import, so Refresh then asks for a new
    // topic.
    if (!screen) {
        return false;
    }
    switch (screen->GetType()) {
    case kv::pt_container:
    case kv::pt_document:
    case kv::pt_question:
    case kv::pt_activity:
    case kv::pt_branching_question:
        return true;
    // Types not listed are refused, so a new page type must be added above before OK opens for it
    // without a new topic.
    default:
        return false;
    }
}
} // namespace

KV_DIALOG_TEMPLATE(IDD_IMPORT_NEW_DOCUMENT, "Import new document",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 284, 128, "MS Sans Serif", 8,
                   kImportNewDocumentItems);

BEGIN_MESSAGE_MAP(CDlgImportNewDocument, CDialog)
ON_WM_CTLCOLOR()
ON_BN_CLICKED(IDC_IMPORT_CREATE_TOPIC, &CDlgImportNewDocument::Refresh)
ON_BN_CLICKED(IDC_IMPORT_GLOSSARY_ONLY, &CDlgImportNewDocument::OnGlossaryOnly)
ON_BN_CLICKED(IDC_BROWSE, &CDlgImportNewDocument::OnBrowse)
END_MESSAGE_MAP()

CDlgImportNewDocument::CDlgImportNewDocument(CWnd* pParent) : CDialog(IDD_IMPORT_NEW_DOCUMENT, pParent) {}

void CDlgImportNewDocument::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_IMPORT_DOCUMENTS, m_strDocuments);
    DDX_Text(pDX, IDC_IMPORT_TOPIC_TITLE, m_strTopicTitle);
    DDX_Check(pDX, IDC_IMPORT_CREATE_TOPIC, m_bCreateTopic);
    DDX_Text(pDX, IDC_IMPORT_BANNER, m_strBanner);
    DDX_Check(pDX, IDC_IMPORT_GLOSSARY_ONLY, m_bGlossaryOnly);
}

BOOL CDlgImportNewDocument::OnInitDialog() {
    CDialog::OnInitDialog();
    // Greying the box does not clear it: a tick set by the caller through m_bCreateTopic still
    // counts in Refresh.
    if (!m_bMayCreateTopic) {
        GetDlgItem(IDC_IMPORT_CREATE_TOPIC)->EnableWindow(FALSE);
    }
    Refresh();
    return TRUE;
}

void CDlgImportNewDocument::Refresh() {
    // Reads the ticks first, as the enabling below goes by the members. The controls must already
    // be filled by then, which is why OnInitDialog calls the base before this method.
    UpdateData(TRUE);
    for (int id :
         {IDC_IMPORT_TITLE_LABEL, IDC_IMPORT_TOPIC_TITLE, IDC_IMPORT_BANNER_LABEL, IDC_IMPORT_BANNER}) {
        GetDlgItem(id)->EnableWindow(m_bCreateTopic ? TRUE : FALSE);
    }
    // The || binds tighter than the ?:, so either condition gives TRUE. A question screen enables
    // OK without a new topic; a null screen with the box clear leaves it greyed.
    GetDlgItem(IDOK)->EnableWindow(TakesImport(m_pCurrentScreen) || m_bCreateTopic ? TRUE : FALSE);
}

void CDlgImportNewDocument::OnGlossaryOnly() {
    UpdateData(TRUE);
    if (!m_bGlossaryOnly) {
        return;
    }
    for (int id :
         {IDC_IMPORT_TITLE_LABEL, IDC_IMPORT_TOPIC_TITLE, IDC_IMPORT_BANNER_LABEL, IDC_IMPORT_BANNER}) {
        GetDlgItem(id)->EnableWindow(FALSE);
    }
    // The glossary does not depend on the current screen, so OK opens even where TakesImport
    // returns false.
    GetDlgItem(IDOK)->EnableWindow(TRUE);
}

void CDlgImportNewDocument::OnBrowse() {
    CFileDialog dlg(
        TRUE, nullptr, nullptr, OFN_HIDEREADONLY,
        u"All Available (*.doc,*.docx,*.ppt,*.pptx,*.rtf,*.txt)|*.doc;*.docx;*.ppt;*.pptx;*.rtf;*.txt||",
        this);
    if (dlg.DoModal() == IDOK) {
        m_strDocuments = dlg.GetPathName();
        // Writes this one control, unlike UpdateData(FALSE), which would also put old member
        // values over a title or banner typed since the last exchange.
        SetDlgItemText(IDC_IMPORT_DOCUMENTS, m_strDocuments);
    }
}

HBRUSH CDlgImportNewDocument::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}
