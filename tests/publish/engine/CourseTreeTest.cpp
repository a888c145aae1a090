/*
 * Builds small courses in memory and checks how the course tree nests, numbers and labels their
 * screens. The tests add screens to a FixtureCourse, call FillTree to arrange them by outline key,
 * and then run NumberScreens, AssignScreenIds or CPublish on the result. CPublish is handed the
 * address of the tree, so it sees what a later FillTree changes.
 */
#include "document/CourseTree.h"
#include "document/PageTypes.h"
#include "document/TestKinds.h"
#include "objects/ComponentTypes.h"
#include "publish/engine/Publish.h"
#include "publish/fixture/FixtureCourse.h"

#include <gtest/gtest.h>

using kvtest::FixtureCourse;

namespace {
// A main menu is a folder with the flag set; the type alone does not make one.
CMetaMPage* MainMenu(FixtureCourse& c, const char* key) {
    CMetaMPage* m = c.Add(key, kv::pt_folder, FixtureCourse::List::Main, "Menu");
    m->MainMenu = 1;
    return m;
}

std::vector<std::string> PublishIds(const kv::CourseTree& tree) {
    std::vector<std::string> ids;
    for (auto* item : tree.AllItems()) {
        ids.push_back(item->screen->GetName().ToUtf8() + "=" + item->screen->GetPublishId().ToUtf8());
    }
    return ids;
}
} // namespace

TEST(CourseTree, NextOutlineIdTable) {
    // The part after the last underscore counts up as a number, so G1_9 gives G1_10, and what
    // stands before it is kept. A last part that is no number, as in P5 or 2_x, starts again at 1.
    const std::pair<const char*, const char*> cases[] = {
        {"", "1"},        {"7", "8"},        {"1_2", "1_3"}, {"P5", "1"},
        {"G1_2", "G1_3"}, {"G1_9", "G1_10"}, {"2_x", "2_1"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(kv::NextOutlineId(in).ToUtf8(), out) << in;
    }
}

TEST(CourseTree, FillNestsByOutlinePrefixAndNumbersTheTree) {
    FixtureCourse c;
    c.Add("1");
    c.Add("2", kv::pt_container);
    c.Add("2_1");
    c.Add("2_2");
    c.Add("3");
    c.Add("1000", kv::pt_popups_only, FixtureCourse::List::Popups);
    c.Add("1000_1", 2, FixtureCourse::List::Popups);
    c.Add("1000_2", 2, FixtureCourse::List::Popups);
    c.Add("9000", kv::pt_glossary, FixtureCourse::List::Glossary);
    c.Add("9000_1", 2, FixtureCourse::List::Glossary);
    c.FillTree();
    // The roots are 1, 2, 3, 1000 and 9000; the other five screens hang below them.
    ASSERT_EQ(c.tree.Roots().size(), 5u);
    EXPECT_EQ(c.tree.Roots()[1]->children.size(), 2u);
    EXPECT_EQ(c.tree.GetCount(), 10);

    kv::NumberScreens(c.tree, c.doc);
    std::vector<std::string> keys;
    for (auto* item : c.tree.AllItems()) {
        keys.push_back(item->screen->GetOutlineKey().ToUtf8());
    }
    // The popup root goes on from the main list, so 1000 becomes P4 after 3, while the glossary
    // starts at G1. Children take over the new key of their parent.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"1", "2", "2_1", "2_2", "3", "P4", "P4_1", "P4_2", "G1", "G1_1"}));
}

TEST(CourseTree, AssignScreenIdsWorkedExample) {
    FixtureCourse c;
    c.Add("1", 2, FixtureCourse::List::Main, "T");
    CMetaMPage* m = MainMenu(c, "2");
    m->SetName(u"M");
    c.Add("2_1", kv::pt_container, FixtureCourse::List::Main, "C1");
    c.Add("2_1_1", 2, FixtureCourse::List::Main, "S11");
    c.Add("2_1_2", 2, FixtureCourse::List::Main, "S12");
    c.Add("2_2", kv::pt_container, FixtureCourse::List::Main, "C2");
    c.Add("2_2_1", 2, FixtureCourse::List::Main, "S21");
    c.Add("2_2_2", 2, FixtureCourse::List::Main, "S22");
    c.Add("P3", kv::pt_popups_only, FixtureCourse::List::Popups, "P");
    c.Add("P3_1", 2, FixtureCourse::List::Popups, "P1");
    c.Add("P3_2", 2, FixtureCourse::List::Popups, "P2");
    c.Add("G1", kv::pt_glossary, FixtureCourse::List::Glossary, "G");
    c.Add("G1_1", 2, FixtureCourse::List::Glossary, "G1");
    c.FillTree();

    CPublish engine(&c.doc, u"/unused", u"c", &c.tree);
    ASSERT_TRUE(engine.WalkCourseTree());
    kv::AssignScreenIds(c.tree, c.doc, FALSE);
    // The first number is 0 up to the main menu, then 1 and 2 for its children with all below
    // them, 1000 for popups and 9000 for the glossary. The second runs from 0 to 4, restarts at 0
    // with C2 and then runs on through popups and glossary to 7.
    EXPECT_EQ(
        PublishIds(c.tree),
        (std::vector<std::string>{"T=0_0", "M=0_1m", "C1=1_2", "S11=1_3", "S12=1_4", "C2=2_0", "S21=2_1",
                                  "S22=2_2", "P=1000_3", "P1=1000_4", "P2=1000_5", "G=9000_6", "G1=9000_7"}));
}

TEST(CourseTree, AssignScreenIdsTypeLetters) {
    FixtureCourse c;
    c.Add("1", kv::pt_asmt_folder, FixtureCourse::List::Main, "F");
    c.Add("2", kv::pt_question, FixtureCourse::List::Main, "Q");
    c.Add("3", kv::pt_activity, FixtureCourse::List::Main, "A");
    c.Add("4", kv::pt_folder, FixtureCourse::List::Main, "Plain folder");
    c.FillTree();
    kv::AssignScreenIds(c.tree, c.doc, TRUE);
    EXPECT_EQ(PublishIds(c.tree),
              (std::vector<std::string>{"F=0_0f", "Q=0_1q", "A=0_2a", "Plain folder=0_3"}));
}

TEST(CourseTree, WalkFindsAMainMenuGrandchildOfTheThirdRoot) {
    FixtureCourse c;
    c.Add("1");
    c.Add("2");
    c.Add("3", kv::pt_container);
    c.Add("3_1", kv::pt_container);
    c.FillTree();
    CPublish engine(&c.doc, u"/unused", u"c", &c.tree);
    EXPECT_FALSE(engine.WalkCourseTree());
    // The key puts the menu two levels below the third root, so a search that stops at the first
    // root or at direct children would miss it.
    MainMenu(c, "3_1_1");
    c.FillTree();
    EXPECT_TRUE(engine.WalkCourseTree());
}

TEST(CourseTree, EmptyOrMissingTree) {
    FixtureCourse c;
    // A null tree counts as empty and is not an error.
    CPublish noTree(&c.doc, u"/unused", u"c", nullptr);
    EXPECT_TRUE(noTree.IsTreeEmpty());
    CPublish empty(&c.doc, u"/unused", u"c", &c.tree);
    EXPECT_TRUE(empty.IsTreeEmpty());
    c.Add("1");
    c.FillTree();
    EXPECT_FALSE(empty.IsTreeEmpty());
}
