/*
 * Runs three modal dialogs over the branch data of a course: one assigns screens to branches of a
 * tree, one edits a list of branch names, one shows the assignments. The assigning dialog changes
 * only the records in its own m_screens, and OnOK hands them to the screens, so Cancel drops them.
 * The lists report edits with UWM_LIST_CHANGED, and the handlers work out the new state by reading
 * the lists again. List rows are used directly as indexes into the dialogs' vectors, so both must
 * keep the same order.
 */
#include "dialogs/branching/BranchingDialogs.h"

#include "dialogs/courserules/BranchingRules.h"
#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"

#include <algorithm>

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// Single selection limits only the highlighted row; several rows can still be ticked, because the
// ticks are kept in a column of their own.
constexpr DWORD kBranchListStyle =
    LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_BORDER | WS_TABSTOP | WS_VSCROLL;

const DlgItem kKeywordItems[] = {
    {DlgItemKind::LText, IDC_BRANCH_INTRO, "", 7, 7, 520, 24},
    {DlgItemKind::LText, IDC_STATIC, "1 - Select tree", 7, 36, 120, 8},
    {DlgItemKind::Control, IDC_BRANCH_TREES, "", 7, 47, 160, 150, kBranchListStyle, 0, "SysListView32"},
    {DlgItemKind::LText, IDC_STATIC, "2 - Select branches", 175, 36, 120, 8},
    {DlgItemKind::Control, IDC_BRANCH_BRANCHES, "", 175, 47, 110, 150, kBranchListStyle, 0, "SysListView32"},
    {DlgItemKind::LText, IDC_STATIC, "3 - Select screens", 293, 36, 120, 8},
    {DlgItemKind::Control, IDC_BRANCH_SCREENS, "", 293, 47, 234, 150, kBranchListStyle, 0, "SysListView32"},
    {DlgItemKind::PushButton, IDC_BRANCH_CLEAR, "Clear branches", 7, 205, 80, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "(Currently selected screens)", 92, 208, 110, 8},
    {DlgItemKind::PushButton, IDC_BRANCH_CLEAR_ALL, "Clear all branches", 7, 223, 80, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "(All screens)", 92, 226, 110, 8},
    {DlgItemKind::PushButton, IDC_BRANCH_SET, "Set selections", 210, 205, 80, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "(To currently selected screens)", 295, 208, 120, 8},
    {DlgItemKind::PushButton, IDC_BRANCH_CLEAR_SCREENS, "Clear screen selections", 210, 223, 80, 14,
     WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_BRANCH_ADD_DATABASE, "Add database branches", 7, 245, 100, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_BRANCH_HELP, "?", 112, 245, 14, 14, BS_OWNERDRAW | WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "Commit changes", 405, 245, 65, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 477, 245, 50, 14, WS_TABSTOP},
};
const DlgItem kDatabaseItems[] = {
    {DlgItemKind::Control, IDC_BRANCH_BRANCHES, "", 7, 7, 130, 100, kBranchListStyle, 0, "SysListView32"},
    {DlgItemKind::DefPushButton, IDOK, "OK", 32, 113, 50, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 87, 113, 50, 14, WS_TABSTOP},
};
const DlgItem kShowAllItems[] = {
    {DlgItemKind::Control, IDC_ALL_BRANCH_TREES, "", 7, 7, 140, 180, kBranchListStyle, 0, "SysListView32"},
    {DlgItemKind::Control, IDC_BRANCH_SCREENS, "", 155, 7, 370, 180, kBranchListStyle, 0, "SysListView32"},
    {DlgItemKind::DefPushButton, IDOK, "Dismiss", 475, 194, 50, 14, WS_TABSTOP},
};

constexpr const char16_t* kBranchIntro =
    u"To select which screens will be included for a tree and branch(es), first select the tree, then select the "
    u"branches, and then select the screens required.  Click 'Set selections' to assign the screens to the "
    u"currently selected tree and branch(es).";
constexpr const char16_t* kBranchHelp =
    u"Branch names can be configured in the 'Branch' field of Table1 in the database.  If you have used this "
    u"facility, you will need to enter the branch names for the pseudo-tree so that they can be associated with "
    u"screens.";

// Column 0 holds a name that cannot be edited. With check set, column 1 becomes the tick column,
// which the helpers below and the branching dialog address by that number.
void BranchMakeColumns(CDropDownListCtrl& list, const char16_t* title, int width, bool check) {
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    list.InsertColumn(0, title, LVCFMT_LEFT, width, 0);
    list.SetReadOnlyColumn(0);
    if (check) {
        list.InsertColumn(1, u"Select", LVCFMT_LEFT, 50, 1);
        list.SetCheckColumn(1);
    }
}

// Rows come out in ascending order, so two results can be compared with == to see whether the
// ticks differ.
std::vector<int> BranchTickedRows(const CDropDownListCtrl& list) {
    std::vector<int> rows;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetCheck(row, 1)) {
            rows.push_back(row);
        }
    }
    return rows;
}

void BranchUntickAll(CDropDownListCtrl& list) {
    for (int row = 0; row < list.GetItemCount(); ++row) {
        list.SetCheck(row, 1, FALSE);
    }
}
} // namespace

KV_DIALOG_TEMPLATE(IDD_BRANCHING_KEYWORDS, "Branching", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                   0, 534, 266, "MS Sans Serif", 8, kKeywordItems);
KV_DIALOG_TEMPLATE(IDD_DB_BRANCHES, "Database branches", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                   0, 0, 144, 134, "MS Sans Serif", 8, kDatabaseItems);
KV_DIALOG_TEMPLATE(IDD_SHOW_ALL_BRANCHES, "Show all branches",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 532, 215, "MS Sans Serif", 8,
                   kShowAllItems);

// ---- Branching ----

BEGIN_MESSAGE_MAP(CDlgBranchingKeywords, CDialog)
ON_BN_CLICKED(IDC_BRANCH_CLEAR, &CDlgBranchingKeywords::OnClearBranches)
ON_BN_CLICKED(IDC_BRANCH_CLEAR_ALL, &CDlgBranchingKeywords::OnClearAllBranches)
ON_BN_CLICKED(IDC_BRANCH_SET, &CDlgBranchingKeywords::OnSetSelections)
ON_BN_CLICKED(IDC_BRANCH_CLEAR_SCREENS, &CDlgBranchingKeywords::OnClearScreenSelections)
ON_BN_CLICKED(IDC_BRANCH_HELP, &CDlgBranchingKeywords::OnHelp)
ON_BN_CLICKED(IDC_BRANCH_ADD_DATABASE, &CDlgBranchingKeywords::OnAddDatabaseBranches)
ON_MESSAGE(UWM_LIST_CHANGED, &CDlgBranchingKeywords::OnListChanged)
END_MESSAGE_MAP()

CDlgBranchingKeywords::CDlgBranchingKeywords(CWnd* parent) : CDialog(IDD_BRANCHING_KEYWORDS, parent) {}

void CDlgBranchingKeywords::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BRANCH_TREES, m_treeList);
    DDX_Control(pDX, IDC_BRANCH_BRANCHES, m_branchList);
    DDX_Control(pDX, IDC_BRANCH_SCREENS, m_screenList);
}

// The caller must have filled m_trees, m_screens and m_pDoc by now, since Refresh reads them. The
// columns come first because Refresh sets ticks in column 1. A tree row and branches set
// beforehand show up as ticked.
BOOL CDlgBranchingKeywords::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_BRANCH_INTRO, kBranchIntro);
    BranchMakeColumns(m_treeList, u"Tree", 195, true);
    BranchMakeColumns(m_branchList, u"Branch", 115, true);
    BranchMakeColumns(m_screenList, u"Screen", 265, true);
    m_help.LoadBitmaps(IDB_BRANCH_HELP);
    m_help.AutoLoad(IDC_BRANCH_HELP, this);
    m_help.SetWindowText(u"");
    Refresh(true);
    return TRUE;
}

// Gives null for the row -1, which stands for no tree, and for a row beyond the list.
CMetaMPage* CDlgBranchingKeywords::SelectedTree() const {
    return m_nTreeRow >= 0 && m_nTreeRow < static_cast<int>(m_trees.size())
               ? m_trees[static_cast<size_t>(m_nTreeRow)]
               : nullptr;
}

// A full refresh also rebuilds the tree and screen lists and leaves every screen unticked, but it
// does not touch m_selectedScreens; handlers that ask for one empty that vector first. The branch
// list is rebuilt each time because its names depend on the tree. Without a tree or a document it
// stays empty.
void CDlgBranchingKeywords::Refresh(bool full) {
    if (full) {
        m_treeList.DeleteAllItems();
        for (int row = 0; row < static_cast<int>(m_trees.size()); ++row) {
            m_treeList.InsertItem(row, m_trees[static_cast<size_t>(row)]->GetName());
            m_treeList.SetCheck(row, 1, row == m_nTreeRow);
        }
        m_screenList.DeleteAllItems();
        for (int row = 0; row < static_cast<int>(m_screens.size()); ++row) {
            m_screenList.InsertItem(row, m_screens[static_cast<size_t>(row)].first->GetName());
            m_screenList.SetCheck(row, 1, FALSE);
        }
    }
    m_branchList.DeleteAllItems();
    if (CMetaMPage* tree = SelectedTree(); tree != nullptr && m_pDoc != nullptr) {
        const std::vector<CString> names = kv::editor::BranchNamesOfTree(*m_pDoc, tree);
        for (int row = 0; row < static_cast<int>(names.size()); ++row) {
            m_branchList.InsertItem(row, names[static_cast<size_t>(row)]);
            // The ticks come back from m_selectedBranches by row number, so that vector must
            // belong to the tree now shown.
            const bool on = std::find(m_selectedBranches.begin(), m_selectedBranches.end(), row) !=
                            m_selectedBranches.end();
            m_branchList.SetCheck(row, 1, on);
        }
    }
}

// The message is not used to tell which list changed, so the ticks of each list are compared with
// the stored state: first trees, then branches, and what is left concerns the screens. The first
// difference found is handled and ends the call, because a change higher up makes the selections
// below it out of date.
LRESULT CDlgBranchingKeywords::OnListChanged(WPARAM, LPARAM) {
    const std::vector<int> trees = BranchTickedRows(m_treeList);
    // The stored state is written as the tick list it should produce: row 2 gives {2}, and -1
    // gives an empty list.
    const bool treeChanged = trees != (m_nTreeRow >= 0 ? std::vector<int>{m_nTreeRow} : std::vector<int>{});
    if (treeChanged) {
        const int previous = m_nTreeRow;
        if (previous >= 0) {
            m_treeList.SetCheck(previous, 1, FALSE);
        }
        m_nTreeRow = -1;
        // Makes the ticks act like radio buttons. With row 2 current and row 0 newly ticked, the
        // list is {0, 2}; the first row other than 2 is 0, which becomes the tree. Unticking row 2
        // leaves an empty list and so no tree.
        for (int row : trees) {
            if (row != previous) {
                m_nTreeRow = row;
                break;
            }
        }
        // All ticks are removed before the chosen one is set again, so at most one tree remains
        // ticked.
        BranchUntickAll(m_treeList);
        if (m_nTreeRow >= 0) {
            m_treeList.SetCheck(m_nTreeRow, 1, TRUE);
        }
        if (m_nTreeRow != previous) {
            // Branch rows count within one tree's names, so the old numbers would mean other
            // branches under the new tree. They must be gone before Refresh sets ticks from them.
            m_selectedBranches.clear();
            m_selectedScreens.clear();
            BranchUntickAll(m_screenList);
            Refresh(false);
        }
        return 0;
    }
    const std::vector<int> branches = BranchTickedRows(m_branchList);
    // A new set of branches replaces the screen ticks with those of the screens already assigned
    // to it. Screen ticks not yet stored by OnSetSelections are dropped here.
    if (branches != m_selectedBranches) {
        m_selectedBranches = branches;
        m_selectedScreens.clear();
        // This unticks all screens and sets the branch ticks from the vector just stored, so the
        // loop below only has to add ticks.
        Refresh(true);
        CMetaMPage* tree = SelectedTree();
        const unsigned mask = kv::editor::BranchMask(m_selectedBranches);
        for (int row = 0; tree != nullptr && row < static_cast<int>(m_screens.size()); ++row) {
            const BranchRecord* r =
                kv::editor::RecordOfTree(m_screens[static_cast<size_t>(row)].second, tree->GetId());
            // The masks must be equal, an overlap is not enough: with two branches ticked, a
            // screen assigned to just one of them stays unticked. A screen without a record for
            // this tree stays unticked too.
            if (r != nullptr && kv::editor::BranchMask(r->BranchNumbers) == mask) {
                m_screenList.SetCheck(row, 1, TRUE);
                m_selectedScreens.push_back(row);
            }
        }
        return 0;
    }
    // Neither trees nor branches differ, so the screen ticks are simply taken over.
    m_selectedScreens = BranchTickedRows(m_screenList);
    return 0;
}

// Stores the ticked branches for each ticked screen in m_screens; the screens themselves get
// nothing until OnOK. Records of unticked screens stay as they are, so removing an assignment
// takes one of the clear buttons. Without a tree or a branch nothing happens.
void CDlgBranchingKeywords::OnSetSelections() {
    CMetaMPage* tree = SelectedTree();
    if (tree == nullptr || m_selectedBranches.empty()) {
        return;
    }
    for (int row : m_selectedScreens) {
        if (row >= 0 && row < static_cast<int>(m_screens.size())) {
            kv::editor::SetTreeBranches(m_screens[static_cast<size_t>(row)].second, m_nTreeRow, tree,
                                        m_selectedBranches);
        }
    }
}

// Resets the tree and its branches together, since branch rows mean nothing without their tree.
// The callers empty m_selectedScreens before, as the full refresh unticks the screens.
void CDlgBranchingKeywords::ClearTreeSelection() {
    if (m_nTreeRow >= 0) {
        m_treeList.SetCheck(m_nTreeRow, 1, FALSE);
    }
    m_selectedBranches.clear();
    m_nTreeRow = -1;
    Refresh(true);
}

// Drops all records of the ticked screens, for every tree and not just the selected one. The loop
// needs m_selectedScreens, so it is emptied only afterwards.
void CDlgBranchingKeywords::OnClearBranches() {
    for (int row : m_selectedScreens) {
        if (row >= 0 && row < static_cast<int>(m_screens.size())) {
            m_screens[static_cast<size_t>(row)].second.clear();
        }
    }
    m_selectedScreens.clear();
    ClearTreeSelection();
}

// Goes over all screens, ticked or not. As only m_screens changes, Cancel still brings the
// assignments back.
void CDlgBranchingKeywords::OnClearAllBranches() {
    for (BranchScreen& s : m_screens) {
        s.second.clear();
    }
    m_selectedScreens.clear();
    ClearTreeSelection();
}

// Takes away ticks, not assignments: the records in m_screens stay, and the refresh puts the tree
// and branch ticks back from the stored rows.
void CDlgBranchingKeywords::OnClearScreenSelections() {
    m_selectedScreens.clear();
    BranchUntickAll(m_screenList);
    Refresh(true);
}

void CDlgBranchingKeywords::OnHelp() {
    AfxMessageBox(kBranchHelp, MB_OK | MB_ICONINFORMATION);
}

// The inner dialog works on a copy of the names, which is kept only on its OK. It then goes into
// the document at once, so a later Cancel of the branching dialog does not undo it.
void CDlgBranchingKeywords::OnAddDatabaseBranches() {
    if (m_pDoc == nullptr) {
        return;
    }
    CDlgDBBranches dialog(this);
    dialog.m_names = m_pDoc->DatabaseBranches;
    if (dialog.DoModal() == IDOK) {
        m_pDoc->DatabaseBranches = dialog.m_names;
        m_pDoc->SetModifiedFlag(TRUE);
        // Row 0 is taken to be the tree that shows the database names, so m_trees must hold it
        // first. For other trees the branch list does not change, and the partial refresh leaves
        // the screen ticks alone.
        if (m_nTreeRow == 0) {
            Refresh(false);
        }
    }
}

void CDlgBranchingKeywords::OnOK() {
    // Stores what is ticked at this moment, so a selection counts even if the button for it was
    // not clicked. It must run before the loop that hands the records over.
    OnSetSelections();
    for (BranchScreen& s : m_screens) {
        // Screens without records get their empty list as well; this is how cleared assignments
        // reach them.
        s.first->SetBranches(s.second);
        // Only a question that has at least one record is marked as a branching point.
        if (s.first->GetType() == kv::pt_question && !s.second.empty()) {
            s.first->MarkAsBranchingPoint();
        }
    }
    if (m_pDoc != nullptr) {
        m_pDoc->SetModifiedFlag(TRUE);
    }
    EndDialog(IDOK);
}

// ---- Database branches ----

BEGIN_MESSAGE_MAP(CDlgDBBranches, CDialog)
ON_MESSAGE(UWM_LIST_CHANGED, &CDlgDBBranches::OnListChanged)
END_MESSAGE_MAP()

CDlgDBBranches::CDlgDBBranches(CWnd* parent) : CDialog(IDD_DB_BRANCHES, parent) {}

void CDlgDBBranches::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BRANCH_BRANCHES, m_list);
}

// The name column is not set read-only as in the other dialogs, because the names are typed here.
BOOL CDlgDBBranches::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, u"Branch", LVCFMT_LEFT, 185, 0);
    Fill();
    return TRUE;
}

// Fills up with empty rows to a total of five, to give room for new names: two names are followed
// by three empty rows, five or more by none.
void CDlgDBBranches::Fill() {
    m_list.DeleteAllItems();
    int row = 0;
    for (const CString& name : m_names) {
        m_list.InsertItem(row++, name);
    }
    while (row < 5) {
        m_list.InsertItem(row++, CString());
    }
}

// Passes on every row, including the empty ones from Fill, and m_names becomes what
// CleanDatabaseBranchNames makes of them.
void CDlgDBBranches::ReadNames() {
    std::vector<CString> rows;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        rows.push_back(m_list.GetItemText(row, 0));
    }
    m_names = kv::editor::CleanDatabaseBranchNames(rows);
}

// After an edit the rows are read, cleaned and written back, so the list shows the names as they
// will be kept and has its empty rows again.
LRESULT CDlgDBBranches::OnListChanged(WPARAM, LPARAM) {
    ReadNames();
    Fill();
    return 0;
}

// Reads the rows once more so that m_names matches the list at closing; the caller takes it over
// only on IDOK.
void CDlgDBBranches::OnOK() {
    ReadNames();
    EndDialog(IDOK);
}

// ---- Show all branches ----

BEGIN_MESSAGE_MAP(CDlgShowAllBranches, CDialog)
ON_MESSAGE(UWM_LIST_CHANGED, &CDlgShowAllBranches::OnListChanged)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_ALL_BRANCH_TREES, &CDlgShowAllBranches::OnTreeChanged)
END_MESSAGE_MAP()

CDlgShowAllBranches::CDlgShowAllBranches(CWnd* parent) : CDialog(IDD_SHOW_ALL_BRANCHES, parent) {}

void CDlgShowAllBranches::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ALL_BRANCH_TREES, m_treeList);
    DDX_Control(pDX, IDC_BRANCH_SCREENS, m_screenList);
}

// Only the tree list is filled here. The screen list follows from the change handlers once a tree
// row is picked.
BOOL CDlgShowAllBranches::OnInitDialog() {
    CDialog::OnInitDialog();
    BranchMakeColumns(m_treeList, u"Tree", 195, false);
    BranchMakeColumns(m_screenList, u"Screen", 250, false);
    m_screenList.InsertColumn(1, u"Branches", LVCFMT_LEFT, 300, 1);
    m_screenList.SetReadOnlyColumn(1);
    for (int row = 0; row < static_cast<int>(m_trees.size()); ++row) {
        m_treeList.InsertItem(row, m_trees[static_cast<size_t>(row)]->GetName());
    }
    return TRUE;
}

// Moving the highlight sends this for the row that loses it and for the one that gains it, so one
// click can rebuild the screen list more than once, with the same result.
void CDlgShowAllBranches::OnTreeChanged(NMHDR*, LRESULT* result) {
    OnListChanged(0, 0);
    *result = 0;
}

LRESULT CDlgShowAllBranches::OnListChanged(WPARAM, LPARAM) {
    // The mark is -1 while no row has been picked; the tree is then null and is passed on as such.
    const int mark = m_treeList.GetSelectionMark();
    m_pSelectedTree =
        mark >= 0 && mark < static_cast<int>(m_trees.size()) ? m_trees[static_cast<size_t>(mark)] : nullptr;
    m_screenList.DeleteAllItems();
    if (m_pDoc == nullptr) {
        return 0;
    }
    int row = 0;
    // The rows are computed afresh from the document, so the list shows what is stored there at
    // the time of the call.
    for (const auto& [name, branches] : kv::editor::BranchOverviewRows(*m_pDoc, m_pSelectedTree)) {
        m_screenList.InsertItem(row, name);
        m_screenList.SetItemText(row, 1, branches);
        ++row;
    }
    return 0;
}
