// The content-library rules: subtree ticking, the depths a save gives, the depth stack of an
// insert and the provisional ids that place inserted items.
#include "dialogs/courserules/LibraryPlacement.h"

#include <gtest/gtest.h>

using namespace kv::editor;

TEST(LibraryPlacementTest, ATickedRowTicksItsSubtreeOnly) {
    struct Case {
        std::vector<int> depths;
        std::vector<bool> ticked;
        int start;
        std::vector<bool> expected;
    } cases[] = {
        // A folder ticks its deeper rows up to the next row of its depth.
        {{0, 1, 2, 1, 0, 1},
         {true, false, false, false, false, false},
         0,
         {true, true, true, true, false, false}},
        // A ticked child ticks only its own subtree; unticked rows never untick.
        {{0, 1, 2, 1, 0}, {false, true, false, true, false}, 0, {false, true, true, true, false}},
        // The walk can begin at a row: rows above it stay as they are.
        {{0, 1, 0, 1}, {true, false, true, false}, 2, {true, false, true, true}},
    };
    for (Case& c : cases) {
        TickSubtrees(c.depths, c.ticked, c.start);
        EXPECT_EQ(c.ticked, c.expected);
    }
}

TEST(LibraryPlacementTest, SavedDepthsStartAgainAtZeroAfterAGap) {
    EXPECT_EQ(SavedDepths({0, 1, 1, 0, 2}, {true, true, true, false, true}), (std::vector<int>{0, 1, 1, 0}));
    EXPECT_EQ(SavedDepths({1, 2, 2}, {false, true, true}), (std::vector<int>{0, 2}));
}

TEST(LibraryPlacementTest, StoredIdsMoveUnderTheReference) {
    struct Case {
        const char16_t* stored;
        const char16_t* ref;
        const char16_t* expected;
    } cases[] = {
        {u"1_1", u"3", u"3_1"},
        {u"1_2", u"3_1", u"3_2"},
        {u"4_2_7", u"2", u"2_2_7"},
        {u"3_4", u"2_1", u"2_4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoveStoredIdUnder(c.stored, c.ref), CString(c.expected)) << CString(c.stored).ToUtf8();
    }
}

TEST(LibraryPlacementTest, TheDepthStackGoesBackToTheLastItemOfTheLevel) {
    LibraryDepthStack stack;
    int base = -1;
    CString ref = u"7";
    stack.Enter(1, base, ref); // the first item sets the base depth
    EXPECT_EQ(base, 1);
    stack.SetLastId(u"8");
    stack.Enter(2, base, ref);
    stack.SetLastId(u"8_1");
    stack.Enter(3, base, ref);
    stack.SetLastId(u"8_1_1");
    ref = u"8_1_1";
    stack.Enter(2, base, ref); // back one level: the reference is the last item of depth 2
    EXPECT_EQ(ref, u"8_1");
    stack.SetLastId(u"8_2");
    stack.Enter(1, base, ref);
    EXPECT_EQ(ref, u"8");
    EXPECT_EQ(base, 1);
    ref = u"x";
    stack.Enter(1, base, ref); // the same depth keeps the reference
    EXPECT_EQ(ref, u"x");
}
