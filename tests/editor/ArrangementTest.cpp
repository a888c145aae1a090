/*
 * Checks the arithmetic and lookup rules behind centring, pasting and the canvas menu by calling
 * plain functions on plain values, with no window, document or renderer set up. Larger sets of
 * cases sit in local tables, and a loop compares the results row by row. The menu tests fill a
 * CanvasMenuState, pass it to CanvasMenuChangesFor and look at the removal flags or greyed ids
 * that come back. The tests share no state, so they can run alone and in any order.
 */
#include "editor/Arrangement.h"
#include "editor/CanvasMenuRules.h"
#include "editor/PasteRules.h"
#include "objects/ComponentTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
using namespace kv::editor;

// Page and object are halved separately, each rounding down, before the subtraction. A height of
// 101 on a page of 680 gives 340 - 50 = 290, where halving the difference would give 289. The
// bottom follows as 290 + 101 = 391, so an odd size loses no pixel.
TEST(Arrangement, CentringKeepsTheSizeAndHalvesByIntegers) {
    EXPECT_EQ(CentreVertically(CRect(10, 20, 110, 121), 680), CRect(10, 290, 110, 391));
    EXPECT_EQ(CentreHorizontally(CRect(10, 20, 111, 120), 1008), CRect(454, 20, 555, 120));
    EXPECT_EQ(CentreVertically(CRect(0, 0, 5, 680), 680), CRect(0, 0, 5, 680));
}

// The ends keep their distance d: the upper one goes to 340 - d / 2 and the other lands d below
// it. For 500 and 100, d is 400, which gives 140 and 540. The first two rows swap which argument
// is lower, because mixing them up would mirror the slope.
TEST(Arrangement, ALineCentresWithItsLowerPointStayingLower) {
    struct Case {
        POINT a, b;
        POINT centredA, centredB;
    };
    const Case cases[] = {
        {{100, 500}, {300, 100}, {100, 540}, {300, 140}},
        {{100, 100}, {300, 500}, {100, 140}, {300, 540}},
        {{100, 201}, {300, 200}, {100, 341}, {300, 340}}, // d = 1
        {{0, 50}, {10, 50}, {0, 340}, {10, 340}},         // horizontal line
    };
    for (const Case& c : cases) {
        POINT a = c.a;
        POINT b = c.b;
        CentreLineVertically(a, b, 680);
        EXPECT_EQ(CPoint(a), CPoint(c.centredA));
        EXPECT_EQ(CPoint(b), CPoint(c.centredB));
    }
    // The span of 200 starts at 504 - 100 = 404 and ends at 604.
    POINT a{100, 0};
    POINT b{300, 0};
    CentreLineHorizontally(a, b, 1008);
    EXPECT_EQ(a.x, 404);
    EXPECT_EQ(b.x, 604);
}

TEST(PasteRules, EachKindIsPastedByItsRule) {
    struct Case {
        int type;
        PasteRule rule;
    };
    const Case cases[] = {
        {kv::kTextbox, PasteRule::TextFile},
        {kv::kTopicLabel, PasteRule::TextFile},
        {kv::kTextbox2, PasteRule::TextFile},
        {kv::kTable, PasteRule::CellFiles},
        {kv::kRectangle, PasteRule::Clone},
        {kv::kLine, PasteRule::Clone},
        {kv::kPDF, PasteRule::Clone},
        {kv::kCrossword, PasteRule::CloneOwnPlace},
        {kv::kMemory, PasteRule::CloneOwnPlace},
        {kv::kMultipleChoice, PasteRule::Question},
        {kv::kMCBranching, PasteRule::Question},
        {kv::kLikert, PasteRule::Question},
        {kv::kTrueFalse, PasteRule::NotPasted},
        {kv::kButton, PasteRule::NotPasted},
        {kv::kMagnifier, PasteRule::NotPasted},
        {kv::kLink, PasteRule::NotPasted},
        {kv::kBackgroundImage, PasteRule::NotPasted},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PasteRuleOf(c.type), c.rule) << c.type;
    }
    // Objects pasted to their own place or as a question take no offset, so PasteShift matters
    // just for the other pasted kinds.
    EXPECT_TRUE(PastesShifted(PasteRule::Clone));
    EXPECT_TRUE(PastesShifted(PasteRule::TextFile));
    EXPECT_TRUE(PastesShifted(PasteRule::CellFiles));
    EXPECT_FALSE(PastesShifted(PasteRule::CloneOwnPlace));
    EXPECT_FALSE(PastesShifted(PasteRule::Question));
}

TEST(PasteRules, APasteGoesBesideTheCopiedObjectsAndStaysOnThePage) {
    const CSize page(1008, 680);
    struct Case {
        const char* what;
        CRect copied;
        std::vector<CRect> taken;
        CSize shift;
    };
    // The offset grows in steps of 10 until no taken rectangle equals the shifted one: with copies
    // at 10 and 20 already there, the result is 30. Equality is exact, so a rectangle one pixel
    // off at x = 111 does not block x = 110. Each axis is also held to the page, which is why an
    // object ending at x = 1008 moves down but not right. In the corner both axes are held, and
    // the paste may then cover the original.
    const Case cases[] = {
        {"beside the original", CRect(100, 100, 200, 150), {CRect(100, 100, 200, 150)}, CSize(10, 10)},
        {"past an earlier paste",
         CRect(100, 100, 200, 150),
         {CRect(100, 100, 200, 150), CRect(110, 110, 210, 160), CRect(120, 120, 220, 170)},
         CSize(30, 30)},
        {"a paste of the same size elsewhere is no obstacle",
         CRect(100, 100, 200, 150),
         {CRect(0, 0, 100, 50), CRect(111, 110, 211, 160)},
         CSize(10, 10)},
        {"at the right edge: down only", CRect(908, 100, 1008, 150), {}, CSize(0, 10)},
        {"at the bottom edge: right only", CRect(100, 630, 200, 680), {}, CSize(10, 0)},
        {"wider than the page: its left side on the page", CRect(-5, 10, 2000, 60), {}, CSize(5, 10)},
        {"in the full corner it stays",
         CRect(908, 580, 1008, 680),
         {CRect(908, 580, 1008, 680)},
         CSize(0, 0)},
        {"an inverted rectangle as its normal form", CRect(200, 150, 100, 100), {}, CSize(10, 10)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PasteShift(c.copied, page, c.taken), c.shift) << c.what;
    }
}

// The first rectangle is a horizontal line drawn from right to left: it must be normalised to
// 10..50 and still count although its height is 0. The usual Windows union skips empty rectangles
// and would lose it, leaving 20..30 as the width.
TEST(PasteRules, TheBoundsOfAGroupHoldLinesWithoutHeight) {
    EXPECT_EQ(BoundsOf({}), CRect());
    EXPECT_EQ(BoundsOf({CRect(50, 40, 10, 40), CRect(20, 60, 30, 90)}), CRect(10, 40, 50, 90));
}

// Two conditions must hold together: the screen type is 2, 3 or 12, and the second argument is 0.
// With 1 there, even those three types refuse the question.
TEST(PasteRules, AQuestionNeedsAnEmptyContentOrQuestionScreen) {
    for (int type = 0; type <= 12; ++type) {
        const bool takes = type == 2 || type == 3 || type == 12;
        EXPECT_EQ(TakesPastedQuestion(type, 0), takes) << type;
        EXPECT_FALSE(TakesPastedQuestion(type, 1)) << type;
    }
    EXPECT_EQ(ScreenTypeForPastedQuestion(kv::kMCBranching), 12);
    EXPECT_EQ(ScreenTypeForPastedQuestion(kv::kMultipleChoice), 3);
}

// Looks in the greyed list alone; items taken out of the menu are reported by the remove flags
// instead.
bool Greys(const CanvasMenuChanges& c, UINT id) {
    return std::find(c.greyed.begin(), c.greyed.end(), id) != c.greyed.end();
}

TEST(CanvasMenuRules, CentreAndAlignFollowTheSelection) {
    struct Case {
        bool selected;
        int group;
        bool removeCentre, removeAlign;
    };
    // A group of one behaves like a single selection, so aligning needs at least two objects and
    // centring needs exactly one.
    const Case cases[] = {
        {true, 0, false, true},  // one object: centre only
        {false, 2, true, false}, // a group of two: align only
        {false, 1, false, true}, // a group of one: centre only
        {false, 0, true, true},  // nothing
    };
    for (const Case& c : cases) {
        CanvasMenuState s;
        s.anySelected = c.selected;
        // The type is -1 when nothing is selected, so that no real object kind is implied.
        s.selectedType = c.selected ? kv::kRectangle : -1;
        s.groupCount = c.group;
        const CanvasMenuChanges changes = CanvasMenuChangesFor(s);
        EXPECT_EQ(changes.removeCentre, c.removeCentre);
        EXPECT_EQ(changes.removeAlign, c.removeAlign);
    }
}

TEST(CanvasMenuRules, ItemsAreGreyedByTheStateTheyNeed) {
    CanvasMenuState s;
    s.clipboardCount = 1;
    s.hasCurrentScreen = true;
    s.screenType = 2;
    s.deviceName = u"IPad/tablet - landscape";
    s.hasBranchingOrRemediation = true;
    CanvasMenuChanges c = CanvasMenuChangesFor(s);
    EXPECT_FALSE(Greys(c, ID_CUT_OBJECTS)); // nothing selected but a clipboard: Cut and Copy stay
    EXPECT_FALSE(Greys(c, ID_PASTE_OBJECTS));
    EXPECT_TRUE(Greys(c, ID_PASTE_CLIPBOARD));
    EXPECT_TRUE(Greys(c, ID_MEDIA_FLASH));
    EXPECT_FALSE(Greys(c, ID_ADD_TABLE));
    EXPECT_FALSE(Greys(c, ID_BRANCHING_SETUP));

    // The same state object is reused, so fields not set again, such as hasCurrentScreen, keep
    // their values from the first half. The inputs changed here turn most of the earlier answers
    // round.
    s.clipboardCount = 0;
    s.anySelected = true;
    s.selectedType = kv::kTopicLabel;
    s.screenType = 3;
    s.systemClipboardHasPicture = true;
    s.deviceName = u"Regular";
    s.hasBranchingOrRemediation = false;
    s.importLocked = true;
    c = CanvasMenuChangesFor(s);
    EXPECT_TRUE(Greys(c, ID_CUT_OBJECTS));
    EXPECT_TRUE(Greys(c, ID_PASTE_OBJECTS));
    EXPECT_FALSE(Greys(c, ID_PASTE_CLIPBOARD));
    EXPECT_TRUE(Greys(c, ID_ADD_TABLE));
    EXPECT_FALSE(Greys(c, ID_MEDIA_FLASH));
    EXPECT_TRUE(Greys(c, ID_BRANCHING_SETUP));
    EXPECT_TRUE(Greys(c, ID_IMPORT_DOCUMENT));

    // A default state has no current screen: items that act on a screen are greyed, while adding a
    // screen must stay possible.
    CanvasMenuState none;
    none.hasBranchingOrRemediation = true;
    c = CanvasMenuChangesFor(none);
    EXPECT_TRUE(Greys(c, ID_CAPTURE_SCREENSHOT));
    EXPECT_TRUE(Greys(c, ID_ADD_SPEECH_BUBBLE));
    EXPECT_FALSE(Greys(c, ID_ADD_SCREEN));
}

TEST(CanvasMenuRules, AlignCommandsMapToTheTrackerModes) {
    EXPECT_EQ(AlignModeOf(ID_ALIGN_LEFTS), 0);
    EXPECT_EQ(AlignModeOf(ID_ALIGN_CENTERS), 1);
    EXPECT_EQ(AlignModeOf(ID_ALIGN_RIGHTS), 2);
    EXPECT_EQ(AlignModeOf(ID_ALIGN_TOPS), 3);
    EXPECT_EQ(AlignModeOf(ID_ALIGN_MIDDLES), 4);
    EXPECT_EQ(AlignModeOf(ID_ALIGN_BOTTOMS), 5);
    // -1 marks a command that is not an alignment, since 0 is already the mode for left edges.
    EXPECT_EQ(AlignModeOf(ID_CENTER_BOTH), -1);
}
} // namespace

namespace {
// An id may map to itself, as 32855 does, or to a different one. 0 means that the edit view has no
// command for the item, so callers must test for it before forwarding.
TEST(CanvasMenuRules, InsertionItemsReachTheEditViewsOwnCommands) {
    using kv::editor::EditViewCommandOf;
    EXPECT_EQ(EditViewCommandOf(32855), 32855u); // Add new screen...
    EXPECT_EQ(EditViewCommandOf(32859), 32793u); // Multiple choice
    EXPECT_EQ(EditViewCommandOf(32974), 32949u); // Audio
    EXPECT_EQ(EditViewCommandOf(33022), 33019u); // Flash Video
    EXPECT_EQ(EditViewCommandOf(33345), 33348u); // Slideshow
    EXPECT_EQ(EditViewCommandOf(kv::editor::ID_CUT_OBJECTS), 0u);
}
} // namespace
