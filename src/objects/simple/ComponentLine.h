// CComponentLine (type 11): a straight line between two page points. It has no edit window: the
// canvas draws it among the screen's objects and hit-tests it.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"

class CComponentLine : public CComponentBase, public kv::LineRole {
    DECLARE_SERIAL(CComponentLine)

public:
    CComponentLine();
    explicit CComponentLine(CScrollViewEx* parentView);

    // Stores both points and, with setRect, their bounding box as the rectangle; then
    // UpdateData(FALSE).
    void SetPoints(POINT start, POINT end, BOOL setRect);
    void GetPoints(POINT& start, POINT& end) const;
    void SetLineWidth(int width);
    void SetLineColour(COLORREF colour);
    int GetLineWidth() const { return m_nLineWidth; }
    COLORREF GetLineColour() const { return m_crLineColour; }
    BOOL IsShown() const { return m_bShown; }

    // TRUE when the page point lies on the line: exactly on a vertical line, within five pixels
    // above or below a sloped or horizontal one.
    BOOL HitTest(POINT point) const;

    // The bounding box of two ends, padded on the thin side of a vertical or horizontal line.
    static CRect BoundingBox(POINT start, POINT end, int lineWidth);

    // Moves both points by the move of the rectangle's top-left corner and keeps the given rectangle.
    void SetPosition(const RECT& rect, BOOL repaint) override;
    void UpdateData(BOOL fromWindow) override;
    void Show() override;
    // Shown as Show makes it, without repainting the canvas: for drawing a screen it does not show.
    void ShowOffCanvas() { m_bShown = TRUE; }
    void Hide() override;
    CWnd* GetWnd() override { return nullptr; }
    // Paints the line while it is shown.
    void Draw(CDC* dc) override;
    // The copy lies exactly on this line, whatever samePosition says.
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

    void OffsetLine(int dx, int dy) override;

private:
    // Immediate drawing: the canvas repaints, which draws the shown lines among the objects.
    void RepaintCanvas() const;

    BOOL m_bShown = FALSE;
    CPoint m_ptStart;
    CPoint m_ptEnd;
    int m_nLineWidth = 1;
    COLORREF m_crLineColour = 0;
    CScrollViewEx* m_pParentView = nullptr;
};
