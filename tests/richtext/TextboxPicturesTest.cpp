/*
 * Checks the percentage at which a picture goes into a text box, for pictures below and above the
 * default size.
 */
#include "richtext/core/TextboxPictures.h"

#include <gtest/gtest.h>

namespace {
using kv::richtext::TextboxPictureScale;

TEST(TextboxPictures, APictureLargerThanTheDefaultSizeIsScaledDown) {
    struct Case {
        CSize picture, defaults;
        // Fractions are dropped: 266 * 100 / 1000 is 26.6 and gives 26. An empty picture gives
        // 100.
        int scale;
    } const cases[] = {
        {{100, 80}, {400, 266}, 100}, // smaller: at 100 per cent
        {{800, 100}, {400, 266}, 50},   {{300, 1000}, {400, 266}, 26},
        {{1200, 2000}, {400, 266}, 33}, // the width decides first
        {{0, 0}, {400, 266}, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextboxPictureScale(c.picture, c.defaults), c.scale) << c.picture.cx << "x" << c.picture.cy;
    }
}
} // namespace
