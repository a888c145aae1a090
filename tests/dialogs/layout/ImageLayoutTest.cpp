#include "dialogs/layout/ImageLayout.h"

#include <gtest/gtest.h>

using namespace kv::dialogs;

TEST(ImageLayout, AspectKeptPicturesAreCentred) {
    struct Case {
        int w, h, cw, ch;
        CRect drawn;
    } cases[] = {
        {200, 100, 100, 100, {0, 25, 100, 75}}, // wider: full width, centred down
        {100, 200, 100, 100, {25, 0, 75, 100}}, // taller: full height, centred across
        {50, 50, 200, 100, {50, 0, 150, 100}},  // square counts as taller
        {300, 100, 90, 90, {0, 30, 90, 60}},    {0, 10, 100, 100, {0, 0, 0, 0}}, // no picture
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AspectFitRect(c.w, c.h, c.cw, c.ch), c.drawn) << c.w << "x" << c.h;
    }
    EXPECT_EQ(TileCount(30, 40, 100, 100), 4 * 3);
    EXPECT_EQ(TileCount(0, 40, 100, 100), 0);
}

TEST(ImageLayout, AspectTrackerCorners) {
    const CRect start(0, 0, 200, 100);
    AspectRule keep{true, 2.0, start};
    struct Case {
        int handle;
        CRect dragged;
        CRect result;
    } cases[] = {
        {2, {0, 0, 300, 120}, {0, 0, 300, 150}},           // bottom right: width kept, height follows
        {1, {0, -20, 300, 100}, {0, -50, 300, 100}},       // top right: bottom stays
        {3, {-100, 0, 200, 120}, {-100, 0, 200, 150}},     // bottom left: right and top stay
        {0, {-100, -20, 200, 100}, {-100, -50, 200, 100}}, // top left: past the window's corner, no mirror
        {2, {0, 0, 300, 150}, {0, 0, 300, 150}},           // already at the ratio
        {2, {0, 0, 101, 201}, {0, 0, 101, 51}},            // ceil(101 / 2)
    };
    for (const auto& c : cases) {
        CRect r = c.dragged;
        EXPECT_TRUE(AdjustAspectRect(keep, c.handle, r));
        EXPECT_EQ(r, c.result) << "handle " << c.handle;
    }
    CRect side(0, 0, 250, 100);
    EXPECT_FALSE(AdjustAspectRect(keep, 5, side)); // sides: the tracker's own adjustment
    EXPECT_FALSE(AdjustAspectRect(AspectRule{true, 0.0, start}, 2, side));

    AspectRule moveOnly{false, 2.0, start};
    CRect moved(40, 30, 400, 90);
    EXPECT_TRUE(AdjustAspectRect(moveOnly, 2, moved));
    EXPECT_EQ(moved, CRect(40, 30, 240, 130));
}
