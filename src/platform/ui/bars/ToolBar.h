// Toolbars: rows of buttons made from a table of command ids and strips of images (normal, hot
// and disabled), with check buttons, hidden buttons, drop-down buttons and buttons that hold a
// control (combo boxes). Clicking a button sends its command to the frame; the buttons take their
// state from update handlers when the program is idle. Also the menu bar pane and popup menus of
// menu buttons.
#pragma once

#include "platform/base/collections/PtrList.h"
#include "platform/base/strings/CString.h"
#include "platform/ui/bars/ControlBar.h"
#include "platform/ui/menus/Menu.h"

#include <memory>
#include <vector>

class CComboBox;
class CMFCToolBar;
class CMFCPopupMenu;

// Button styles and states.
constexpr UINT TBBS_BUTTON = 0x0000;
constexpr UINT TBBS_SEPARATOR = 0x0001;
constexpr UINT TBBS_CHECKBOX = 0x0002;
constexpr UINT TBBS_GROUP = 0x0004;
constexpr UINT TBBS_CHECKGROUP = TBBS_GROUP | TBBS_CHECKBOX;
constexpr UINT TBBS_DROPDOWN = 0x0008;
constexpr UINT TBBS_AUTOSIZE = 0x0010;
constexpr UINT TBBS_NOPREFIX = 0x0020;
constexpr UINT TBBS_CHECKED = 0x00010000;
constexpr UINT TBBS_PRESSED = 0x00020000;
constexpr UINT TBBS_DISABLED = 0x00040000;
constexpr UINT TBBS_HIDDEN = 0x00080000;
constexpr UINT TBBS_INDETERMINATE = 0x00100000;

// One button of a toolbar.
class CMFCToolBarButton : public CObject {
    DECLARE_DYNAMIC(CMFCToolBarButton)

public:
    CMFCToolBarButton();
    CMFCToolBarButton(UINT uiID, int iImage, LPCTSTR lpszText = nullptr, BOOL bUserButton = FALSE,
                      BOOL bLocked = FALSE);
    ~CMFCToolBarButton() override;

    // A copy of the button of the same kind (toolbars keep their own copies).
    virtual CMFCToolBarButton* Clone() const;
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL bShow = TRUE) { m_bVisible = bShow; }
    BOOL IsHidden() const { return !m_bVisible; }
    void SetImage(int iImage) { m_iImage = iImage; }
    int GetImage() const { return m_iImage; }
    void SetStyle(UINT nStyle) { m_nStyle = nStyle; }
    const CRect& Rect() const { return m_rect; }
    CMFCToolBar* GetParentToolBar() const { return m_pParent; }
    // The width the button takes on a horizontal bar (0: the bar's button width).
    virtual int GetWidth() const { return 0; }
    // Buttons that hold a window: created with the bar, moved with the layout.
    virtual void OnAddToToolBar(CMFCToolBar* pBar, int index);
    virtual void OnMove();
    virtual void OnShow(BOOL bShow);
    virtual void OnEnable(BOOL bEnable);
    virtual BOOL HasFocus() const { return FALSE; }
    // A click on the button's drop-down arrow; TRUE when the button handled it.
    virtual BOOL OnClickArrow(CWnd* pOwner);
    // The command the button sends when pressed.
    virtual void OnClick(CWnd* pOwner);
    virtual BOOL IsDropDown() const { return (m_nStyle & TBBS_DROPDOWN) != 0; }

    UINT m_nID = 0;
    UINT m_nStyle = TBBS_BUTTON;
    int m_iImage = -1;
    CString m_strText;
    BOOL m_bUserButton = FALSE;
    BOOL m_bLocked = FALSE;
    BOOL m_bText = FALSE;
    BOOL m_bImage = TRUE;

protected:
    BOOL m_bVisible = TRUE;
    CRect m_rect;
    CMFCToolBar* m_pParent = nullptr;
    friend class CMFCToolBar;
};

// A button that holds a combo box; the box's notifications reach the frame with the button's id.
class CMFCToolBarComboBoxButton : public CMFCToolBarButton {
    DECLARE_DYNAMIC(CMFCToolBarComboBoxButton)

public:
    CMFCToolBarComboBoxButton();
    CMFCToolBarComboBoxButton(UINT uiID, int iImage,
                              DWORD dwStyle = 0x00200003 /* CBS_DROPDOWNLIST | WS_VSCROLL */,
                              int iWidth = 150);
    ~CMFCToolBarComboBoxButton() override;
    CMFCToolBarButton* Clone() const override;

    CComboBox* GetComboBox() const { return m_pCombo.get(); }
    int AddItem(const CString& text, DWORD_PTR dwData = 0);
    int GetCount() const;
    int GetCurSel() const;
    BOOL SelectItem(int iIndex, BOOL bNotify = TRUE);
    BOOL SelectItem(const CString& text);
    CString GetItem(int iIndex = -1) const;
    DWORD_PTR GetItemData(int iIndex = -1) const;
    void RemoveAllItems();
    CString GetText() const;
    void SetText(const CString& text);
    void SetDropDownHeight(int nHeight) { m_nDropDownHeight = nHeight; }
    int GetWidth() const override { return m_iWidth; }
    BOOL HasFocus() const override;
    void OnAddToToolBar(CMFCToolBar* pBar, int index) override;
    void OnMove() override;
    void OnShow(BOOL bShow) override;
    void OnEnable(BOOL bEnable) override;
    // The first combo-box button with the command on any toolbar.
    static CMFCToolBarComboBoxButton* GetByCmd(UINT uiCmd, BOOL bIsFocus = FALSE);

protected:
    // Creates the box; font and size boxes fill themselves here.
    virtual CComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect);
    DWORD m_dwStyle;
    int m_iWidth;
    int m_nDropDownHeight = 300;
    std::unique_ptr<CComboBox> m_pCombo;
    std::vector<std::pair<CString, DWORD_PTR>> m_items;
};

// What a font-name box knows of one font.
class CMFCFontInfo : public CObject {
public:
    CMFCFontInfo(const CString& name, BYTE charSet = 1, int type = 0)
        : m_strName(name), m_nCharSet(charSet), m_nType(type) {}
    CString m_strName;
    BYTE m_nCharSet;
    int m_nType;
};

// The installed fonts, each drawn in its own face.
class CMFCToolBarFontComboBox : public CMFCToolBarComboBoxButton {
    DECLARE_DYNAMIC(CMFCToolBarFontComboBox)

public:
    CMFCToolBarFontComboBox();
    CMFCToolBarFontComboBox(
        UINT uiID, int iImage, int nFontType = 7, BYTE nCharSet = 1,
        DWORD dwStyle = 0x00200013 /* CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL */, int iWidth = 0,
        BYTE nPitchAndFamily = 0);
    CMFCToolBarButton* Clone() const override;
    // Selects the font of that face; FALSE when the list has none.
    BOOL SetFont(const CString& lpszName, BYTE nCharSet = 1, BOOL bExact = FALSE);
    const CMFCFontInfo* GetFontDesc(int iIndex = -1) const;

protected:
    CComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect) override;
    std::vector<std::unique_ptr<CMFCFontInfo>> m_fonts;
};

// Point sizes; the size is given and read in twips (twentieths of a point).
class CMFCToolBarFontSizeComboBox : public CMFCToolBarComboBoxButton {
    DECLARE_DYNAMIC(CMFCToolBarFontSizeComboBox)

public:
    CMFCToolBarFontSizeComboBox();
    CMFCToolBarFontSizeComboBox(UINT uiID, int iImage,
                                DWORD dwStyle = 0x00200002 /* CBS_DROPDOWN | WS_VSCROLL */, int iWidth = 0);
    CMFCToolBarButton* Clone() const override;
    void RebuildFontSizes(const CString& lpszFontName);
    void SetTwipSize(int nSize);
    // The size shown, in twips; -1 when the text is not a size.
    int GetTwipSize() const;

protected:
    CComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect) override;
};

// A button with a drop-down menu.
class CMFCToolBarMenuButton : public CMFCToolBarButton {
    DECLARE_DYNAMIC(CMFCToolBarMenuButton)

public:
    CMFCToolBarMenuButton();
    CMFCToolBarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText = nullptr,
                          BOOL bUserButton = FALSE);
    ~CMFCToolBarMenuButton() override;
    CMFCToolBarButton* Clone() const override;
    HMENU GetMenu() const { return m_menu.GetSafeHmenu(); }
    BOOL IsDropDown() const override { return TRUE; }
    BOOL OnClickArrow(CWnd* pOwner) override;

protected:
    CMenu m_menu;
};

// The drop-down of a menu button as the frame sees it before it opens.
class CMFCPopupMenu : public CObject {
public:
    explicit CMFCPopupMenu(CMFCToolBarMenuButton* pParentButton);
    CMFCToolBarMenuButton* GetParentButton() const { return m_pParentButton; }
    void RemoveAllItems();
    int InsertItem(const CMFCToolBarMenuButton& button, int iInsertAt = -1);
    int InsertSeparator(int iInsertAt = -1);
    int GetMenuItemCount() const;
    CMenu& GetMenu() { return m_menu; }

private:
    CMFCToolBarMenuButton* m_pParentButton;
    CMenu m_menu;
};

// A button that shows a colour and offers a palette in its drop-down.
class CMFCColorMenuButton : public CMFCToolBarMenuButton {
    DECLARE_DYNAMIC(CMFCColorMenuButton)

public:
    CMFCColorMenuButton();
    CMFCColorMenuButton(UINT uiCmdID, LPCTSTR lpszText, void* pPalette = nullptr);
    CMFCToolBarButton* Clone() const override;
    void EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable = TRUE);
    void EnableOtherButton(LPCTSTR lpszLabel, BOOL bAltColorDlg = TRUE, BOOL bEnable = TRUE);
    void SetColumnsNumber(int nColumns) { m_nColumns = nColumns; }
    void SetColor(COLORREF clr, BOOL bNotify = TRUE);
    COLORREF GetColor() const { return m_color; }
    // The colour last chosen for the command (CLR_DEFAULT-like 0xFF000000 for Automatic).
    static COLORREF GetColorByCmdID(UINT uiCmdID);
    static void SetColorByCmdID(UINT uiCmdID, COLORREF color);
    BOOL OnClickArrow(CWnd* pOwner) override;
    // The colours the drop-down offers, in order.
    static const std::vector<COLORREF>& PaletteColors();

    CString m_strAutomatic;
    COLORREF m_colorAutomatic = 0;
    BOOL m_bAutomatic = FALSE;
    CString m_strOther;
    BOOL m_bOther = FALSE;
    int m_nColumns = 8;

protected:
    COLORREF m_color = 0;
};

class CMFCToolBar : public CPane {
    DECLARE_DYNAMIC(CMFCToolBar)

public:
    using CWnd::Create;
    using CWnd::CreateEx;
    CMFCToolBar();
    ~CMFCToolBar() override;

    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                          DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                          CRect rcBorders = CRect(1, 1, 1, 1), UINT nID = AFX_IDW_TOOLBAR);
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                        UINT nID = AFX_IDW_TOOLBAR);
    // The buttons of the registered toolbar table nIDResource with its images (normal, hot,
    // disabled: bitmap ids of the program's bitmaps; 0: the resource id's bitmap, or none).
    virtual BOOL LoadToolBar(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, BOOL bLocked = FALSE,
                             UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0, UINT uiHotResID = 0);
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    // Called when the buttons are loaded or reset; derived bars replace buttons here.
    virtual void OnReset() {}

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    CMFCToolBarButton* GetButton(int iIndex) const;
    int CommandToIndex(UINT nIDFind, int iIndexFirst = 0) const;
    UINT GetItemID(int nIndex) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    CString GetButtonText(int nIndex) const;
    BOOL SetButtonText(int nIndex, const CString& text);
    // Replaces the buttons of the command; returns how many were replaced.
    int ReplaceButton(UINT uiCmd, const CMFCToolBarButton& button, BOOL bAll = FALSE);
    int InsertButton(const CMFCToolBarButton& button, int iInsertAt = -1);
    int InsertSeparator(int iInsertAt = -1);
    BOOL RemoveButton(int iIndex);
    void RemoveAllButtons();
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    // The button under a client point, -1 for none.
    int HitTest(CPoint point) const;
    void AdjustLayout();
    BOOL IsLocked() const { return m_bLocked; }
    void SetLocked(BOOL bLocked) { m_bLocked = bLocked; }
    CSize GetButtonSize() const;
    CSize GetImageSize() const { return m_imageSize; }
    // The tooltip text of a button: the second line of its command's string, or its text.
    CString GetTooltipText(int nIndex) const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // Sizes of buttons and images of unlocked and locked bars (image size plus 7 by 7 unless set).
    static void SetSizes(SIZE sizeButton, SIZE sizeImage);
    static void SetLockedSizes(SIZE sizeButton, SIZE sizeImage);
    static BOOL IsCustomizeMode() { return FALSE; }
    // Every button of the command on every toolbar.
    static int GetCommandButtons(UINT uiCmd, CObList& listButtons);
    static const std::vector<CMFCToolBar*>& AllToolBars();

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    // The combo-box buttons report to the frame with the button's command id.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Return in one of the bar's boxes applies what was typed there, as choosing it from the list.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CWnd* CommandOwner() const;
    void Press(int index);
    void DrawButton(CDC& dc, int index);

    std::vector<std::unique_ptr<CMFCToolBarButton>> m_buttons;
    UINT m_uiResID = 0;
    BOOL m_bLocked = FALSE;
    CSize m_imageSize{16, 15};
    void* m_images = nullptr; // HBITMAP strips
    void* m_hotImages = nullptr;
    void* m_disabledImages = nullptr;
    bool m_ownDisabled = false;
    int m_hot = -1;
    int m_pressed = -1;
    bool m_pressInside = false;

    DECLARE_MESSAGE_MAP()
};

// The feature pack's menu bar: the frame's menu, shown as the window's menu bar.
class CMFCMenuBar : public CMFCToolBar {
    DECLARE_DYNAMIC(CMFCMenuBar)

public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                UINT nID = AFX_IDW_MENUBAR) override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
};

namespace kv::ui {
// A toolbar table: command ids in button order, 0 for a separator; the images of its bitmap are
// imageSize each, in the order of the buttons that are not separators.
void RegisterToolBar(UINT id, const UINT* commands, std::size_t count, CSize imageSize = CSize(16, 15));
template <std::size_t N>
void RegisterToolBar(UINT id, const UINT (&commands)[N], CSize imageSize = CSize(16, 15)) {
    RegisterToolBar(id, commands, N, imageSize);
}
} // namespace kv::ui

// The message a frame gets when a toolbar has loaded or reset its buttons (wParam: its resource id).
extern const UINT AFX_WM_RESETTOOLBAR;
