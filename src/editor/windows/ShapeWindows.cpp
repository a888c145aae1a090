/*
 * Paints rectangle and ellipse objects from a style value kept in the window. The setters change
 * that copy and go through Restyle, which asks for a repaint; OnPaint and DrawPreview then use the
 * same painting routine, one over the client area and the other over the caller's rectangle. The
 * two concrete classes differ only in the figure, menu and command ids they pass to the shared
 * constructor.
 */
#include "editor/windows/ShapeWindows.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Paint.h"

namespace {
CEditWindow::Kind ShapeKind(UINT menu, const kv::editor::WindowCommandIds& ids) {
    CEditWindow::Kind kind;
    kind.forwarded = CEditWindow::kForwardAll;
    kind.rightButton = CEditWindow::RightButton::Menu;
    kind.menu = menu;
    kind.commands = ids;
    return kind;
}
} // namespace

BEGIN_MESSAGE_MAP(CWndShape, CEditWindow)
ON_WM_PAINT()
END_MESSAGE_MAP()

CWndShape::CWndShape(CComponentBase* object, kv::ShapeFigure figure, UINT menu,
                     const kv::editor::WindowCommandIds& ids)
    : CObjectEditWindow<kv::ShapeWindow>(object, ShapeKind(menu, ids)), m_figure(figure) {}

// Before the window exists there is nothing to invalidate, and the first paint picks up the stored
// style.
void CWndShape::Restyle() {
    if (m_hWnd) {
        Invalidate(TRUE);
    }
}

void CWndShape::SetShapeStyle(const kv::ShapeStyle& style) {
    m_style = style;
    Restyle();
}

void CWndShape::SetFilled(BOOL filled) {
    m_style.filled = filled;
    Restyle();
}

void CWndShape::SetFillColor(COLORREF colour) {
    m_style.fillColour = colour;
    Restyle();
}

void CWndShape::SetOutline(BOOL outline) {
    m_style.outlined = outline;
    Restyle();
}

void CWndShape::SetOutlineColor(COLORREF colour) {
    m_style.outlineColour = colour;
    Restyle();
}

void CWndShape::SetLineWidth(int width) {
    m_style.lineWidth = width;
    Restyle();
}

void CWndShape::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    kv::PaintShape(dc, client, m_style, m_figure);
}

// Needs no window, as it reads only the stored style and figure.
void CWndShape::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc != nullptr) {
        kv::PaintShape(*dc, rect, m_style, m_figure);
    }
}

CWndRectangle::CWndRectangle(CComponentBase* object)
    : CWndShape(object, kv::ShapeFigure::Rectangle, kv::editor::kRectangleMenu,
                kv::editor::RectangleMenuCommands()) {}

CWndEllipse::CWndEllipse(CComponentBase* object)
    : CWndShape(object, kv::ShapeFigure::Ellipse, kv::editor::kEllipseMenu,
                kv::editor::EllipseMenuCommands()) {}
