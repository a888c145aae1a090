/*
 * Shows two modal dialogs built on the same six-column list with a check box per row: one picks
 * course screens to save to a library file, the other picks items of a library file to insert.
 * Ticking a row makes the list send UWM_LIST_CHANGED, and TickLibraryRows then brings the ticks of
 * dependent rows into line and updates the OK button. OK gathers the ticked rows into m_result for
 * the caller; neither dialog writes the library or inserts screens itself. The caller sets the
 * document and other inputs before the dialog is run.
 */
#include "dialogs/contentlibrary/LibraryDialogs.h"

#include "dialogs/courserules/LibraryPlacement.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/ReadOnlyFile.h"
#include "platform/base/strings/TextNumbers.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/Vocabularies.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
constexpr DWORD kLibraryListStyle =
    LVS_REPORT | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_BORDER | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL;
// Pairs of shown text and pattern, separated by bars; the double bar ends the list.
constexpr const char16_t* kLibraryFilter = u"Library Files (*.ksvl) |*.ksvl||";
// Zero-based positions in the columns tables of both OnInitDialog methods. Moving a column there
// means changing these as well.
constexpr int kDepthColumn = 2;
constexpr int kCheckColumn = 5;

const DlgItem kSaveItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Library file:", 7, 9, 50, 8},
    {DlgItemKind::EditText, IDC_SAVE_LIBRARY_PATH, "", 60, 7, 340, 14, ES_AUTOHSCROLL | ES_READONLY},
    {DlgItemKind::PushButton, IDC_LIBRARY_BROWSE, "Browse...", 405, 7, 50, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Library description:", 7, 27, 70, 8},
    {DlgItemKind::EditText, IDC_LIBRARY_DESCRIPTION, "", 80, 25, 375, 14, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::Control, IDC_SAVE_LIBRARY_LIST, "", 7, 45, 448, 170, kLibraryListStyle, 0, "SysListView32"},
    {DlgItemKind::PushButton, IDC_LIBRARY_SELECT_ALL, "Select all", 7, 222, 50, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_LIBRARY_SELECT_NONE, "Select none", 62, 222, 50, 14, WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "Save", 350, 222, 50, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 405, 222, 50, 14, WS_TABSTOP},
};
// Unlike in the save dialog, the description is read-only here, since it comes from the chosen
// library.
const DlgItem kInsertItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Library file:", 7, 9, 50, 8},
    {DlgItemKind::EditText, IDC_INSERT_LIBRARY_PATH, "", 60, 7, 340, 14, ES_AUTOHSCROLL | ES_READONLY},
    {DlgItemKind::PushButton, IDC_LIBRARY_BROWSE, "Browse...", 405, 7, 50, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Library description:", 7, 27, 70, 8},
    {DlgItemKind::EditText, IDC_LIBRARY_DESCRIPTION, "", 80, 25, 375, 14, ES_AUTOHSCROLL | ES_READONLY},
    {DlgItemKind::Control, IDC_INSERT_LIBRARY_LIST, "", 7, 45, 448, 170, kLibraryListStyle, 0,
     "SysListView32"},
    {DlgItemKind::PushButton, IDC_LIBRARY_SELECT_ALL, "Select all", 7, 222, 50, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_LIBRARY_SELECT_NONE, "Select none", 62, 222, 50, 14, WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "Insert", 350, 222, 50, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 405, 222, 50, 14, WS_TABSTOP},
};

struct LibraryColumn {
    const char16_t* title;
    int width;
};

// Takes a reference to an array of exactly six, so a table of another length doesn't compile.
// readOnlyUpTo is inclusive: the save dialog passes 2, which leaves Label and Description open to
// editing, and the insert dialog passes 4, which leaves only the check column.
void LibraryMakeColumns(CDropDownListCtrl& list, const LibraryColumn (&columns)[6], int readOnlyUpTo) {
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    for (int c = 0; c < 6; ++c) {
        list.InsertColumn(c, columns[c].title, LVCFMT_LEFT, columns[c].width, c);
    }
    for (int c = 0; c <= readOnlyUpTo; ++c) {
        list.SetReadOnlyColumn(c);
    }
    list.SetCheckColumn(kCheckColumn);
}

// Every row gets the same tick, so no subtree pass is needed to work out the result. The button is
// enabled only when ticking a list that has rows; an empty list keeps it disabled.
void LibraryTickAll(CDropDownListCtrl& list, BOOL on, CWnd* okButton) {
    for (int row = 0; row < list.GetItemCount(); ++row) {
        list.SetCheck(row, kCheckColumn, on);
    }
    if (okButton != nullptr) {
        okButton->EnableWindow(on && list.GetItemCount() > 0);
    }
}

// Only a regular file is opened: a FIFO or device named by the author never blocks the dialog.
bool LibraryIsReadable(const CString& path) {
    kv::ReadOnlyFile file;
    return !path.IsEmpty() && file.OpenToRead(path);
}
} // namespace

KV_DIALOG_TEMPLATE(IDD_SAVE_TO_LIBRARY, "Save to library", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                   0, 0, 462, 243, "MS Sans Serif", 8, kSaveItems);
KV_DIALOG_TEMPLATE(IDD_INSERT_FROM_LIBRARY, "Insert content from library",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 462, 243, "MS Sans Serif", 8,
                   kInsertItems);

// Copies depths and ticks out of the list, lets TickSubtrees adjust the ticks on those plain
// vectors, and copies the result back. Both vectors are indexed by row, so the list must not gain
// or lose rows in between.
void TickLibraryRows(CDropDownListCtrl& list, int depthColumn, int checkColumn, int startRow,
                     CWnd* okButton) {
    const int rows = list.GetItemCount();
    std::vector<int> depths(static_cast<size_t>(rows));
    std::vector<bool> ticked(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        depths[static_cast<size_t>(row)] = kv::LeadingInt(list.GetItemText(row, depthColumn));
        ticked[static_cast<size_t>(row)] = list.GetCheck(row, checkColumn) != FALSE;
    }
    kv::editor::TickSubtrees(depths, ticked, startRow);
    bool any = false;
    for (int row = 0; row < rows; ++row) {
        const bool on = ticked[static_cast<size_t>(row)];
        // Rows that already show the right tick are left alone, so a pass that changes nothing
        // makes no SetCheck call.
        if (on != (list.GetCheck(row, checkColumn) != FALSE)) {
            list.SetCheck(row, checkColumn, on ? TRUE : FALSE);
        }
        any = any || on;
    }
    // Passing null leaves the button's state to the caller, as the save dialog does while it is
    // being set up.
    if (okButton != nullptr) {
        okButton->EnableWindow(any);
    }
}

// ---- Save to library ----

BEGIN_MESSAGE_MAP(CDlgSaveToLibrary2, CDialog)
ON_BN_CLICKED(IDC_LIBRARY_BROWSE, &CDlgSaveToLibrary2::OnBrowse)
ON_BN_CLICKED(IDC_LIBRARY_SELECT_ALL, &CDlgSaveToLibrary2::OnSelectAll)
ON_BN_CLICKED(IDC_LIBRARY_SELECT_NONE, &CDlgSaveToLibrary2::OnSelectNone)
ON_MESSAGE(UWM_LIST_CHANGED, &CDlgSaveToLibrary2::OnListChanged)
END_MESSAGE_MAP()

CDlgSaveToLibrary2::CDlgSaveToLibrary2(CWnd* parent) : CDialog(IDD_SAVE_TO_LIBRARY, parent) {}

void CDlgSaveToLibrary2::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SAVE_LIBRARY_PATH, m_strLibraryPath);
    DDX_Control(pDX, IDC_SAVE_LIBRARY_LIST, m_list);
    DDX_Text(pDX, IDC_LIBRARY_DESCRIPTION, m_strDescription);
}

// Lists the screens from m_pScreens, if set, and starts with the current screen ticked so that
// saving it needs no further choice.
BOOL CDlgSaveToLibrary2::OnInitDialog() {
    CDialog::OnInitDialog();
    const LibraryColumn columns[6] = {{u"Id", 70},     {u"Type", 100},        {u"Depth", 50},
                                      {u"Label", 180}, {u"Description", 480}, {u"Save?", 75}};
    LibraryMakeColumns(m_list, columns, kDepthColumn);
    int currentRow = -1;
    if (m_pScreens != nullptr) {
        int row = 0;
        for (const LibraryScreenRecord& r : *m_pScreens) {
            m_list.InsertItem(row, r.outlineId);
            m_list.SetItemText(row, 1, r.typeLabel);
            m_list.SetItemText(row, 2, r.depth);
            m_list.SetItemText(row, 3, r.label);
            // The description starts empty for the author to type; OnOK reads it back from the
            // list.
            m_list.SetItemText(row, 4, CString());
            const bool current =
                m_pCurrentScreen != nullptr && r.outlineId == m_pCurrentScreen->GetOutlineKey();
            m_list.SetCheck(row, kCheckColumn, current ? TRUE : FALSE);
            // Only the first match is kept as the start row, should the same key occur twice.
            if (current && currentRow < 0) {
                currentRow = row;
            }
            ++row;
        }
    }
    if (currentRow >= 0) {
        // Has to wait until every row is in the list, because the pass needs the depths of the
        // rows around the current one. The button is left out because the next step sets it from
        // the path.
        TickLibraryRows(m_list, kDepthColumn, kCheckColumn, currentRow, nullptr);
        m_list.EnsureVisible(currentRow, FALSE);
    }
    GetDlgItem(IDOK)->EnableWindow(!m_strLibraryPath.IsEmpty());
    return TRUE;
}

void CDlgSaveToLibrary2::OnBrowse() {
    // Brings a typed description into its member first; otherwise the UpdateData(FALSE) at the end
    // would overwrite it with an older one. If the file dialog is cancelled, nothing else changes.
    UpdateData(TRUE);
    CFileDialog dialog(FALSE, u"ksvl",
                       m_strLibraryPath.IsEmpty() ? u"UntitledContentLibrary.ksvl" : m_strLibraryPath,
                       OFN_CREATEPROMPT | OFN_HIDEREADONLY, kLibraryFilter, this);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    m_strLibraryPath = dialog.GetPathName();
    // Cleared first so that a new file, or one whose catalogue can't be read, starts without the
    // previous library's description. An existing library supplies its own.
    m_strDescription.Empty();
    if (LibraryIsReadable(m_strLibraryPath)) {
        ContentLibrary library(m_pDoc);
        if (library.ReadCatalogue(m_strLibraryPath)) {
            m_strDescription = library.GetLibraryDescription();
        }
    }
    // The path was just set from the chosen file, which is the condition OnInitDialog tests for
    // this button.
    GetDlgItem(IDOK)->EnableWindow(TRUE);
    UpdateData(FALSE);
}

void CDlgSaveToLibrary2::OnSelectAll() {
    LibraryTickAll(m_list, TRUE, GetDlgItem(IDOK));
}
void CDlgSaveToLibrary2::OnSelectNone() {
    LibraryTickAll(m_list, FALSE, GetDlgItem(IDOK));
}

// The message's parameters are not used; the whole list is gone through again from row 0.
LRESULT CDlgSaveToLibrary2::OnListChanged(WPARAM, LPARAM) {
    TickLibraryRows(m_list, kDepthColumn, kCheckColumn, 0, GetDlgItem(IDOK));
    return 0;
}

// Builds m_result in list order, taking the label and description from the list so that the
// author's edits are included.
void CDlgSaveToLibrary2::OnOK() {
    UpdateData(TRUE);
    m_result.clear();
    int previous = -1;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (!m_list.GetCheck(row, kCheckColumn)) {
            continue;
        }
        LibraryScreenRecord r;
        r.outlineId = m_list.GetItemText(row, 0);
        // A row whose screen can't be found in the course is left out. It doesn't advance previous
        // either, so the row after it counts as following a gap.
        if (m_pDoc == nullptr || m_pDoc->FindScreenByOutlineKey(r.outlineId) == nullptr) {
            continue;
        }
        r.typeLabel = m_list.GetItemText(row, 1);
        r.label = m_list.GetItemText(row, 3);
        r.description = m_list.GetItemText(row, 4);
        // A row keeps its depth only if the row directly above it was saved too; after a gap it
        // becomes a top-level entry. With rows 1, 2 and 4 ticked, row 1 gets 0, row 2 keeps its
        // depth, and row 4 gets 0 because row 3 is missing. Row 0 always counts as adjacent, as
        // previous starts at -1.
        r.depth = row == previous + 1 ? m_list.GetItemText(row, kDepthColumn) : CString(u"0");
        previous = row;
        m_result.push_back(r);
    }
    EndDialog(IDOK);
}

// ---- Insert from library ----

BEGIN_MESSAGE_MAP(CDlgInsertFromLibrary, CDialog)
ON_BN_CLICKED(IDC_LIBRARY_BROWSE, &CDlgInsertFromLibrary::OnBrowse)
ON_BN_CLICKED(IDC_LIBRARY_SELECT_ALL, &CDlgInsertFromLibrary::OnSelectAll)
ON_BN_CLICKED(IDC_LIBRARY_SELECT_NONE, &CDlgInsertFromLibrary::OnSelectNone)
ON_EN_KILLFOCUS(IDC_INSERT_LIBRARY_PATH, &CDlgInsertFromLibrary::OnPathKillFocus)
ON_MESSAGE(UWM_LIST_CHANGED, &CDlgInsertFromLibrary::OnListChanged)
END_MESSAGE_MAP()

CDlgInsertFromLibrary::CDlgInsertFromLibrary(CWnd* parent) : CDialog(IDD_INSERT_FROM_LIBRARY, parent) {}

void CDlgInsertFromLibrary::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LIBRARY_DESCRIPTION, m_strDescription);
    DDX_Control(pDX, IDC_INSERT_LIBRARY_LIST, m_list);
    DDX_Text(pDX, IDC_INSERT_LIBRARY_PATH, m_strLibraryPath);
}

// If the caller has set a path, that library is listed at once. Freshly loaded rows are all
// unticked, so OK starts disabled.
BOOL CDlgInsertFromLibrary::OnInitDialog() {
    CDialog::OnInitDialog();
    const LibraryColumn columns[6] = {{u"", 30},       {u"Type", 150},        {u"Depth", 50},
                                      {u"Label", 180}, {u"Description", 480}, {u"Insert?", 75}};
    LibraryMakeColumns(m_list, columns, 4);
    if (!m_strLibraryPath.IsEmpty()) {
        LoadLibrary();
        UpdateData(FALSE);
    }
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    return TRUE;
}

// Replaces the library object and refills the list from m_strLibraryPath. The path and description
// change only in the members, so callers must follow with UpdateData(FALSE) to show them.
void CDlgInsertFromLibrary::LoadLibrary() {
    m_pLibrary = std::make_unique<ContentLibrary>(m_pDoc);
    if (LibraryIsReadable(m_strLibraryPath)) {
        m_pLibrary->ReadCatalogue(m_strLibraryPath);
    } else {
        // Emptying the path makes the dialog show that no library is loaded; the new library
        // object then stands in with nothing read into it.
        m_strLibraryPath.Empty();
    }
    // Fetched again on each load so that the pointer belongs to the current m_pLibrary and not to
    // the one just replaced.
    m_pCatalogue = m_pLibrary->GetLibrary();
    m_strDescription = m_pLibrary->GetLibraryDescription();
    m_list.DeleteAllItems();
    // The list has already been emptied, so without a catalogue no rows of the previous library
    // remain.
    if (m_pCatalogue == nullptr) {
        return;
    }
    for (int i = 0; i < static_cast<int>(m_pCatalogue->Items().size()); ++i) {
        const LibraryItemFromXML& item = *m_pCatalogue->Items()[static_cast<size_t>(i)];
        // The first column counts from 1 while rows count from 0, so item 0 is shown as "1". OnOK
        // finds items by row, so rows must stay in catalogue order.
        m_list.InsertItem(i, CString::Formatted(u"%d", i + 1));
        m_list.SetItemText(i, 1, kv::GetPageTypeDisplayName(item.GetPageType()));
        m_list.SetItemText(i, 2, item.GetDepth());
        m_list.SetItemText(i, 3, item.GetName());
        m_list.SetItemText(i, 4, item.GetDescription());
        m_list.SetCheck(i, kCheckColumn, FALSE);
    }
}

void CDlgInsertFromLibrary::OnBrowse() {
    UpdateData(TRUE);
    CFileDialog dialog(TRUE, u"ksvl", nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       kLibraryFilter, this);
    if (dialog.DoModal() == IDOK) {
        m_strLibraryPath = dialog.GetPathName();
    }
    // Runs after Cancel too, with the path as it was. The reload clears all ticks in either case,
    // which is why OK is disabled below.
    LoadLibrary();
    UpdateData(FALSE);
    GetDlgItem(IDOK)->EnableWindow(FALSE);
}

void CDlgInsertFromLibrary::OnPathKillFocus() {
    UpdateData(TRUE);
    LoadLibrary();
    UpdateData(FALSE);
}

void CDlgInsertFromLibrary::OnSelectAll() {
    LibraryTickAll(m_list, TRUE, GetDlgItem(IDOK));
}
void CDlgInsertFromLibrary::OnSelectNone() {
    LibraryTickAll(m_list, FALSE, GetDlgItem(IDOK));
}

LRESULT CDlgInsertFromLibrary::OnListChanged(WPARAM, LPARAM) {
    TickLibraryRows(m_list, kDepthColumn, kCheckColumn, 0, GetDlgItem(IDOK));
    return 0;
}

// Turns the ticked rows into records for the caller and remembers the library's path in the
// course.
void CDlgInsertFromLibrary::OnOK() {
    UpdateData(TRUE);
    m_result.clear();
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (!m_list.GetCheck(row, kCheckColumn) || m_pCatalogue == nullptr) {
            continue;
        }
        // The row number serves as the catalogue index, which holds because LoadLibrary adds one
        // row per item in order.
        const LibraryItemFromXML* item = m_pCatalogue->GetItem(row);
        if (item == nullptr) {
            continue;
        }
        m_result.push_back(
            {item->GetPath(), item->GetPageType(), item->GetAuxiliaryPageType(), item->GetDepth()});
    }
    // The path is stored in the course itself, hence the modified flag. This happens on every OK,
    // whatever number of items was collected.
    if (m_pDoc != nullptr) {
        m_pDoc->LastLibraryFilename = m_strLibraryPath;
        m_pDoc->SetModifiedFlag(TRUE);
    }
    EndDialog(IDOK);
}
