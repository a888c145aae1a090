// "Branching" assigns screens to the branches of a tree, "Database branches" edits the names of
// the database's branches, and "Show all branches" lists, for one tree, the screens assigned to
// it with their branches.
#pragma once

#include "dialogs/controls/DropDownListCtrl.h"
#include "document/MetaMPage.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/dialogs/Dialog.h"

#include <utility>
#include <vector>

class CKestrovaDoc;

constexpr UINT IDD_BRANCHING_KEYWORDS = 594;
constexpr UINT IDD_DB_BRANCHES = 605;
constexpr UINT IDD_SHOW_ALL_BRANCHES = 606;
constexpr int IDC_BRANCH_TREES = 2160;
// This id and the one for the screens serve in two dialogs each, which works because a control id
// has to be unique only within its dialog.
constexpr int IDC_BRANCH_BRANCHES = 2161;
constexpr int IDC_BRANCH_SCREENS = 2162;
constexpr int IDC_BRANCH_CLEAR = 1527;
constexpr int IDC_BRANCH_CLEAR_ALL = 2024;
constexpr int IDC_BRANCH_SET = 1070;
constexpr int IDC_BRANCH_CLEAR_SCREENS = 2054;
constexpr int IDC_BRANCH_HELP = 1528;
constexpr int IDC_BRANCH_ADD_DATABASE = 2191;
constexpr int IDC_BRANCH_INTRO = 1351;
constexpr int IDC_ALL_BRANCH_TREES = 2193;
// The "?" button's picture.
constexpr UINT IDB_BRANCH_HELP = 367;

using BranchScreen = std::pair<CMetaMPage*, std::vector<BranchRecord>>;

// The caller fills the trees, the screens with their records, and the document, then runs the
// dialog. On OK the dialog itself writes the records to the screens. The pages and the document
// are used through plain pointers and must outlive it.
class CDlgBranchingKeywords : public CDialog {
public:
    explicit CDlgBranchingKeywords(CWnd* parent = nullptr);

    // Index into m_trees, or -1 for no tree.
    int m_nTreeRow = -1;
    // The working records of each screen. All assigning and clearing happens here, and only OnOK
    // passes the result on.
    std::vector<BranchScreen> m_screens;
    std::vector<CMetaMPage*> m_trees;
    // Ticked rows of the branch list, ascending from 0; they have a meaning only together with
    // m_nTreeRow.
    std::vector<int> m_selectedBranches;
    // Ticked rows of the screen list, which are indexes into m_screens.
    std::vector<int> m_selectedScreens;
    // While null, no branch names are listed and the database names cannot be edited.
    CKestrovaDoc* m_pDoc = nullptr;
    CDropDownListCtrl m_treeList;
    CDropDownListCtrl m_branchList;
    CDropDownListCtrl m_screenList;
    CBitmapButton m_help;

    void OnSetSelections();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnClearBranches();
    afx_msg void OnClearAllBranches();
    afx_msg void OnClearScreenSelections();
    afx_msg void OnHelp();
    afx_msg void OnAddDatabaseBranches();
    afx_msg LRESULT OnListChanged(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void Refresh(bool full);
    void ClearTreeSelection();
    CMetaMPage* SelectedTree() const;
};

// Edits m_names in place: the caller sets it before the dialog opens and reads it after IDOK. It
// does not touch a document itself.
class CDlgDBBranches : public CDialog {
public:
    explicit CDlgDBBranches(CWnd* parent = nullptr);

    std::vector<CString> m_names;
    CDropDownListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg LRESULT OnListChanged(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void Fill();
    void ReadNames();
};

// Only displays: nothing is written to the document or to the screens.
class CDlgShowAllBranches : public CDialog {
public:
    explicit CDlgShowAllBranches(CWnd* parent = nullptr);

    CKestrovaDoc* m_pDoc = nullptr;
    std::vector<CMetaMPage*> m_trees;
    // Follows the picked row of the tree list; null until there is one.
    CMetaMPage* m_pSelectedTree = nullptr;
    CDropDownListCtrl m_treeList;
    CDropDownListCtrl m_screenList;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg LRESULT OnListChanged(WPARAM, LPARAM);
    afx_msg void OnTreeChanged(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
