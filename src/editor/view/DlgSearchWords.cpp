/*
 * Edits the search words of one screen and lists those of all screens, each in a list control
 * inside a dialog. CDlgSearchWords fills its rows from m_words and rebuilds m_words from them
 * whenever the list reports a change and again on OK. CDlgShowAllSearchWords only reads the
 * document and shows one row per listed screen. The caller must set m_words or m_pDoc before the
 * dialog opens, because OnInitDialog fills the rows.
 */
#include "editor/view/DlgSearchWords.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"
#include "qeditors/Identifiers.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
constexpr DWORD kWordListStyle =
    LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_BORDER | WS_TABSTOP | WS_VSCROLL;
const DlgItem kSearchWordItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Search words for this screen:", 7, 7, 120, 8},
    {DlgItemKind::Control, IDC_SEARCH_WORD_LIST, "", 7, 18, 120, 102, kWordListStyle, 0, "SysListView32"},
    {DlgItemKind::DefPushButton, IDOK, "OK", 21, 125, 50, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 77, 125, 50, 14, WS_TABSTOP},
};
const DlgItem kAllSearchWordItems[] = {
    {DlgItemKind::Control, IDC_ALL_SEARCH_WORDS_LIST, "", 7, 7, 292, 200, kWordListStyle, 0, "SysListView32"},
    {DlgItemKind::DefPushButton, IDOK, "Dismiss", 249, 214, 50, 14, WS_TABSTOP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_SEARCH_WORDS, "Search words", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                   134, 146, "MS Sans Serif", 8, kSearchWordItems);
KV_DIALOG_TEMPLATE(IDD_SHOW_ALL_SEARCH_WORDS, "Show all search words",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 306, 235, "MS Sans Serif", 8,
                   kAllSearchWordItems);

BEGIN_MESSAGE_MAP(CDlgSearchWords, CDialog)
ON_MESSAGE(UWM_LIST_CHANGED, &CDlgSearchWords::OnListChanged)
END_MESSAGE_MAP()

CDlgSearchWords::CDlgSearchWords(CWnd* parent) : CDialog(IDD_SEARCH_WORDS, parent) {}

void CDlgSearchWords::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SEARCH_WORD_LIST, m_list);
}

// Words come first and empty rows fill up to kSearchWordRows: 3 words are followed by 48 empty
// rows, while 60 words give 60 rows and no empty one. The base call has to come first, as its data
// exchange binds m_list to the control.
BOOL CDlgSearchWords::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, u"", LVCFMT_LEFT, 132, 0);
    int row = 0;
    for (const CString& word : m_words) {
        m_list.InsertItem(row++, word);
    }
    while (row < kSearchWordRows) {
        m_list.InsertItem(row++, CString());
    }
    return TRUE;
}

// Rebuilds m_words from nothing, in row order and with duplicates kept. Rows do not move up: a
// blank one between two words stays where it is and is only left out of m_words.
void CDlgSearchWords::ReadRows() {
    m_words.clear();
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        CString text = m_list.GetItemText(row, 0);
        if (text.IsEmpty()) {
            continue;
        }
        kv::qeditors::SanitiseIdentifier(text);
        if (!text.IsEmpty()) {
            m_words.push_back(text);
        }
        // Written back even when nothing is left after cleaning, so the row shows exactly what was
        // taken from it.
        m_list.SetItemText(row, 0, text);
    }
}

// This changes m_words while the dialog is still open, so after Cancel it may already differ from
// what the caller put in. Use it only after OK.
LRESULT CDlgSearchWords::OnListChanged(WPARAM, LPARAM) {
    UpdateData(TRUE);
    ReadRows();
    return 0;
}

void CDlgSearchWords::OnOK() {
    // Has to run before the base class closes the dialog, while the rows can still be read.
    ReadRows();
    CDialog::OnOK();
}

CDlgShowAllSearchWords::CDlgShowAllSearchWords(CWnd* parent) : CDialog(IDD_SHOW_ALL_SEARCH_WORDS, parent) {}

void CDlgShowAllSearchWords::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ALL_SEARCH_WORDS_LIST, m_list);
}

BOOL CDlgShowAllSearchWords::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, u"Screen", LVCFMT_LEFT, 250, 0);
    m_list.InsertColumn(1, u"Search words", LVCFMT_LEFT, 750, 1);
    m_list.SetReadOnlyColumn(0);
    m_list.SetReadOnlyColumn(1);
    // Without a document the list keeps its headings and stays empty.
    if (m_pDoc == nullptr) {
        return TRUE;
    }
    // Counts the rows shown, not the screens, so the question screens skipped below leave no gaps.
    int row = 0;
    for (POSITION pos = m_pDoc->Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* screen = m_pDoc->Screens.GetNext(pos);
        if (screen->GetType() == kv::pt_question || screen->GetType() == kv::pt_branching_question) {
            continue;
        }
        CString words;
        // Joins the words with a comma before each but the first, so "red" and "blue" become "red,
        // blue". A screen without words still gets its row, with the second column empty.
        for (const CString& word : screen->SearchWords) {
            words += words.IsEmpty() ? word : CString(u", ") + word;
        }
        m_list.InsertItem(row, screen->GetName());
        m_list.SetItemText(row, 1, words);
        m_list.SetMultiLineRow(row);
        ++row;
    }
    return TRUE;
}
