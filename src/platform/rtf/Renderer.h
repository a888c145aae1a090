// Draws a laid-out story into a cairo context: text with its formats, bullets and numbers, table
// cells with backgrounds and borders, pictures, and the selection when shown. Any cairo target
// works: a window, a memory picture, a PDF page. The device context of platform/gfx hands its
// cairo context here (see DrawRichText).
#pragma once

#include "platform/rtf/Layout.h"
#include "platform/rtf/Story.h"

#include <functional>

typedef struct _cairo cairo_t;

namespace kv::rtf {

// Draws one picture into the rectangle (device units); false when it cannot, and a frame is drawn.
using PictureDrawer = std::function<bool(cairo_t*, const Picture&, double x, double y, double w, double h)>;

struct RenderOptions {
    double originX = 0; // device position of the text's top left
    double originY = 0;
    double devicePerTwip = 1.0 / 15; // 96 dots per inch
    int fromY = 0;                   // the twips of the layout shown: [fromY, toY)
    int toY = 1 << 30;
    bool showSelection = false;
    int selStart = 0;
    int selEnd = 0;
    COLORREF selectionBack = RGB(51, 153, 255);
    COLORREF selectionText = RGB(255, 255, 255);
    COLORREF autoColor = RGB(0, 0, 0);
    PictureDrawer pictures; // empty: DrawAnyPicture
};

// Draws the lines that lie within [fromY, toY) (whole lines only) and the cells around them.
void RenderLayout(cairo_t* cr, const Story& story, const Layout& layout, const RenderOptions& options);

// Draws PNG data or a PNG file into the rectangle; false for anything else.
bool DrawPngPicture(cairo_t* cr, const Picture& p, double x, double y, double w, double h);
// Draws the picture's data or file in any format the image toolkit reads; false when it cannot.
bool DrawAnyPicture(cairo_t* cr, const Picture& p, double x, double y, double w, double h);

} // namespace kv::rtf
