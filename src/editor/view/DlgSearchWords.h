// "Search words": the words of the current screen that the published course's search page uses,
// at least 51 rows to type them in; and "Show all search words" of every screen.
#pragma once

#include "dialogs/controls/DropDownListCtrl.h"
#include "platform/ui/dialogs/Dialog.h"

#include <vector>

class CKestrovaDoc;

constexpr UINT IDD_SEARCH_WORDS = 590;
constexpr int IDC_SEARCH_WORD_LIST = 1789;
constexpr UINT IDD_SHOW_ALL_SEARCH_WORDS = 595;
constexpr int IDC_ALL_SEARCH_WORDS_LIST = 2164;

// The rows of the word list: the words, then empty rows up to 51 in all.
constexpr int kSearchWordRows = 51;

class CDlgSearchWords : public CDialog {
public:
    explicit CDlgSearchWords(CWnd* parent = nullptr);

    // In: the screen's words; out after OK: the cleaned words that are not empty.
    std::vector<CString> m_words;
    CDropDownListCtrl m_list;

    // Reads every row, cleans it (letters, digits, "-" and "_", lower case) and shows the result.
    void ReadRows();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg LRESULT OnListChanged(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

class CDlgShowAllSearchWords : public CDialog {
public:
    explicit CDlgShowAllSearchWords(CWnd* parent = nullptr);

    CKestrovaDoc* m_pDoc = nullptr;
    CDropDownListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
