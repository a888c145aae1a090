/*
 * Shows the form for a run by hand and passes its two texts to the exporter. The constructor only
 * stores the paths; OnInitDialog puts them into the edit fields once these exist, and OnRun reads
 * them back at each press. The exporter is held by reference and must outlive the form.
 */
#include "deckscribe/DeckscribeForm.h"

#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// The form's layout in twips (label 0, 240, 1215, 255 ...) in dialog units.
const DlgItem kDeckscribeItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "PPT Input File", 0, 10, 54, 10},
    {DlgItemKind::EditText, IDC_DECKSCRIBE_DECK, "", 59, 10, 139, 15, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Output Dir", 5, 44, 38, 10},
    {DlgItemKind::EditText, IDC_DECKSCRIBE_FOLDER, "", 59, 39, 139, 15, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDC_DECKSCRIBE_RUN, "Run", 144, 64, 54, 15, WS_TABSTOP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_DECKSCRIBE, "Form1", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 206, 86,
                   "MS Sans Serif", 8, kDeckscribeItems);

BEGIN_MESSAGE_MAP(CDeckscribeForm, CDialog)
ON_BN_CLICKED(IDC_DECKSCRIBE_RUN, &CDeckscribeForm::OnRun)
END_MESSAGE_MAP()

CDeckscribeForm::CDeckscribeForm(kv::deckscribe::DeckscribeExport& exporter, CString deckPath, CString outDir)
    : CDialog(IDD_DECKSCRIBE, nullptr), m_exporter(exporter), m_strDeck(std::move(deckPath)),
      m_strFolder(std::move(outDir)) {}

BOOL CDeckscribeForm::OnInitDialog() {
    // The base class runs first, before the fields are filled.
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_DECKSCRIBE_DECK, m_strDeck);
    SetDlgItemText(IDC_DECKSCRIBE_FOLDER, m_strFolder);
    return TRUE;
}

void CDeckscribeForm::OnRun() {
    m_strDeck = GetDlgItemText(IDC_DECKSCRIBE_DECK);
    m_strFolder = GetDlgItemText(IDC_DECKSCRIBE_FOLDER);
    // Export runs inside this handler, so the form does not respond until it returns. The wait
    // cursor ends before the message box opens.
    BeginWaitCursor();
    CString error;
    const bool done = m_exporter.Export(m_strDeck, m_strFolder, error);
    EndWaitCursor();
    // The bar binds tighter than the conditional, so the stop icon goes with a failure only.
    AfxMessageBox(done ? CString(u"done") : error, done ? MB_OK : MB_OK | MB_ICONSTOP);
}
