/*
 * Paints a bubble's body and tail, and whole boxes for pictures. PaintSpeechBubble gets its points
 * from BubbleTailGeometry and then paints in layers: body fill, body border, tail over the border,
 * and last the gap line that joins tail and body. PaintBoxPicture limits the corners to the box,
 * paints a bubble or a plain frame, and works out the area left for the text.
 */
#include "objects/textframe/SpeechBubbleGeometry.h"

#include "objects/textframe/TextboxPainting.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"

#include <vector>

namespace kv::textframe {
BubbleTail PaintSpeechBubble(CDC& dc, const CRect& client, TextboxFrame& frame, const TextCorners& drawn,
                             int shape, const TailSize& tail, bool preview, HandedTail* handedOut) {
    const HandedTail handed = HandedTailValues(tail, frame.border);
    if (handedOut != nullptr) {
        *handedOut = handed;
    }
    const bool hasTail = shape >= 0 && shape < kNoBubbleShape;
    BubbleTail g;
    g.body = client;
    if (hasTail) {
        g = BubbleTailGeometry(shape, client, frame.border, drawn, tail, handed, preview);
    }
    if (!preview && frame.borderStyle.CompareNoCase(u"none") == 0) {
        frame.borderStyle = u"solid";
        std::fill(std::begin(frame.border), std::end(frame.border), 1);
        frame.borderColour = frame.backColour;
    }
    const COLORREF fill = frame.backgroundOn ? frame.backColour : RGB(255, 255, 255);
    if (frame.backgroundOn) {
        std::vector<POINT> outline;
        TextboxOutline(g.body, drawn, outline);
        CBrush brush(frame.backColour);
        // Polygon also strokes its outline with the selected pen, so a pen in the fill colour
        // avoids an edge in another colour.
        CPen pen(PS_SOLID, 1, frame.backColour);
        CBrush* oldBrush = dc.SelectObject(&brush);
        CPen* oldPen = dc.SelectObject(&pen);
        dc.Polygon(outline.data(), static_cast<int>(outline.size()));
        // The old objects go back before pen and brush are destroyed at the end of this block; GDI
        // does not delete an object still selected into a DC.
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
    }
    // In the window "none" has been replaced above, so only a preview can skip the border here.
    if (frame.borderStyle.CompareNoCase(u"none") != 0) {
        PaintTextboxBorder(dc, g.body, frame, drawn);
    }
    if (!hasTail) {
        return g;
    }
    LOGBRUSH penBrush{BS_SOLID, frame.borderColour, 0};
    CPen penA(PS_GEOMETRIC | PS_SOLID | PS_JOIN_MITER, frame.border[3], &penBrush);
    CBrush tailBrush(fill);
    CPen* oldPen = dc.SelectObject(&penA);
    CBrush* oldBrush = dc.SelectObject(&tailBrush);
    const POINT triangle[3] = {g.baseStart, g.apex, g.baseEnd};
    dc.Polygon(triangle, 3);
    LOGBRUSH gapBrush{BS_SOLID, fill, 0};
    // Polygon has also stroked the tail's base, so this line must come after it. Two pixels more
    // than the border cover that stroke and the body's border, and flat caps stop the line exactly
    // at the gap's ends.
    CPen penB(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, frame.border[3] + 2, &gapBrush);
    dc.SelectObject(&penB);
    dc.MoveTo(g.gapFrom);
    dc.LineTo(g.gapTo);
    dc.SelectObject(oldBrush);
    // oldPen is the pen from before penA; the pen returned when penB was selected is penA and must
    // not be restored.
    dc.SelectObject(oldPen);
    return g;
}

CRect PaintBoxPicture(CDC& dc, const CRect& rect, const TextboxFrame& frame, const TextCorners& corners,
                      BOOL bubble, int shape) {
    const int w = rect.Width();
    const int h = rect.Height();
    const TextCorners drawn = CornersForBox(corners, w, h);
    SideInsets reserve;
    if (bubble) {
        // PaintSpeechBubble takes the frame by writable reference, so it gets a copy.
        TextboxFrame copy = frame;
        PaintSpeechBubble(dc, rect, copy, drawn, shape, BubbleTailSize(shape, w, h), true);
        reserve = BubbleTailReserves(shape, w, h);
    } else {
        PaintTextboxFrame(dc, rect, frame, corners);
    }
    CRect text = TextAreaInWindow(frame, drawn, w, h);
    // TextAreaInWindow measures from a box at 0, 0, so its result has to be moved to where the box
    // lies.
    text.OffsetRect(rect.left, rect.top);
    text.left += reserve.left;
    text.right -= reserve.right;
    text.top += reserve.top;
    text.bottom -= reserve.bottom;
    return text;
}
} // namespace kv::textframe
