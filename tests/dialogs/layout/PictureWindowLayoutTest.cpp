#include "dialogs/layout/PictureWindowLayout.h"

#include <gtest/gtest.h>

using namespace kv::dialogs;

TEST(PictureWindowLayout, PictureIsCentredWhenNarrower) {
    const CRect client(0, 0, 400, 300);
    EXPECT_EQ(PlacePicture(CSize(300, 200), client), CRect(50, 0, 350, 200));
    EXPECT_EQ(PlacePicture(CSize(600, 200), client), CRect(0, 0, 600, 200));
    EXPECT_EQ(PlacePicture(CSize(301, 10), client), CRect(50, 0, 350, 10)); // halves rounded toward zero
}

TEST(PictureWindowLayout, ScrollBarsFollowThePicture) {
    struct Case {
        CSize picture;
        bool h, v;
    } cases[] = {
        {{300, 200}, false, false},
        {{402, 302}, false, false}, // within the 2-pixel slack
        {{600, 200}, true, false},
        {{600, 286}, true, true}, // taller than the height left above the horizontal bar + 2
        {{600, 285}, true, false},
        {{390, 500}, true, true}, // the vertical bar leaves 385 across
        {{387, 500}, false, true},
    };
    for (const auto& c : cases) {
        ScrollBarsNeeded need = NeedScrollBars(c.picture, 400, 300, 15, 17);
        EXPECT_EQ(need.horizontal, c.h) << c.picture.cx << "x" << c.picture.cy;
        EXPECT_EQ(need.vertical, c.v) << c.picture.cx << "x" << c.picture.cy;
    }
}

TEST(PictureWindowLayout, BoxesAreKeptOnThePicture) {
    const CRect picture(50, 0, 350, 200);
    struct Case {
        CRect box;
        int sx, sy;
        CRect kept;
        bool moved;
    } cases[] = {
        {{60, 10, 140, 90}, 0, 0, {60, 10, 140, 90}, false},
        {{300, 150, 380, 230}, 0, 0, {270, 120, 350, 200}, true}, // dragged off the bottom right
        {{0, -20, 400, 300}, 0, 0, {50, 0, 350, 200}, true},      // larger than the picture: cut
        {{20, 10, 100, 90}, 0, 0, {50, 10, 130, 90}, true},       // left of the picture
        {{54, 10, 134, 90}, 6, 0, {54, 10, 134, 90}, false},      // scrolled: still on the picture
        {{30, 10, 110, 90}, 30, 0, {30, 10, 110, 90}, false},     // scrolled left of the view, kept in place
    };
    for (const auto& c : cases) {
        CRect box = c.box;
        EXPECT_EQ(KeepBoxOnPicture(box, picture, c.sx, c.sy), c.moved);
        EXPECT_EQ(box, c.kept);
    }
}

TEST(PictureWindowLayout, ScrollRequests) {
    // SB_LINEUP 0, LINEDOWN 1, PAGEUP 2, PAGEDOWN 3, THUMBPOSITION 4, THUMBTRACK 5, TOP 6, BOTTOM 7, END 8
    struct Case {
        UINT code;
        int pos, expected;
    } cases[] = {
        {0, 4, 0},     {0, 20, 14}, {1, 0, 6},  {1, 596, 599}, {2, 100, 0}, {2, 500, 100}, {3, 100, 500},
        {3, 300, 599}, {4, 9, 77},  {5, 9, 77}, {6, 300, 0},   {7, 3, 599}, {8, 42, 42},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextScrollPosition(c.code, c.pos, 400, 600, 77), c.expected) << c.code << " from " << c.pos;
    }
}

TEST(PictureWindowLayout, FittedSizes) {
    EXPECT_EQ(FittedWidth(CSize(800, 600), CSize(400, 400), true), 400);
    EXPECT_EQ(FittedHeight(CSize(800, 600), CSize(400, 400), true), 300);
    EXPECT_EQ(FittedWidth(CSize(800, 600), CSize(400, 400), false), 800);
    EXPECT_EQ(FittedHeight(CSize(300, 200), CSize(400, 400), true), 200);
    EXPECT_EQ(FittedWidth(CSize(0, 0), CSize(400, 300), true), 400); // no picture: the available size
    EXPECT_EQ(FittedHeight(CSize(300, 900), CSize(400, 300), true), 300);
    EXPECT_EQ(FittedWidth(CSize(300, 900), CSize(400, 300), true), 100);
}
