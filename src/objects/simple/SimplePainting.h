// How the simple kinds look: the painting that their edit windows, the thumbnails and printing
// share, through platform/gfx, so a screen renders the same with or without a window.
#pragma once

#include "objects/ObjectPainting.h"
#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

class CDC;

namespace kv {
// The five values of a rectangle or ellipse.
struct ShapeStyle {
    BOOL filled = FALSE;
    COLORREF fillColour = RGB(255, 255, 255);
    BOOL outlined = TRUE;
    COLORREF outlineColour = RGB(0, 0, 0);
    int lineWidth = 1;

    bool operator==(const ShapeStyle&) const = default;
};

enum class ShapeFigure { Rectangle, Ellipse };

// The figure in the box: filled with the fill colour or hollow, outlined in the outline colour or,
// when not outlined, in the fill colour.
void PaintShape(CDC& dc, const RECT& box, const ShapeStyle& style, ShapeFigure figure);

// The character height in pixels of a font of that many points on the screen (96 pixels per inch),
// as a negative LOGFONT height.
int FontHeightForPoints(int points);

// A raised push-button face with the caption centred on one line. An empty face draws the caption in
// the default GUI font.
void PaintButton(CDC& dc, const RECT& box, const CString& caption, const CString& face, int fontHeight);

// A link's caption on one line at the box's left, underlined in the link colour. An empty face
// draws it in the default GUI font.
void PaintLinkCaption(CDC& dc, const RECT& box, const CString& caption, const CString& face, int fontHeight);

// A straight line with a solid pen from start to end.
void PaintLine(CDC& dc, POINT start, POINT end, int width, COLORREF colour);
} // namespace kv
