#include "objects/simple/SimplePainting.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/gfx/SysColors.h"

namespace kv {
void PaintShape(CDC& dc, const RECT& box, const ShapeStyle& style, ShapeFigure figure) {
    CBrush brush(style.fillColour);
    CBrush* oldBrush = style.filled ? dc.SelectObject(&brush) : static_cast<CBrush*>(dc.SelectStockObject(HOLLOW_BRUSH));
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    CPen pen(PS_SOLID, style.lineWidth, style.outlined ? style.outlineColour : style.fillColour);
    CPen* oldPen = dc.SelectObject(&pen);
    if (figure == ShapeFigure::Ellipse) {
        dc.Ellipse(&box);
    } else {
        dc.Rectangle(&box);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SetBkMode(oldMode);
}

int FontHeightForPoints(int points) {
    return -MulDiv(points, 96, 72);
}

namespace {
void DrawCentredText(CDC& dc, CRect area, const CString& text, const CString& face, int fontHeight,
                     COLORREF colour) {
    CFont font;
    CFont* oldFont = nullptr;
    if (!face.IsEmpty() && fontHeight != 0 &&
        font.CreateFont(fontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face.GetString())) {
        oldFont = dc.SelectObject(&font);
    } else {
        oldFont = static_cast<CFont*>(dc.SelectStockObject(DEFAULT_GUI_FONT));
    }
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(colour);
    dc.DrawText(text, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
    dc.SelectObject(oldFont);
}
} // namespace

void PaintButton(CDC& dc, const RECT& box, const CString& caption, const CString& face, int fontHeight) {
    CRect r(box);
    dc.FillSolidRect(&r, ::GetSysColor(COLOR_BTNFACE));
    dc.DrawEdge(&r, EDGE_RAISED, BF_RECT);
    DrawCentredText(dc, r, caption, face, fontHeight, ::GetSysColor(COLOR_BTNTEXT));
}

void PaintPlaceholder(CDC& dc, const RECT& box, const CString& label) {
    CRect r(box);
    dc.FillSolidRect(&r, ::GetSysColor(COLOR_3DFACE));
    dc.DrawEdge(&r, EDGE_SUNKEN, BF_RECT);
    DrawCentredText(dc, r, label, CString(), 0, ::GetSysColor(COLOR_BTNTEXT));
}

void PaintLine(CDC& dc, POINT start, POINT end, int width, COLORREF colour) {
    CPen pen(PS_SOLID, width, colour);
    CPen* oldPen = dc.SelectObject(&pen);
    dc.MoveTo(start);
    dc.LineTo(end);
    dc.SelectObject(oldPen);
}
} // namespace kv
