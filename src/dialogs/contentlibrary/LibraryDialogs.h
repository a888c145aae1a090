// "Save to library" and "Insert content from library": the library file, and the screens to put
// into it or the items to take from it, ticked in a list where a ticked folder ticks its subtree.
#pragma once

#include "dialogs/controls/DropDownListCtrl.h"
#include "dialogs/library/ContentLibrary.h"
#include "platform/ui/dialogs/Dialog.h"

#include <memory>
#include <vector>

class CKestrovaDoc;
class CMetaMPage;

constexpr UINT IDD_INSERT_FROM_LIBRARY = 380;
constexpr UINT IDD_SAVE_TO_LIBRARY = 381;
constexpr int IDC_LIBRARY_BROWSE = 1226;
constexpr int IDC_LIBRARY_DESCRIPTION = 1325;
constexpr int IDC_LIBRARY_SELECT_ALL = 1527;
constexpr int IDC_LIBRARY_SELECT_NONE = 1708;
constexpr int IDC_SAVE_LIBRARY_PATH = 1666;
constexpr int IDC_SAVE_LIBRARY_LIST = 1707;
constexpr int IDC_INSERT_LIBRARY_PATH = 1644;
constexpr int IDC_INSERT_LIBRARY_LIST = 1704;

// One screen of the course tree as the save dialog lists it.
struct LibraryScreenRecord {
    CString outlineId;
    CString label;
    CString description;
    CString typeLabel;
    CString depth;
};

// One ticked item of the insert dialog.
struct LibraryInsertRecord {
    CString relativePath;
    CString pageType;
    CString auxiliaryPageType;
    CString depth;
};

// The rows of a list with a check column: subtree ticking from startRow, then OK enabled while a
// row is ticked.
void TickLibraryRows(CDropDownListCtrl& list, int depthColumn, int checkColumn, int startRow, CWnd* okButton);

class CDlgSaveToLibrary2 : public CDialog {
public:
    explicit CDlgSaveToLibrary2(CWnd* parent = nullptr);

    std::vector<LibraryScreenRecord> m_result;
    CMetaMPage* m_pCurrentScreen = nullptr;
    const std::vector<LibraryScreenRecord>* m_pScreens = nullptr;
    CString m_strLibraryPath;
    CDropDownListCtrl m_list;
    CKestrovaDoc* m_pDoc = nullptr;
    CString m_strDescription;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnBrowse();
    afx_msg void OnSelectAll();
    afx_msg void OnSelectNone();
    afx_msg LRESULT OnListChanged(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

class CDlgInsertFromLibrary : public CDialog {
public:
    explicit CDlgInsertFromLibrary(CWnd* parent = nullptr);

    LibraryFromXML* m_pCatalogue = nullptr;
    std::vector<LibraryInsertRecord> m_result;
    std::unique_ptr<ContentLibrary> m_pLibrary;
    CString m_strDescription;
    CDropDownListCtrl m_list;
    CString m_strLibraryPath;
    CKestrovaDoc* m_pDoc = nullptr;

    // Reads the library at the path into the list (an unreadable path is emptied).
    void LoadLibrary();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnBrowse();
    afx_msg void OnSelectAll();
    afx_msg void OnSelectNone();
    afx_msg void OnPathKillFocus();
    afx_msg LRESULT OnListChanged(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};
