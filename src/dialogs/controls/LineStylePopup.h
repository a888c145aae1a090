// A borderless pop-up of ten line widths (1 to 10 points), each row a label and a sample line.
// It captures the mouse, sends one accept or cancel message to its parent and deletes itself
// when its window goes. Made with new; the caller keeps no pointer.
#pragma once

#include "dialogs/controls/ControlMessages.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/window/Wnd.h"

class CLineStylePopup : public CWnd {
public:
    // pt: the screen point to open at (the lower-left corner of the caller's button).
    CLineStylePopup(CPoint pt, int width, CWnd* pParentWnd);

    int GetHotRow() const { return m_hotRow; }
    int GetSelectedRow() const { return m_selectedRow; }
    void PostNcDestroy() override;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    enum class Look { Plain, Raised, Sunken };
    void DrawCell(CDC& dc, int row, Look look);
    void RedrawRow(int row, Look look);
    void ChangeSelection(int row, UINT flags);
    void EndSelection(UINT message);

    int m_rows = 10;
    int m_hotRow = -1;
    int m_selectedRow = -1;
    int m_initialWidth;
    int m_currentWidth;
    CWnd* m_parent;
    CFont m_font;
};
