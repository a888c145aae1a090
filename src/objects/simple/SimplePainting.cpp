/*
 * Draws the simple kinds into a device context supplied by the caller. Pens, brushes and fonts are
 * local objects, so each function selects the earlier object back before its own is destroyed; GDI
 * cannot delete an object that is still selected.
 */
#include "objects/simple/SimplePainting.h"

#include <algorithm>
#include <iterator>

#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/gfx/SysColors.h"

namespace kv {
void PaintShape(CDC& dc, const RECT& box, const ShapeStyle& style, ShapeFigure figure) {
    CBrush brush(style.fillColour);
    // Both branches return the brush selected before, so one restore at the end serves filled and
    // hollow figures alike.
    CBrush* oldBrush =
        style.filled ? dc.SelectObject(&brush) : static_cast<CBrush*>(dc.SelectStockObject(HOLLOW_BRUSH));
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
    // MulDiv rounds to the nearest integer: 9 points give -12 and 10 points give -13.
    return -MulDiv(points, 96, 72);
}

void PaintButton(CDC& dc, const RECT& box, const CString& caption, const CString& face, int fontHeight) {
    CRect r(box);
    dc.FillSolidRect(&r, ::GetSysColor(COLOR_BTNFACE));
    // The edge is drawn after the fill, which would otherwise cover it.
    dc.DrawEdge(&r, EDGE_RAISED, BF_RECT);
    PaintCentredText(dc, r, caption, face, fontHeight, ::GetSysColor(COLOR_BTNTEXT));
}

void PaintLinkCaption(CDC& dc, const RECT& box, const CString& caption, const CString& face, int fontHeight) {
    LOGFONT lf{};
    CFont* stock = static_cast<CFont*>(dc.SelectStockObject(DEFAULT_GUI_FONT));
    stock->GetLogFont(&lf);
    if (!face.IsEmpty() && fontHeight != 0) {
        lf.lfHeight = fontHeight;
        // Clearing the whole name and copying at most 31 of its 32 characters keeps it terminated,
        // even for a longer face name.
        std::fill(std::begin(lf.lfFaceName), std::end(lf.lfFaceName), u'\0');
        std::copy_n(face.GetString(), std::min(face.GetLength(), LF_FACESIZE - 1), lf.lfFaceName);
    }
    lf.lfUnderline = TRUE;
    CFont font;
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(RGB(0, 0, 255));
    CRect r(box);
    // DT_NOPREFIX draws an ampersand as it is, so R&D stays R&D. DT_VCENTER takes effect only
    // together with DT_SINGLELINE.
    dc.DrawText(caption, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
    dc.SelectObject(stock);
}

void PaintLine(CDC& dc, POINT start, POINT end, int width, COLORREF colour) {
    CPen pen(PS_SOLID, width, colour);
    CPen* oldPen = dc.SelectObject(&pen);
    dc.MoveTo(start);
    dc.LineTo(end);
    dc.SelectObject(oldPen);
}
} // namespace kv
