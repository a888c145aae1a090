// The speech bubble's tail: its size, the room kept for it, the frame a shape gives, the tail's
// placement on the window and in the preview for every shape, and a painted bubble probed pixel
// by pixel.
#include "objects/textframe/SpeechBubbleGeometry.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"

#include <gtest/gtest.h>

namespace {
using namespace kv::textframe;

// The length is a quarter of the box side the tail points along; the base is the other side
// divided by 3.5, cut to 0.66 of the length, with fractions dropped. Shape 2 on 400 x 200 gives
// 400 / 4 = 100 and 200 / 3.5 = 57. Shapes 8 and -1, just outside the range, give a zero size.
TEST(SpeechBubble, TailSizeStandsOnItsSideAndItsBaseStaysWithinTwoThirdsOfTheLength) {
    struct Case {
        int shape, w, h, length, base;
    } const cases[] = {
        {0, 400, 200, 50, 33},                          // base 114 limited to 50 x 0.66
        {7, 400, 200, 50, 33},  {2, 400, 200, 100, 57}, // 200 / 3.5 is below 66
        {5, 400, 200, 100, 57}, {1, 70, 400, 100, 20},  // 70 / 3.5 is the base itself
        {3, 40, 400, 10, 6},                            // 114 limited to 6.6
        {8, 400, 200, 0, 0},    {-1, 400, 200, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BubbleTailSize(c.shape, c.w, c.h), (TailSize{c.length, c.base})) << "shape " << c.shape;
        EXPECT_LE(BubbleTailSize(c.shape, c.w, c.h).base,
                  static_cast<int>(BubbleTailSize(c.shape, c.w, c.h).length * 0.66));
    }
    // SideInsets runs left, right, top, bottom. The tail's length is reserved on the side it
    // sticks out of: below for shape 0, right for 3, left for 4 and above for 6.
    EXPECT_EQ(BubbleTailReserves(0, 400, 200), (SideInsets{0, 0, 0, 50}));
    EXPECT_EQ(BubbleTailReserves(3, 400, 200), (SideInsets{0, 100, 0, 0}));
    EXPECT_EQ(BubbleTailReserves(4, 400, 200), (SideInsets{100, 0, 0, 0}));
    EXPECT_EQ(BubbleTailReserves(6, 400, 200), (SideInsets{0, 0, 50, 0}));
    EXPECT_EQ(BubbleTailReserves(8, 400, 200), (SideInsets{}));
}

TEST(SpeechBubble, AShapeGivesRoundedCornersASolidEvenFrameAndNoneClearsTheFlag) {
    BubbleSettings s;
    // One side starts without a border and another with 3, so the check below shows uneven widths
    // being evened out to 3, zero included.
    s.frame.border[0] = 0;
    s.frame.border[2] = 3;
    ApplyBubbleBorder(s, TRUE, 2, CRect(0, 0, 400, 200));
    EXPECT_TRUE(s.bubble);
    EXPECT_EQ(s.shape, 2);
    EXPECT_TRUE(s.corners.rounded);
    for (int r : s.corners.radii) {
        EXPECT_EQ(r, 40);
    }
    EXPECT_TRUE(s.frame.backgroundOn);
    EXPECT_EQ(s.frame.borderStyle, CString(u"solid"));
    for (int b : s.frame.border) {
        EXPECT_EQ(b, 3);
    }
    EXPECT_EQ(s.tail, (TailSize{100, 57}));

    ApplyBubbleBorder(s, TRUE, kNoBubbleShape, CRect(0, 0, 400, 200));
    EXPECT_FALSE(s.bubble);
    EXPECT_EQ(s.tail, (TailSize{}));
    // Coming from no tail, a new shape leaves the corners as they were.
    s.corners = {};
    ApplyBubbleBorder(s, TRUE, 0, CRect(0, 0, 400, 200));
    EXPECT_FALSE(s.corners.rounded);
    EXPECT_TRUE(s.bubble);
}

TEST(SpeechBubble, HandedValuesAreTheInnerTriangleLeftByTheWidestBorder) {
    const int border[4] = {2, 4, 3, 5};
    const HandedTail h = HandedTailValues(TailSize{50, 33}, border);
    EXPECT_EQ(h.outerBase, 33);
    EXPECT_EQ(h.outerDepth, 50);
    // The widest border, 5, is the one that counts. The slanted edge is sqrt(50 x 50 + 33 x 33) =
    // 59.9, so the inner base is 33 - 5 x 59.9 / 33 = 23.9 and the inner depth 23.9 x 50 / 33 =
    // 36.2, which keeps the outer proportions.
    EXPECT_NEAR(h.innerBase, 33 - 5 * std::sqrt(50.0f * 50 + 33 * 33) / 33, 1e-4);
    EXPECT_NEAR(h.innerDepth, h.innerBase * 50 / 33, 1e-4);
    // A tail without a base hands zeros instead of dividing by it.
    const HandedTail flat = HandedTailValues(TailSize{50, 0}, border);
    EXPECT_EQ(flat.innerBase, 0);
    EXPECT_EQ(flat.innerDepth, 0);
}

// Expected placement for one shape. Shapes 0 and 1 hang below the body, 2 and 3 point right, 4 and
// 5 left, 6 and 7 up. Even shapes start near the left or top corner, odd ones near the right or
// bottom corner.
struct TailRow {
    int shape;
    // The apex is level with baseStart, so the tail is a right triangle whose slanted edge runs
    // from baseEnd to the apex.
    CPoint baseStart, baseEnd, apex;
    CRect body;
    // The gap is the stretch of body border left open for the tail. In the window rows it lies
    // inside the base, as 41 to 71 lies in 40 to 73 for shape 0.
    CPoint gapFrom, gapTo, outer, inner;
};

// For shape 0 the tail is 50 long and 33 wide, so the body ends at 200 - 50 = 150. The base starts
// a tenth of the width in, at 40, and ends at 73; it sits at 148, and the apex is 50 further down
// at 198. Shape 1 counts from the right edge instead: 360 back to 327.
TEST(SpeechBubble, TheWindowPlacesEachTailByTheBordersOfItsSide) {
    // 400 x 200 with borders left 2, right 4, top 3, bottom 5 and corners 10, 12, 14, 16.
    const TailRow rows[] = {
        {0, {40, 148}, {73, 148}, {40, 198}, {0, 0, 400, 150}, {41, 147}, {71, 147}, {40, 148}, {42, 148}},
        {1,
         {360, 148},
         {327, 148},
         {360, 196},
         {0, 0, 400, 150},
         {358, 147},
         {331, 147},
         {327, 148},
         {331, 153}},
        {2, {298, 20}, {298, 77}, {396, 20}, {0, 0, 300, 200}, {298, 22}, {298, 75}, {300, 20}, {380, 23}},
        {3,
         {298, 180},
         {298, 123},
         {396, 180},
         {0, 0, 300, 200},
         {298, 177},
         {298, 126},
         {300, 123},
         {380, 126}},
        {4, {101, 20}, {101, 77}, {2, 20}, {100, 0, 400, 200}, {101, 22}, {101, 75}, {1, 20}, {119, 23}},
        {5,
         {101, 180},
         {101, 123},
         {2, 180},
         {100, 0, 400, 200},
         {101, 177},
         {101, 126},
         {1, 123},
         {119, 128}},
        {6, {40, 51}, {73, 51}, {40, 2}, {0, 50, 400, 200}, {41, 52}, {71, 52}, {40, 0}, {42, 14}},
        {7, {360, 51}, {327, 51}, {360, 2}, {0, 50, 400, 200}, {358, 52}, {331, 52}, {327, 0}, {331, 14}},
    };
    const int border[4] = {2, 4, 3, 5};
    kv::TextCorners drawn;
    drawn.rounded = TRUE;
    // Entries 1 to 4 are top left, top right, bottom left and bottom right. The largest, 16, is
    // below a tenth of either side (40 and 20), so the radii do not move the start of a base here.
    drawn.radii[1] = 10;
    drawn.radii[2] = 12;
    drawn.radii[3] = 14;
    drawn.radii[4] = 16;
    const CRect client(0, 0, 400, 200);
    for (const TailRow& row : rows) {
        const TailSize tail = BubbleTailSize(row.shape, 400, 200);
        const BubbleTail g =
            BubbleTailGeometry(row.shape, client, border, drawn, tail, HandedTailValues(tail, border), false);
        const BubbleTail expected{row.baseStart, row.baseEnd, row.apex,  row.body,
                                  row.gapFrom,   row.gapTo,   row.outer, row.inner};
        EXPECT_EQ(g, expected) << "shape " << row.shape;
    }
}

// Shape 0 shows the difference from the window: its gap runs from 45 to 68, which is the base from
// 40 to 73 taken in at both ends by the bottom border of 5, where the window gives 41 to 71.
TEST(SpeechBubble, ThePreviewPlacesTheTailByTheBottomBorder) {
    struct Row {
        int shape;
        CPoint baseStart, apex, gapFrom, gapTo;
    } const rows[] = {
        {0, {40, 148}, {40, 198}, {45, 147}, {68, 147}}, {1, {360, 148}, {360, 196}, {355, 147}, {332, 147}},
        {2, {296, 20}, {394, 20}, {296, 80}, {296, 17}}, {3, {298, 180}, {396, 180}, {298, 175}, {298, 128}},
        {4, {102, 20}, {4, 20}, {102, 25}, {102, 72}},   {5, {102, 180}, {4, 180}, {102, 175}, {102, 128}},
        {6, {40, 52}, {40, 4}, {45, 53}, {68, 53}},      {7, {360, 52}, {360, 4}, {355, 53}, {332, 53}},
    };
    const int border[4] = {2, 4, 3, 5};
    kv::TextCorners drawn;
    drawn.radii[1] = 10;
    drawn.radii[2] = 12;
    drawn.radii[3] = 14;
    drawn.radii[4] = 16;
    for (const Row& row : rows) {
        const TailSize tail = BubbleTailSize(row.shape, 400, 200);
        const BubbleTail g = BubbleTailGeometry(row.shape, CRect(0, 0, 400, 200), border, drawn, tail,
                                                HandedTailValues(tail, border), true);
        EXPECT_EQ(g.baseStart, row.baseStart) << "shape " << row.shape;
        EXPECT_EQ(g.apex, row.apex) << "shape " << row.shape;
        EXPECT_EQ(g.gapFrom, row.gapFrom) << "shape " << row.shape;
        EXPECT_EQ(g.gapTo, row.gapTo) << "shape " << row.shape;
    }
}

TEST(SpeechBubble, InANarrowBoxTheTailStartsAtTheCornerRadius) {
    const int border[4] = {1, 1, 1, 1};
    // The rounded flag stays at its default of FALSE, yet the radius still moves the tail. The
    // geometry reads the radii directly, so unrounded corners need zero radii, as CornersForBox
    // gives them.
    kv::TextCorners drawn;
    drawn.radii[3] = 14; // bottom left, above a tenth of the width
    drawn.radii[2] = 9;  // top right, below a tenth of the height
    const TailSize tail = BubbleTailSize(0, 100, 300);
    const BubbleTail below = BubbleTailGeometry(0, CRect(0, 0, 100, 300), border, drawn, tail, {}, false);
    // The start is the larger of the corner radius and a tenth of the side: 14 against 100 / 10 =
    // 10 here, and 9 against 300 / 10 = 30 for the tail on the right.
    EXPECT_EQ(below.baseStart.x, 14);
    const TailSize side = BubbleTailSize(2, 100, 300);
    const BubbleTail right = BubbleTailGeometry(2, CRect(0, 0, 100, 300), border, drawn, side, {}, false);
    EXPECT_EQ(right.baseStart.y, 30);
}

// A 200 x 100 memory bitmap filled with white, so a pixel the painting never touches can be told
// from the bubble's colours.
struct BubbleCanvas {
    BubbleCanvas() {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, 200, 100);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 200, 100, RGB(255, 255, 255));
    }
    // Members are destroyed in reverse order, bitmap before dc, and GDI does not delete a bitmap
    // that is still selected into a device context. Putting the old one back first lets the bitmap
    // be freed.
    ~BubbleCanvas() { dc.SelectObject(old); }
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

TEST(SpeechBubble, APaintedBubbleFillsBodyAndTailAndOpensTheBorderUnderTheTail) {
    BubbleCanvas canvas;
    kv::TextboxFrame frame;
    frame.backgroundOn = TRUE;
    frame.backColour = RGB(255, 255, 0);
    frame.borderColour = RGB(0, 0, 255);
    frame.borderStyle = u"solid";
    std::fill(std::begin(frame.border), std::end(frame.border), 2);
    kv::TextCorners drawn;
    const TailSize tail = BubbleTailSize(0, 200, 100); // 25 long, 16 wide
    HandedTail handed;
    const BubbleTail g =
        PaintSpeechBubble(canvas.dc, CRect(0, 0, 200, 100), frame, drawn, 0, tail, false, &handed);
    EXPECT_EQ(handed.outerBase, 16);
    // The body ends at 100 - 25 = 75, so its 2 pixel bottom border fills rows 73 and 74, where the
    // probes below look for it.
    EXPECT_EQ(g.body, CRect(0, 0, 200, 75));
    EXPECT_EQ(canvas.dc.GetPixel(100, 40), RGB(255, 255, 0));   // inside the body
    EXPECT_EQ(canvas.dc.GetPixel(100, 0), RGB(0, 0, 255));      // the top border
    EXPECT_EQ(canvas.dc.GetPixel(100, 73), RGB(0, 0, 255));     // the bottom border away from the tail
    // The base starts at 200 / 10 = 20 and is 16 wide, so x = 26 lies in the opening. Border
    // colour here would cut the tail off from the body.
    EXPECT_EQ(canvas.dc.GetPixel(26, 73), RGB(255, 255, 0));    // the border opened under the tail
    EXPECT_EQ(canvas.dc.GetPixel(23, 82), RGB(255, 255, 0));    // inside the tail
    EXPECT_EQ(canvas.dc.GetPixel(100, 90), RGB(255, 255, 255)); // below the body, beside the tail
}

TEST(SpeechBubble, ABubbleWithoutABorderStyleGetsAOnePixelFrameInItsBackgroundColour) {
    BubbleCanvas canvas;
    kv::TextboxFrame frame;
    frame.backgroundOn = TRUE;
    frame.backColour = RGB(0, 200, 0);
    frame.borderColour = RGB(255, 0, 0);
    frame.border[3] = 4;
    // Shape 8 has no tail, so the body takes the whole box. The window call writes the new style,
    // widths and colour back into the frame it is given, and the bottom width of 4 is replaced
    // too.
    PaintSpeechBubble(canvas.dc, CRect(0, 0, 200, 100), frame, {}, 8, {}, false);
    EXPECT_EQ(frame.borderStyle, CString(u"solid"));
    for (int b : frame.border) {
        EXPECT_EQ(b, 1);
    }
    EXPECT_EQ(frame.borderColour, RGB(0, 200, 0));
    EXPECT_EQ(canvas.dc.GetPixel(100, 0), RGB(0, 200, 0));
    EXPECT_EQ(canvas.dc.GetPixel(0, 50), RGB(0, 200, 0));
    // The preview draws without changing the frame.
    kv::TextboxFrame preview;
    PaintSpeechBubble(canvas.dc, CRect(0, 0, 200, 100), preview, {}, 0, BubbleTailSize(0, 200, 100), true);
    EXPECT_EQ(preview.borderStyle, CString(u"none"));
}

} // namespace
