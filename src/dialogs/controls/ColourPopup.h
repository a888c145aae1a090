// A borderless pop-up with 40 named colours, an optional default box at the top and an optional
// custom box at the bottom that opens the colour dialog. It captures the mouse, reports the
// highlighted colour as it moves, sends one accept or cancel message to its parent and deletes
// itself when its window goes. Made with new; the caller keeps no pointer.
#pragma once

#include "dialogs/controls/ControlMessages.h"
#include "dialogs/layout/ColourGrid.h"
#include "dialogs/layout/PopupLayout.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/controls/ToolTip.h"
#include "platform/ui/window/Wnd.h"

struct NamedColour {
    COLORREF colour;
    const char16_t* name;
};
// The 40 colours in grid order.
const NamedColour* ColourTable();
constexpr int kColourCount = 40;

class CColourPopup : public CWnd {
public:
    // pt: the screen point to open at (the lower-left corner of the caller's button); a null text
    // means no such box.
    CColourPopup(CPoint pt, COLORREF colour, CWnd* pParentWnd, LPCTSTR defaultText = nullptr,
                 LPCTSTR customText = nullptr);

    int GetIndex(int row, int column) const { return m_grid.GetIndex(row, column); }
    int FindCellFromColour(COLORREF colour) const;
    int GetHighlighted() const { return m_highlighted; }
    COLORREF GetCurrentColour() const { return m_current; }
    const kv::dialogs::ColourPopupLayout& Layout() const { return m_layout; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PostNcDestroy() override;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    DECLARE_MESSAGE_MAP()

private:
    void SetWindowSize(CPoint pt);
    void ChangeSelection(int index);
    void EndSelection(UINT message);
    void DrawCell(CDC& dc, int index);
    void DrawBox(CDC& dc, const CRect& rect, const CString& text, int index, bool separator);
    COLORREF ColourOf(int index) const;

    kv::dialogs::ColourGrid m_grid;
    kv::dialogs::ColourPopupLayout m_layout;
    int m_box = 18;
    int m_margin = 2;
    int m_highlighted = kv::dialogs::kNoCell;
    int m_chosen = kv::dialogs::kNoCell;
    CString m_defaultText;
    CString m_customText;
    CFont m_font;
    COLORREF m_initial;
    COLORREF m_current;
    CToolTipCtrl m_toolTip;
    CWnd* m_parent;
    BOOL m_colourDialogOpen = FALSE;
};
