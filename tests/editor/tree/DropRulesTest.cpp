/*
 * Checks what the user sees while dragging a course item over a target, and which move the release
 * makes. Three tests fill a DropTargetInfo by hand, so that a rule can be tried without a tree;
 * another builds a small course and lets DescribeTarget work out the same fields. TreeDropFeedback
 * and JudgeTreeDrop both take the dragged type and that target, and a null target means there is
 * no item under the pointer. The last test stands apart and checks where toolbar menus open.
 */
#include "editor/tree/DropRules.h"
#include "document/PageTypes.h"
#include "editor/tree/MenuPlacement.h"
#include "editor/tree/TreeFixture.h"

#include <gtest/gtest.h>

using namespace kv;
using namespace kv::editor;

namespace {
constexpr auto No = DropCursor::NoDrop;
constexpr auto In = DropCursor::Into;
constexpr auto Af = DropCursor::After;
// Unchanged leaves the cursor as it was, unlike NoDrop, but a release there moves nothing either.
constexpr auto Un = DropCursor::Unchanged;
constexpr auto Set = DropHighlight::Set;
constexpr auto Clr = DropHighlight::Clear;
constexpr auto Keep = DropHighlight::Keep;

struct Case {
    int dragged;
    int target;
    const char* targetId;
    bool inZone;
    DropCursor cursor;
    DropHighlight highlight;
};

// The flags for the place in the tree keep their defaults, so the table tests only type, outline
// id and zone. Siblings, the root item and the dragged branch are covered by the next test.
DropTargetInfo Target(const Case& k) {
    DropTargetInfo t;
    t.type = k.target;
    t.outlineId = k.targetId;
    t.inIntoZone = k.inZone;
    return t;
}
} // namespace

TEST(TreeDropRules, FeedbackByDraggedType) {
    // The outline id counts as well as the type: a folder goes after document 3 but not after
    // document P4_1, and a question in the into zone goes into container 2_1 but after document
    // P4_1.
    const Case cases[] = {
        // folders move after targets in the main part only
        {pt_folder, pt_document, "3", false, Af, Keep},
        {pt_folder, pt_container, "2_1", true, Af, Keep},
        {pt_folder, pt_document, "P4_1", false, No, Clr},
        {pt_folder, pt_glossary, "G1", false, No, Clr},
        // remediation after plain screens
        {pt_remediation, pt_question, "2_3", false, Af, Set},
        {pt_remediation, pt_activity, "2_3", true, Af, Set},
        {pt_remediation, pt_container, "2", false, No, Clr},
        // containers: into the into zone of anything but containers and remediation
        {pt_container, pt_folder, "2", true, In, Set},
        {pt_container, pt_document, "2_1", true, In, Set},
        {pt_container, pt_document, "2_1", false, No, Set},
        {pt_container, pt_container, "2_1", true, No, Clr},
        {pt_container, pt_remediation, "5", true, No, Clr},
        {pt_container, pt_popups_only, "P4", true, No, Clr},
        // plain screens, into zone
        {pt_document, pt_question, "3", true, No, Clr},
        {pt_document, pt_folder, "3", true, No, Clr},
        {pt_document, pt_asmt_folder, "3", true, No, Clr},
        {pt_document, pt_popups_only, "P4", true, In, Set},
        {pt_question, pt_popups_only, "P4", true, No, Clr},
        {pt_branching_question, pt_glossary, "G1", true, No, Clr},
        {pt_activity, pt_glossary, "G1", true, In, Set},
        {pt_question, pt_document, "P4_1", true, Af, Set},
        {pt_document, pt_document, "G1_1", true, In, Set},
        {pt_document, pt_document, "3", true, In, Set},
        {pt_question, pt_container, "2_1", true, In, Set},
        // plain screens, outside the into zone
        {pt_document, pt_document, "3", false, Af, Set},
        {pt_activity, pt_remediation, "5", false, Af, Set},
        {pt_document, pt_container, "2", false, No, Clr},
        {pt_document, pt_popups_only, "P4", false, No, Clr},
        // assessment folders
        {pt_asmt_folder, pt_document, "P4_1", false, Un, Keep},
        // kinds the table does not move
        {pt_asmt_container, pt_document, "3", false, Un, Keep},
        {pt_background, pt_document, "3", true, Un, Keep},
    };
    for (const Case& k : cases) {
        const DropTargetInfo t = Target(k);
        const DropFeedback f = TreeDropFeedback(k.dragged, &t);
        EXPECT_EQ(f.cursor, k.cursor)
            << k.dragged << " over " << k.target << " " << k.targetId << " zone " << k.inZone;
        EXPECT_EQ(f.highlight, k.highlight) << k.dragged << " over " << k.target << " " << k.targetId;
        EXPECT_FALSE(f.hideImage);
    }
}

TEST(TreeDropRules, RulesThatDependOnThePlaceOfTheItems) {
    DropTargetInfo t;
    t.type = pt_document;
    t.outlineId = u"3";
    // The popups and glossary folders never move; their picture is hidden.
    for (int folder : {pt_popups_only, pt_glossary}) {
        const DropFeedback f = TreeDropFeedback(folder, &t);
        EXPECT_EQ(f, (DropFeedback{No, Clr, true}));
    }
    // No item under the pointer, the dragged item itself, its own branch.
    EXPECT_EQ(TreeDropFeedback(pt_document, nullptr).cursor, No);
    // Apart from the flag this is a document over document 3, which the table accepts inside and
    // outside the zone, so the flag alone causes the refusal.
    DropTargetInfo self = t;
    self.isDragged = true;
    EXPECT_EQ(TreeDropFeedback(pt_document, &self), (DropFeedback{No, Clr, false}));
    DropTargetInfo child = t;
    child.insideDraggedBranch = true;
    child.inIntoZone = true;
    EXPECT_EQ(TreeDropFeedback(pt_folder, &child), (DropFeedback{No, Clr, false}));
    // A plain screen goes after the root item when that is a folder.
    DropTargetInfo root;
    root.type = pt_folder;
    root.outlineId = u"1";
    root.isRootItem = true;
    EXPECT_EQ(TreeDropFeedback(pt_document, &root).cursor, Af);
    // Only this flag changes between the two checks: folder 1 takes a plain screen for being the
    // root item, not for its type or id.
    root.isRootItem = false;
    EXPECT_EQ(TreeDropFeedback(pt_document, &root).cursor, No);
    // Assessment folders move among their siblings only.
    DropTargetInfo sibling = t;
    sibling.sameParentAsDragged = true;
    EXPECT_EQ(TreeDropFeedback(pt_asmt_folder, &sibling), (DropFeedback{Af, Set, false}));
    // Without the sibling flag only the cursor changes; the highlight is set even though the drop
    // is refused.
    EXPECT_EQ(TreeDropFeedback(pt_asmt_folder, &t), (DropFeedback{No, Set, false}));
}

TEST(TreeDropRules, TheReleaseIsJudgedByTheItemUnderTheReleasePoint) {
    struct Case {
        int dragged;
        int target;
        bool inZone;
        DropMove move;
        bool into;
    };
    // Single screens give Screen either way, and the into flag tells the two places apart. A
    // container dropped into a folder gives BranchToFolder, while a folder or remediation placed
    // after an item gives Branch.
    const Case cases[] = {
        {pt_document, pt_document, true, DropMove::Screen, true},
        {pt_question, pt_document, false, DropMove::Screen, false},
        {pt_container, pt_folder, true, DropMove::BranchToFolder, true},
        {pt_folder, pt_document, false, DropMove::Branch, false},
        {pt_remediation, pt_question, false, DropMove::Branch, false},
        // The cursor may still show "into" from the item passed before; the rule at the release
        // refuses a document onto a question's into zone.
        {pt_document, pt_question, true, DropMove::None, false},
        // Where the rule leaves the cursor unchanged nothing moves.
        {pt_asmt_container, pt_document, false, DropMove::None, false},
    };
    for (const Case& k : cases) {
        DropTargetInfo t;
        t.type = k.target;
        t.outlineId = u"3";
        t.inIntoZone = k.inZone;
        const DropDecision d = JudgeTreeDrop(k.dragged, &t);
        EXPECT_EQ(d.move, k.move) << k.dragged << " on " << k.target;
        EXPECT_EQ(d.into, k.into) << k.dragged << " on " << k.target;
    }
    EXPECT_EQ(JudgeTreeDrop(pt_document, nullptr).move, DropMove::None);
}

TEST(TreeDropRules, DescribedTargetsAndTheThumbnailDropTest) {
    kvtest::TreeCourse c;
    // f holds t, which holds d, and e is the second top-level item. The last argument is the name
    // that Item looks up.
    c.Add("1", pt_folder, kvtest::TreeCourse::List::Main, "f");
    c.Add("1_1", pt_container, kvtest::TreeCourse::List::Main, "t");
    c.Add("1_1_1", pt_document, kvtest::TreeCourse::List::Main, "d");
    c.Add("2", pt_document, kvtest::TreeCourse::List::Main, "e");
    c.Fill();
    // d lies two levels below f, so the branch flag covers deeper descendants and not just
    // children.
    const DropTargetInfo inside = DescribeTarget(c.tree, c.Item("f"), c.Item("d"), true);
    EXPECT_TRUE(inside.insideDraggedBranch);
    EXPECT_EQ(JudgeTreeDrop(pt_folder, &inside).move, DropMove::None); // a folder onto its own child
    const DropTargetInfo sibling = DescribeTarget(c.tree, c.Item("e"), c.Item("f"), false);
    EXPECT_TRUE(sibling.sameParentAsDragged);
    EXPECT_TRUE(sibling.isRootItem);
    EXPECT_FALSE(sibling.insideDraggedBranch);

    // The dragged screen comes first. A folder onto its own descendant, a document onto a folder,
    // a screen onto itself and a null target are refused; a document onto another document is
    // allowed.
    EXPECT_FALSE(ThumbDropAllowed(c.tree, c.Item("f")->screen, c.Item("d")->screen));
    EXPECT_FALSE(ThumbDropAllowed(c.tree, c.Item("d")->screen, c.Item("f")->screen));
    EXPECT_FALSE(ThumbDropAllowed(c.tree, c.Item("e")->screen, c.Item("e")->screen));
    EXPECT_FALSE(ThumbDropAllowed(c.tree, c.Item("e")->screen, nullptr));
    EXPECT_TRUE(ThumbDropAllowed(c.tree, c.Item("e")->screen, c.Item("d")->screen));
}

TEST(EditToolbarMenus, OpenUnderTheButtonOrAboveABottomToolbar) {
    const CRect toolbar(100, 600, 700, 630);
    struct Case {
        UINT menu;
        bool bottom;
        int items;
        CPoint origin;
    };
    // x is the toolbar's left edge plus 24 for each button before this one, plus 5. Opening
    // downwards, y is the toolbar's bottom edge whatever the number of items. Above a bottom
    // toolbar, y is its top minus 19 for each item, and menus 195 and 439 sit 5 lower: 195 with 11
    // items gives 600 - 209 + 5 = 396, while 477 with 3 gives 600 - 57 = 543.
    const Case cases[] = {
        {190, false, 2, CPoint(100 + 1 * 24 + 5, 630)},
        {190, true, 2, CPoint(129, 600 - 2 * 19)},
        {195, true, 11, CPoint(129, 600 - 11 * 19 + 5)},
        {439, true, 7, CPoint(100 + 2 * 24 + 5, 600 - 7 * 19 + 5)},
        {308, false, 13, CPoint(100 + 4 * 24 + 5, 630)},
        {477, true, 3, CPoint(100 + 6 * 24 + 5, 600 - 3 * 19)},
    };
    for (const Case& k : cases) {
        const DropDownMenu* menu = FindDropDownMenu(k.menu);
        ASSERT_NE(menu, nullptr) << k.menu;
        EXPECT_EQ(DropDownMenuOrigin(*menu, toolbar, 24, k.bottom, k.items, 19), k.origin) << k.menu;
    }
    // An id without a menu gives null, so the loop asserts the pointer before it is dereferenced.
    EXPECT_EQ(FindDropDownMenu(191), nullptr);
}
