/*
 * Checks which object kinds are drawn in three renders: the canvas, a page render and a print. The
 * page render takes a kind code, a background part code and two flags, one leaving out buttons and
 * one leaving out bars. Kind 39 is the background, the one kind tested with real part codes; the
 * others pass -1. The expected values sit in tables, so a new kind needs a row here that states
 * its answer for each render.
 */
#include "editor/RenderKinds.h"

#include <gtest/gtest.h>

namespace {
using kv::editor::DrawnInCanvasRender;
using kv::editor::DrawnInPageRender;
using kv::editor::DrawnInPrintRender;

TEST(RenderKinds, ButtonsLinksComposePicturesAndMagnifiersNeverRender) {
    const int never[] = {5, 15, 43, 48, 13, 14, 22, 17};
    for (int code : never) {
        EXPECT_FALSE(DrawnInCanvasRender(code)) << code;
        EXPECT_FALSE(DrawnInPageRender(code, -1, 0, 0)) << code;
        EXPECT_FALSE(DrawnInPrintRender(code)) << code;
    }
    // An unknown code must come out as not drawn, not fall through to a default that draws it.
    EXPECT_FALSE(DrawnInCanvasRender(25)) << "no kind has code 25";
}

// Either flag alone is enough to drop the plain-only kinds, so these kinds need no separate answer
// for the two flags.
TEST(RenderKinds, PageRenderLeavesPicturesAndMediaOutOfBackgroundRenders) {
    struct Case {
        int code;
        bool plain, withoutButtons, withoutBars, print;
    };
    const Case cases[] = {
        {3, true, true, true, true}, // question kinds always
        {29, true, true, true, true},
        {10, true, true, true, true}, // rectangles print as ellipses do
        {12, true, true, true, true},
        {11, true, true, true, true},
        {6, true, true, true, true},
        {41, true, true, true, true},
        {40, true, true, true, true},
        {45, true, true, true, true},
        {47, true, true, true, true},
        {7, true, false, false, true}, // pictures, second text boxes, media
                                       // and tables: plain only
        {38, true, false, false, true},
        {9, true, false, false, true},
        {16, true, false, false, true},
        {8, true, false, false, true},
        {23, true, false, false, true},
        {26, true, false, false, true},
        {21, true, false, false, true},
        {46, true, false, false, true},
        {37, true, false, false, true},
        {19, true, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(DrawnInCanvasRender(c.code)) << c.code;
        EXPECT_EQ(DrawnInPageRender(c.code, -1, 0, 0), c.plain) << c.code;
        EXPECT_EQ(DrawnInPageRender(c.code, -1, 1, 0), c.withoutButtons) << c.code;
        EXPECT_EQ(DrawnInPageRender(c.code, -1, 1, 1), c.withoutBars) << c.code;
        // The second flag alone must give the same answer as both flags together: leaving out the
        // bars also leaves out whatever the first flag would.
        EXPECT_EQ(DrawnInPageRender(c.code, -1, 0, 1), c.withoutBars) << c.code;
        EXPECT_EQ(DrawnInPrintRender(c.code), c.print) << c.code;
    }
}

TEST(RenderKinds, BackgroundPartsByPartCode) {
    struct Case {
        int part;
        bool plain, withoutButtons, withoutBars;
    };
    // The parts form three groups. The first goes with either flag, the second only with the bars
    // flag, and the third stays in all four combinations.
    const Case cases[] = {
        {0, true, false, false},  {8, true, false, false},  {32, true, false, false}, // buttons
        {13, true, false, false}, {14, true, false, false}, {17, true, false, false},
        {18, true, false, false}, {19, true, false, false}, {10, true, true, false},
        {11, true, true, false},  {16, true, true, false},                         // bars, name
        {12, true, true, true},   {15, true, true, true},   {9, true, true, true}, // picture, logo
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawnInPageRender(39, c.part, 0, 0), c.plain) << "part " << c.part;
        EXPECT_EQ(DrawnInPageRender(39, c.part, 1, 0), c.withoutButtons) << "part " << c.part;
        EXPECT_EQ(DrawnInPageRender(39, c.part, 1, 1), c.withoutBars) << "part " << c.part;
        EXPECT_EQ(DrawnInPageRender(39, c.part, 0, 1), c.withoutBars) << "part " << c.part;
    }
    EXPECT_TRUE(DrawnInCanvasRender(39));
    // The background is the kind that shows on the canvas but is left out of a print.
    EXPECT_FALSE(DrawnInPrintRender(39));
}
} // namespace
