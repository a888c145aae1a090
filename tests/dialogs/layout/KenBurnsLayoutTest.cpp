/*
 * Checks the arithmetic that places a picture in a view, keeps markers where a frame around them
 * stays on the picture, lays new markers out in rows, and works out a pan's duration and a
 * preview's scale. The area and frame that the first test obtains, 200 x 150 and 80 x 60, are the
 * inputs of the marker tests, so a change to the placement has to be carried over to them.
 */
#include "dialogs/layout/KenBurnsLayout.h"

#include <gtest/gtest.h>

using namespace kv::dialogs;

TEST(KenBurnsLayout, PictureIsFittedToTheViewAndCentredAtTheTop) {
    KenBurnsPicture p = PlaceKenBurnsPicture(CSize(400, 300), CSize(200, 200), CSize(200, 200), true, 0, 0);
    EXPECT_TRUE(p.scaled);
    EXPECT_EQ(p.displayed, CSize(200, 150));
    EXPECT_EQ(p.area, CRect(0, 0, 200, 150));
    EXPECT_EQ(DefaultKenBurnsFrame(p), CRect(10, 10, 90, 70)); // 80 x 60 at 10, 10

    KenBurnsPicture tall =
        PlaceKenBurnsPicture(CSize(100, 400), CSize(200, 200), CSize(200, 200), true, 0, 0);
    EXPECT_EQ(tall.displayed, CSize(50, 200));
    EXPECT_EQ(tall.area, CRect(75, 0, 125, 200));

    KenBurnsPicture small =
        PlaceKenBurnsPicture(CSize(100, 50), CSize(200, 200), CSize(200, 200), true, 5, 5);
    EXPECT_FALSE(small.scaled);
    EXPECT_EQ(small.area, CRect(45, -5, 145, 45)); // smaller: centred, then moved by the scroll offsets

    // Without fitting, a picture wider than the view is not centred: it starts at 0, and the
    // scroll offset of 30 moves it to -30.
    KenBurnsPicture unfitted =
        PlaceKenBurnsPicture(CSize(400, 300), CSize(200, 200), CSize(200, 200), false, 30, 0);
    EXPECT_EQ(unfitted.area, CRect(-30, 0, 370, 300));
}

// Half a frame, 40 x 30, must fit on each side, which gives limits of x 40 to 160 and y 30 to 120.
// A marker outside them is moved until its edge, not its centre, is on the limit: left = 40 on one
// side, right = 160 on the other.
TEST(KenBurnsLayout, MarkersStayWhereTheFrameFitsOnThePicture) {
    const CRect area(0, 0, 200, 150);
    const CRect frame(10, 10, 90, 70); // half 40 x 30
    struct Case {
        CRect marker, kept;
    } cases[] = {
        {{60, 40, 89, 87}, {60, 40, 89, 87}},     // centre (74, 63): inside
        {{0, 40, 29, 87}, {40, 40, 69, 87}},      // too far left
        {{180, 40, 209, 87}, {131, 40, 160, 87}}, // too far right
        {{60, 0, 89, 47}, {60, 30, 89, 77}},      // too high
        {{60, 120, 89, 167}, {60, 73, 89, 120}},  // too low
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClampMarkerRect(c.marker, frame, area), c.kept);
    }
    EXPECT_EQ(DefaultMarkerRect(11), CRect(429, 10, 458, 57));
}

TEST(KenBurnsLayout, NewMarkersAreLaidOutInRowsFromTheFrameCentre) {
    const CRect area(0, 0, 200, 150);
    const CRect frame(10, 10, 90, 70);
    std::vector<CRect> rects = LayoutNewMarkers(1, 4, frame, area);
    // The arguments 1 and 4 ask for the markers after the first, 4 - 1 = 3. The assertion stops
    // the test before a shorter vector could be indexed.
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0], CRect(69, 40, 98, 87));   // area left + 40 + 29 x 1, at y 10 + 30
    EXPECT_EQ(rects[1], CRect(113, 40, 142, 87)); // 44 to the right
    EXPECT_EQ(rects[2], CRect(40, 80, 69, 127));  // past 160: a new row 40 lower
}

TEST(KenBurnsLayout, PanDurationAndPreviewScale) {
    // The last argument counts once for each of the three and the middle one for the two gaps
    // between them: 3 * 2.0 + 2 * 1.5 = 9.
    EXPECT_FLOAT_EQ(PanDuration(3, 1.5f, 2.0f), 9.0f);
    EXPECT_FLOAT_EQ(PanDuration(1, 1.5f, 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(PanDuration(0, 1.5f, 2.0f), 2.0f); // a count of 0 counts as 1
    EXPECT_FLOAT_EQ(PreviewScale(CRect(0, 0, 400, 200), CSize(200, 100)), 0.5f);
    EXPECT_FLOAT_EQ(PreviewScale(CRect(0, 0, 100, 400), CSize(50, 200)), 0.5f);
    EXPECT_FLOAT_EQ(PreviewScale(CRect(10, 10, 10, 10), CSize(200, 100)), 1.0f); // empty: no division by 0
}
