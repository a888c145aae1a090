// The speech bubble of the second text box: the tail's size, the room the text leaves for it, the
// settings a bubble shape gives the frame, and where the tail, the body and the gap line lie on
// the window (and, placed slightly differently, in its preview).
#pragma once

#include "objects/textframe/TextboxCorners.h"
#include "objects/textframe/TextboxFormat.h"
#include "platform/base/core/Geometry.h"

namespace kv::textframe {
// Shapes 0 to 7 place the tail (0, 1 below; 2, 3 right; 4, 5 left; 6, 7 above); 8 is none.
constexpr int kNoBubbleShape = 8;

struct TailSize {
    int length = 0;
    int base = 0;
    bool operator==(const TailSize&) const = default;
};
// Tail length and base of a bubble of w by h: a quarter of the side the tail stands on, the base
// the other side / 3.5, limited to 0.66 of the length. Nothing for shape 8 (or any other).
TailSize BubbleTailSize(int shape, int w, int h);

// The room kept free for the tail on its side: a quarter of the box's width or height.
SideInsets BubbleTailReserves(int shape, int w, int h);

// What a bubble keeps of the frame.
struct BubbleSettings {
    BOOL bubble = FALSE;
    int shape = 0;
    TailSize tail;
    TextboxFrame frame;
    TextCorners corners;
};
// The settings after a new shape for a box at rect: while the shape held before is a bubble's,
// rounded corners of a fifth of the smaller side and the background on; a solid frame with the
// widest border on all sides while the bubble flag stays set; shape 8 clears the flag.
void ApplyBubbleBorder(BubbleSettings& s, BOOL bubble, int shape, const CRect& rect);

// The values the page object keeps of the tail: outer base and depth, and the base and depth of
// the inner triangle left by the border (m the widest border).
struct HandedTail {
    int outerBase = 0;
    int outerDepth = 0;
    float innerBase = 0;
    float innerDepth = 0;
};
HandedTail HandedTailValues(const TailSize& tail, const int border[4]);

struct BubbleTail {
    CPoint baseStart;
    CPoint baseEnd;
    CPoint apex;
    CRect body;
    CPoint gapFrom;
    CPoint gapTo;
    CPoint outerCorner; // handed to the object (window only)
    CPoint innerCorner;
    bool operator==(const BubbleTail&) const = default;
};
// The tail of shape 0 to 7 on the client rectangle c with the borders (left, right, top,
// bottom) and the drawn corner radii. The preview places it by the bottom border alone.
BubbleTail BubbleTailGeometry(int shape, const CRect& c, const int border[4], const TextCorners& drawn,
                              const TailSize& tail, const HandedTail& handed, bool preview);
} // namespace kv::textframe

class CDC;
namespace kv::textframe {
// Paints a bubble on the client rectangle: the body's rounded outline and the tail filled along
// their paths with the background colour (the tail white without a background), the border
// around the body, the tail's sides with the bottom border's width and the gap line that opens
// the border under the tail's base. The window's paint (not the preview) turns a border style
// "none" into a one-pixel solid frame in the background colour, kept in frame. Returns where
// the tail went (nothing for shape 8 or any other non-tail shape).
BubbleTail PaintSpeechBubble(CDC& dc, const CRect& client, TextboxFrame& frame, const TextCorners& drawn,
                             int shape, const TailSize& tail, bool preview, HandedTail* handed = nullptr);

// A box of the second kind as its pictures show it (the window's preview, thumbnails, printing):
// the frame at rect with the corners drawn for its size and, for a bubble, the tail placed as in
// the preview; the frame is not changed. Answers the text's area: borders, margins, corner insets
// and the room of the tail taken off.
CRect PaintBoxPicture(CDC& dc, const CRect& rect, const TextboxFrame& frame, const TextCorners& corners,
                      BOOL bubble, int shape);
} // namespace kv::textframe
