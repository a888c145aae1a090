// CWndRectangle and CWndEllipse: the rectangle and ellipse shapes, painted from a copy of the
// object's five shape values; menus 230 and 231 with Cut, Copy, Paste and the layer items.
#pragma once

#include "editor/windows/ObjectEditWindow.h"
#include "objects/simple/SimplePainting.h"

class CWndShape : public CObjectEditWindow<kv::ShapeWindow> {
public:
    void SetShapeStyle(const kv::ShapeStyle& style) override;
    void SetFilled(BOOL filled);
    void SetFillColor(COLORREF colour);
    void SetOutline(BOOL outline);
    void SetOutlineColor(COLORREF colour);
    void SetLineWidth(int width);
    const kv::ShapeStyle& GetShapeStyle() const { return m_style; }

    void DrawPreview(CDC* dc, const CRect& rect) override;

protected:
    CWndShape(CComponentBase* object, kv::ShapeFigure figure, UINT menu,
              const kv::editor::WindowCommandIds& ids);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void Restyle();

    kv::ShapeFigure m_figure;
    kv::ShapeStyle m_style;
};

class CWndRectangle : public CWndShape {
public:
    explicit CWndRectangle(CComponentBase* object);
};

class CWndEllipse : public CWndShape {
public:
    explicit CWndEllipse(CComponentBase* object);
};
