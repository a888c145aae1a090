// "Add link": what a link leads to — a screen of the course (opened in place or in a popup of the
// maximum or a custom size), a web address, or a line of JavaScript — with its text and title.
// A new glossary item can be made on the way and becomes the target.
#pragma once

#include "dialogs/controls/DropDownListCtrl.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"

#include <functional>

class CKestrovaDoc;
class CMetaMPage;

constexpr UINT IDD_ADD_LINK = 203;
constexpr int IDC_LINK_TEXT = 1829;
constexpr int IDC_LINK_TITLE = 1938;
constexpr int IDC_LINK_TO_SCREEN = 1236;
constexpr int IDC_LINK_TO_URL = 1237;
constexpr int IDC_LINK_TO_SCRIPT = 1713;
constexpr int IDC_LINK_SOURCE = 1616;
constexpr int IDC_LINK_SCREENS = 2138;
constexpr int IDC_LINK_POPUP = 1531;
constexpr int IDC_LINK_MAXIMUM = 1602;
constexpr int IDC_LINK_CUSTOM = 1603;
constexpr int IDC_LINK_WIDTH = 1325;
constexpr int IDC_LINK_WIDTH_SPIN = 1604;
constexpr int IDC_LINK_HEIGHT = 1326;
constexpr int IDC_LINK_HEIGHT_SPIN = 1605;
constexpr int IDC_LINK_URL = 1238;
constexpr int IDC_LINK_SCRIPT = 1666;

class CDlgAddLink : public CDialog {
public:
    explicit CDlgAddLink(CWnd* pParent = nullptr);

    int m_bLinkToScreen = 1;
    int m_nTargetScreenId = -1;
    int m_bPopup = 1;
    int m_bMaximumSize = 1;
    CString m_strLinkText;
    int m_bLinkToScript = 0;
    CString m_strCaption = u"Add link";
    int m_nMarkedRow = -1;
    CString m_strUrl;
    int m_bGlossaryItemCreated = 0;
    int m_bListCourseScreens = 1;
    int m_bListPopupScreens = 1;
    int m_bListGlossaryScreens = 0;
    int m_bCreateGlossaryItem = 0;
    int m_nWidth = 250;
    int m_nHeight = 100;
    CString m_strScript;
    CString m_strTitle;

    // The course whose screens are offered, the caption of a screen's thumbnail, whether a
    // screen is the main menu, and the maker of a glossary screen (term, description; answers
    // the new screen).
    CKestrovaDoc* m_pDoc = nullptr;
    std::function<CString(CMetaMPage*)> m_thumbCaption;
    std::function<bool(CMetaMPage*)> m_isMainMenu;
    std::function<CMetaMPage*(const CString&, const CString&)> m_addGlossaryScreen;

    CDropDownListCtrl& ScreenList() { return m_screens; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnScreenKind();
    void OnUrlKind();
    void OnScriptKind();
    void OnSourceChange();
    void OnPopupBox();
    void OnMaximum();
    void OnCustom();
    void OnUrlChange();
    void OnScriptChange();
    afx_msg LRESULT OnRowChosen(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCellEdited(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void EnterScreenKind();
    void EnterOtherKind(bool script);
    void FillScreenList();
    void MarkRow(int row);
    void EnableSizeControls();
    void CreateGlossaryItem();
    void EnableOk(bool on);
    bool Checked(int id);
    void Enable(int id, bool on);

    CDropDownListCtrl m_screens;
    CComboBox m_source;
    CSpinButtonCtrl m_widthSpin;
    CSpinButtonCtrl m_heightSpin;
    int m_nNewGlossaryScreenId = -1;
};
