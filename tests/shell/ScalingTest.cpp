/*
 * Exercises the scaling of layout measures from the base page of 1008 by 680 to the current page
 * size, the fitting of a picture into a box, and the height of the top panel. ScopedPageSize sets
 * the page size that the functions read, so it must be alive while they are called. The expected
 * values depend on single-precision arithmetic and on truncation, not rounding, and they are
 * compared exactly.
 */
#include "shell/Scaling.h"
#include "ShellFixtures.h"
#include "shell/EditViewServices.h"

#include <gtest/gtest.h>

namespace {
using kvtest::ScopedPageSize;

// The numbers in the field names are the measures at the base size. A "plus" field is the sum of
// two measures truncated separately: at 800 by 600 that is 52 + 28 = 80, while 92 scaled at once
// would give 81.
struct ScaledConstants {
    int width, height;
    int x36, x40, y60, y32, y60plus32, y60plus40;
    CSize small, medium, large;
};

TEST(Scaling, ConstantsAtTheBaseAndAtOtherPageSizes) {
    const ScaledConstants cases[] = {
        {1008, 680, 36, 40, 60, 32, 92, 100, {300, 200}, {400, 266}, {500, 333}},
        // 0.7936508 and 0.88235295: each product is truncated on its own.
        {800, 600, 28, 31, 52, 28, 80, 87, {238, 176}, {317, 234}, {396, 293}},
        {1024, 768, 36, 40, 67, 36, 103, 112, {304, 225}, {406, 300}, {507, 376}},
        // Where single precision decides: 714/680 is 1.05 exactly, its float a little less, so
        // 60 and 200 scale to 62 and 209 (exact arithmetic gives 63 and 210); 700/1008 times 36
        // rounds back up to 25.
        {700, 714, 25, 27, 62, 33, 95, 104, {208, 209}, {277, 279}, {347, 349}},
    };
    for (const ScaledConstants& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        ScopedPageSize page(c.width, c.height);
        EXPECT_EQ(kv::ScaleX36(), c.x36);
        EXPECT_EQ(kv::ScaleX40(), c.x40);
        EXPECT_EQ(kv::ScaleY60(), c.y60);
        EXPECT_EQ(kv::ScaleY32(), c.y32);
        EXPECT_EQ(kv::ScaleY60Plus32(), c.y60plus32);
        EXPECT_EQ(kv::ScaleY60Plus40(), c.y60plus40);
        EXPECT_EQ(CSize(kv::GetScaledDefaultWidth(0), kv::GetScaledDefaultHeight(0)), c.small);
        EXPECT_EQ(CSize(kv::GetScaledDefaultWidth(1), kv::GetScaledDefaultHeight(1)), c.medium);
        EXPECT_EQ(CSize(kv::GetScaledDefaultWidth(2), kv::GetScaledDefaultHeight(2)), c.large);
        // An index outside 0 to 2 gives the medium size.
        EXPECT_EQ(CSize(kv::GetScaledDefaultWidth(7), kv::GetScaledDefaultHeight(-1)), c.medium);
    }
}

TEST(Scaling, ScalesAreSinglePrecisionRatios) {
    {
        ScopedPageSize page(1008, 680);
        EXPECT_EQ(kv::GetWidthScale(), 1.0f);
        EXPECT_EQ(kv::GetHeightScale(), 1.0f);
        EXPECT_EQ(kv::GetMaxScale(), 1.0f);
    }
    {
        ScopedPageSize page(800, 600);
        // Exact comparison is intended: a scale computed or kept in double precision would not
        // equal these float values.
        EXPECT_EQ(kv::GetWidthScale(), 0.7936508f);
        EXPECT_EQ(kv::GetHeightScale(), 0.88235295f);
        EXPECT_EQ(kv::GetMaxScale(), 0.88235295f);
    }
    {
        ScopedPageSize page(1024, 768);
        EXPECT_EQ(kv::GetMaxScale(), 1.1294118f);
    }
    {
        // Only the width is doubled, so here the width ratio is the larger one; in the blocks
        // before, the height ratio was at least as large.
        ScopedPageSize page(2016, 680);
        EXPECT_EQ(kv::GetMaxScale(), 2.0f);
    }
}

// The smaller of the two ratios decides: 800 by 300 in 400 by 300 has 0.5 and 1, giving 400 by
// 150. A picture that already fits keeps its size unless force is 1, when 200 by 100 grows by 2 to
// 400 by 200.
TEST(Scaling, ScaleSizeToFit) {
    struct Case {
        CSize box, image;
        BOOL force;
        BOOL result;
        CSize size;
        float scale;
    };
    const Case cases[] = {
        {{400, 300}, {200, 100}, FALSE, TRUE, {200, 100}, 1.0f},
        {{400, 300}, {200, 100}, TRUE, TRUE, {400, 200}, 2.0f},
        {{400, 300}, {800, 300}, FALSE, TRUE, {400, 150}, 0.5f},
        // Equal ratios take the height ratio; the size is truncated.
        {{300, 300}, {900, 900}, FALSE, TRUE, {300, 300}, 1.0f / 3.0f},
        {{400, 300}, {0, 10}, FALSE, FALSE, {0, 0}, 1.0f},
        {{0, 300}, {10, 10}, FALSE, FALSE, {0, 0}, 1.0f},
        {{400, -1}, {10, 10}, TRUE, FALSE, {0, 0}, 1.0f},
        // Only the value 1 forces.
        {{400, 300}, {200, 100}, 2, TRUE, {200, 100}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.image.cx << " x " << c.image.cy << " in " << c.box.cx << " x " << c.box.cy);
        // Impossible starting values show that both outputs are set even on failure, when a side
        // of zero or less gives 0 by 0 and a scale of 1.
        CSize size(-5, -5);
        float scale = -1.0f;
        EXPECT_EQ(kv::ScaleSizeToFit(c.box, c.image, size, scale, c.force), c.result);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(scale, c.scale);
    }
}

class FakeEditView : public kv::EditViewServices {
public:
    bool hasCourse = true;
    kv::CourseBarSpace bars;
    bool GetCourseBarSpace(kv::CourseBarSpace& out) override {
        // Fills in the bars whatever it returns, so the test can tell whether the caller heeds the
        // result.
        out = bars;
        return hasCourse;
    }
    bool GetProfileItems(std::vector<kv::ProfileItemText>&) override { return false; }
    bool GetCurrentScreen(int&, int&) override { return false; }
    void ExitCompositionView() override {}
};

TEST(Scaling, TopPanelHeightFollowsTheBarThatIsAtTheTop) {
    ScopedPageSize page(800, 600);
    // With no view registered the panel counts as present: 60 times 600/680 is 52.9, truncated to
    // 52.
    EXPECT_EQ(kv::GetTopPanelHeight(), 52);

    FakeEditView view;
    kv::SetEditViewServices(&view);
    struct Case {
        BOOL swap, removeNavigation, removeTop;
        int height;
    };
    // Without the swap the top bar decides, with it the navigation bar does. The height is 0 when
    // the deciding bar is removed, and the other flag has no effect.
    const Case cases[] = {
        {FALSE, FALSE, FALSE, 52}, {FALSE, FALSE, TRUE, 0}, {FALSE, TRUE, FALSE, 52},
        {TRUE, TRUE, FALSE, 0},    {TRUE, FALSE, TRUE, 52}, {TRUE, TRUE, TRUE, 0},
    };
    for (const Case& c : cases) {
        view.bars = {c.swap, c.removeNavigation, c.removeTop};
        EXPECT_EQ(kv::GetTopPanelHeight(), c.height) << c.swap << c.removeNavigation << c.removeTop;
    }
    // The bars still hold the last case, which gave 0. Without a course they are ignored and the
    // full height comes back.
    view.hasCourse = false;
    EXPECT_EQ(kv::GetTopPanelHeight(), 52);
    kv::SetEditViewServices(nullptr);
}
} // namespace
