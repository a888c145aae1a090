/*
 * Checks the course tree as the model behind the editor: nesting by outline id, numbering, the id
 * and place of a new screen, searches, icons, and the sync back to the document. Data runs both
 * ways. Fill reads the document's lists into the tree by outline id, while NumberScreens and
 * CourseTreeSync take the tree as it stands and write ids, page lists and topics from it. The
 * table tests on new ids, selections and placement build a fresh course for every case, so no case
 * sees the edits of another.
 */
#include "document/PageTypes.h"
#include "editor/tree/CourseTreeSync.h"
#include "editor/tree/TreeFixture.h"
#include "editor/tree/TreeMessages.h"
#include "editor/tree/TreeQueries.h"
#include "platform/base/system/MessageBox.h"

#include <gtest/gtest.h>

using kvtest::TreeCourse;
using namespace kv;
using namespace kv::editor;

TEST(CourseTreeModel, FillNestsByOutlineIdAndNumberingFollowsTheTree) {
    TreeCourse c;
    c.Add("1", pt_folder, TreeCourse::List::Main, "a");
    c.Add("1_1", pt_document, TreeCourse::List::Main, "b");
    c.Add("1_2", pt_document, TreeCourse::List::Main, "c");
    c.Add("2", pt_document, TreeCourse::List::Main, "d");
    c.Add("3_1", pt_document, TreeCourse::List::Main, "e"); // no ancestor: top level
    c.Add("1000", pt_popups_only, TreeCourse::List::Popups, "p");
    c.Add("1000_1", pt_document, TreeCourse::List::Popups, "p1");
    c.Add("9000", pt_glossary, TreeCourse::List::Glossary, "g");
    c.Add("9000_1", pt_document, TreeCourse::List::Glossary, "g1");
    c.Fill();
    // Fill leaves the ids as they were given: e keeps 3_1 although there is no 3 to hang it under.
    EXPECT_EQ(c.Shape(), "a:1[b:1_1 c:1_2] d:2 e:3_1 p:1000[p1:1000_1] g:9000[g1:9000_1]");
    NumberScreens(c.tree, c.doc);
    // Numbering goes by position: e is the third top-level item and becomes 3, the popups folder
    // continues with P4, and the glossary folder starts its own count at G1. Children take the new
    // id of their parent.
    EXPECT_EQ(c.Shape(), "a:1[b:1_1 c:1_2] d:2 e:3 p:P4[p1:P4_1] g:G1[g1:G1_1]");
}

TEST(CourseTreeModel, AnIdIsNestedOnlyUnderAnOutlineAncestorNotUnderATextPrefix) {
    // "10" right after "1" is a sibling: nesting it would renumber it into the folder "1".
    TreeCourse c;
    c.Add("1", pt_folder, TreeCourse::List::Main, "a");
    c.Add("10", pt_document, TreeCourse::List::Main, "b");
    c.Add("10_1", pt_document, TreeCourse::List::Main, "c");
    c.Add("P1", pt_document, TreeCourse::List::Main, "d");
    c.Add("p1_1", pt_document, TreeCourse::List::Main, "e"); // case does not matter
    c.Fill();
    EXPECT_EQ(c.Shape(), "a:1 b:10[c:10_1] d:P1[e:p1_1]");
    // An underscore has to follow the parent's id, so 2 is no ancestor of 20 and 1_1 none of 1_10.
    // The bare letter P is the exception and takes P1 directly. An id is not its own descendant,
    // and an empty parent has none.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"2", "2_3", true},     {"2", "2_3_1", true}, {"2", "20", false}, {"2", "2", false},
        {"1_1", "1_10", false}, {"p4", "P4_1", true}, {"P", "P1", true},  {"", "_1", false},
    };
    for (const auto& [parent, id, expected] : cases) {
        EXPECT_EQ(IsOutlineDescendant(parent, id) != FALSE, expected) << parent << " / " << id;
    }
}

TEST(CourseTreeModel, NewScreenIds) {
    struct Case {
        const char* what;
        BOOL menuCourse;
        const char* current; // outline id of the current screen, null for none
        int type;
        std::vector<const char*> children;
        BOOL result;
        const char* id;
    };
    // A document yields the next id at its own level. A container yields a child id one above its
    // last child, so 3_1 and 3_4 give 3_5 and the gap is not filled. A plain folder is followed
    // and not entered: 5 gives 6 although 5_1 exists.
    const Case cases[] = {
        {"document after document", TRUE, "2_1", pt_document, {}, TRUE, "2_2"},
        {"topic without children", TRUE, "3", pt_container, {}, TRUE, "3_1"},
        {"topic with children", TRUE, "3", pt_container, {"3_1", "3_4"}, TRUE, "3_5"},
        {"popups folder", TRUE, "P4", pt_popups_only, {"P4_1"}, TRUE, "P4_2"},
        {"glossary folder", FALSE, "G1", pt_glossary, {}, TRUE, "G1_1"},
        {"plain folder follows", TRUE, "5", pt_folder, {"5_1"}, TRUE, "6"},
        {"linear, no current screen", FALSE, nullptr, 0, {}, TRUE, "1"},
        {"menu course, no current screen", TRUE, nullptr, 0, {}, FALSE, ""},
    };
    for (const Case& k : cases) {
        TreeCourse c;
        c.doc.MultipleTopicCourse = k.menuCourse;
        CMetaMPage* current = nullptr;
        if (k.current != nullptr) {
            current = c.Add(k.current, k.type);
            for (const char* child : k.children) {
                // The children go into the main list even for P4; that is enough here, because
                // Fill nests them by id under the screen added before them.
                c.Add(child);
            }
            c.Fill();
        }
        // The recorder has to exist before the call so that it catches the box of the refused
        // case.
        kv::MessageBoxRecorder boxes;
        CString scratch;
        CString id;
        EXPECT_EQ(GetNewScreenId(c.doc, current, c.tree.Find(current), scratch, id), k.result) << k.what;
        EXPECT_EQ(id.ToUtf8(), k.id) << k.what;
        if (!k.result) {
            // A refusal shows exactly one message and leaves the id empty.
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_EQ(boxes.Texts()[0], CString(kEmptyMenuCourseMessage));
        } else {
            EXPECT_TRUE(boxes.Texts().empty()) << k.what;
        }
    }
}

TEST(CourseTreeModel, CanAddScreenAtSelection) {
    struct Case {
        const char* what;
        BOOL menuCourse;
        const char* selected; // name of the current item, null for none
        BOOL expected;
    };
    // A linear course takes a screen wherever the selection is, even with none. In a menu course
    // the selected type decides, and having no selection refuses.
    const Case cases[] = {
        {"linear course, nothing selected", FALSE, nullptr, TRUE},
        {"linear course, assessment folder", FALSE, "fps", TRUE},
        {"menu course, nothing selected", TRUE, nullptr, FALSE},
        {"menu course, first item", TRUE, "title", TRUE},
        {"topic", TRUE, "topic", TRUE},
        {"topic holding an assessment folder", TRUE, "examtopic", FALSE},
        {"topic holding the final performance screens", TRUE, "finaltopic", TRUE},
        {"document", TRUE, "doc", TRUE},
        {"folder", TRUE, "menu", FALSE},
        {"assessment folder", TRUE, "fps", FALSE},
        {"remediation", TRUE, "rem", TRUE},
        {"popups folder", TRUE, "popups", TRUE},
    };
    for (const Case& k : cases) {
        TreeCourse c;
        c.doc.MultipleTopicCourse = k.menuCourse;
        c.Add("1", pt_document, TreeCourse::List::Main, "title");
        c.Add("2", pt_folder, TreeCourse::List::Main, "menu");
        c.Add("2_1", pt_container, TreeCourse::List::Main, "topic");
        c.Add("2_1_1", pt_document, TreeCourse::List::Main, "doc");
        c.Add("2_2", pt_container, TreeCourse::List::Main, "examtopic");
        c.Add("2_2_1", pt_asmt_folder, TreeCourse::List::Main, "exam");
        c.Add("2_3", pt_container, TreeCourse::List::Main, "finaltopic");
        c.Add("2_3_1", pt_asmt_folder, TreeCourse::List::Main, "fps");
        // Topic 2_2 holds just an assessment folder and takes no further screen; topic 2_3, with
        // this screen beside its folder, does.
        c.Add("2_3_2", pt_document, TreeCourse::List::Main, "Final Performance Screens");
        c.Add("3", pt_remediation, TreeCourse::List::Main, "rem");
        c.Add("P4", pt_popups_only, TreeCourse::List::Popups, "popups");
        c.Fill();
        const TreeItem* selected = k.selected ? c.Item(k.selected) : nullptr;
        EXPECT_EQ(CanAddScreenAtSelection(c.doc, c.tree, selected), k.expected) << k.what;
    }
}

TEST(CourseTreeModel, NewScreensGoAfterTheCurrentItemOrUnderTheFolderTheyBelongTo) {
    struct Case {
        const char* current;
        const char* newId;
        const char* shape;
    };
    // The new id picks the parent on the way up from the current item. In the last case the way
    // from c leads over a:1 alone, so 2_1 lands at the top level although d:2 is in the tree.
    const Case cases[] = {
        {"b", "1_2", "a:1[b:1_1 n:1_2 c:1_3] d:2"}, // follows the current screen at its level
        {"a", "1_4", "a:1[b:1_1 c:1_3 n:1_4] d:2"}, // a container current: its last child
        {"d", "3", "a:1[b:1_1 c:1_3] d:2 n:3"},
        {nullptr, "9", "a:1[b:1_1 c:1_3] d:2 n:9"}, // no current item: last top-level item
        {"c", "2_1", "a:1[b:1_1 c:1_3] d:2 n:2_1"}, // no ancestor on the way up: top level
    };
    for (const Case& k : cases) {
        TreeCourse c;
        c.Add("1", pt_container, TreeCourse::List::Main, "a");
        c.Add("1_1", pt_document, TreeCourse::List::Main, "b");
        c.Add("1_3", pt_document, TreeCourse::List::Main, "c");
        c.Add("2", pt_document, TreeCourse::List::Main, "d");
        c.Fill();
        // Added after Fill, so the screen is in the document but not yet in the tree, and
        // PlaceNewScreen has to insert it.
        CMetaMPage* added = c.Add(k.newId, pt_document, TreeCourse::List::Main, "n");
        PlaceNewScreen(c.tree, k.current ? c.Item(k.current) : nullptr, added);
        EXPECT_EQ(c.Shape(), k.shape) << (k.current ? k.current : "none");
    }
}

TEST(CourseTreeSync, PageListsFollowTheTreeDepthFirst) {
    TreeCourse c;
    c.Add("1", pt_document, TreeCourse::List::Main, "title");
    c.Add("2", pt_folder, TreeCourse::List::Main, "menu");
    c.Add("2_1", pt_container, TreeCourse::List::Main, "topic");
    c.Add("2_1_1", pt_document, TreeCourse::List::Main, "s1");
    c.Add("3", pt_document, TreeCourse::List::Main, "end");
    c.Add("P4", pt_popups_only, TreeCourse::List::Popups, "popups");
    c.Add("P4_1", pt_document, TreeCourse::List::Popups, "pop");
    c.Add("G1", pt_glossary, TreeCourse::List::Glossary, "glossary");
    c.Add("G1_1", pt_document, TreeCourse::List::Glossary, "term");
    c.Fill();
    // The background screen's item sits on top when it is edited; it never enters a list.
    auto* background = new CMetaMPage(99, u"bg", u"", u"", 0, u"B1", pt_background, -1);
    // Index 0 without a parent makes it the first top-level item, which is why it is expected as
    // the first page below.
    c.tree.Insert(background, nullptr, 0);
    // A screen moved under "end" that still has a popup id goes to the popups list.
    CMetaMPage* stray = c.Add("P9", pt_document, TreeCourse::List::Main, "stray");
    // Index -1 appends the screen as the last child of its parent.
    c.tree.Insert(stray, c.Item("end"), -1);

    std::vector<CMetaMPage*> pages;
    CourseTreeSync::CollectPages(c.tree, pages);
    // Nine screens came from Fill, and the background and the stray screen were inserted by hand.
    ASSERT_EQ(pages.size(), 11u);
    EXPECT_EQ(pages[0], background);
    // Depth first the order starts with the background, title, menu and topic, so s1 has index 4,
    // ahead of the top-level screen end.
    EXPECT_EQ(pages[4]->GetName(), u"s1");

    CourseTreeSync(c.tree, c.doc).RebuildPageLists();
    EXPECT_EQ(TreeCourse::Names(c.doc.Screens), "title menu topic s1 end");
    // The id picks the list and the tree gives the order: the stray screen sits under end, ahead
    // of the popups folder, and so comes first.
    EXPECT_EQ(TreeCourse::Names(c.doc.PopupScreens), "stray popups pop");
    EXPECT_EQ(TreeCourse::Names(c.doc.GlossaryScreens), "glossary term");
    // Taken out of the tree before it is freed, so that no item is left pointing to it when the
    // fixture clears the tree.
    c.tree.Detach(c.tree.Find(background));
    delete background;
}

TEST(CourseTreeSync, TopicsCountContainersUnderTheMainMenuOnly) {
    TreeCourse c;
    CMetaMPage* menu = c.Add("1", pt_folder, TreeCourse::List::Main, "menu");
    menu->MainMenu = 1;
    c.Add("1_1", pt_document, TreeCourse::List::Main, "intro");
    c.Add("1_2", pt_container, TreeCourse::List::Main, "Alpha");
    // The number set here reaches the topic as text: 1 becomes TRUE, while Alpha's untouched value
    // gives FALSE.
    c.Add("1_3", pt_container, TreeCourse::List::Main, "Beta")->AssessableQuestions = 1;
    c.Fill();
    int changed = 0;
    CourseTreeSync sync(c.tree, c.doc);
    sync.topicsChanged = [&changed] { ++changed; };
    EXPECT_TRUE(sync.RebuildTopics());
    ASSERT_EQ(c.doc.ImportTopics.GetCount(), 2);
    // Topics are counted among the containers alone. The document at 1_1 is skipped, so Alpha at
    // 1_2 is topic 1 and not 2.
    EXPECT_EQ(c.doc.ImportTopics.GetHead()->TopicNumber, u"1");
    EXPECT_EQ(c.doc.ImportTopics.GetHead()->TopicName, u"Alpha");
    EXPECT_EQ(c.doc.ImportTopics.GetHead()->AssessableQuestions, u"FALSE");
    EXPECT_EQ(c.doc.ImportTopics.GetTail()->TopicNumber, u"2");
    EXPECT_EQ(c.doc.ImportTopics.GetTail()->AssessableQuestions, u"TRUE");
    EXPECT_TRUE(c.doc.MultipleTopicCourse);
    // One rebuild reports once, however many topics it makes.
    EXPECT_EQ(changed, 1);

    // Without a main menu the topics stay.
    menu->MainMenu = 0;
    EXPECT_FALSE(sync.RebuildTopics());
    EXPECT_EQ(c.doc.ImportTopics.GetCount(), 2);
}

TEST(CourseTreeModel, SearchesAndFolders) {
    TreeCourse c;
    c.Add("1", pt_document, TreeCourse::List::Main, "title");
    CMetaMPage* menu = c.Add("2", pt_folder, TreeCourse::List::Main, "menu");
    menu->MainMenu = 1;
    CMetaMPage* topic = c.Add("2_1", pt_container, TreeCourse::List::Main, "topic");
    // This name and the next differ in letter case alone, so the search by text further down has
    // to compare case to find the right one.
    CMetaMPage* inner = c.Add("2_1_1", pt_document, TreeCourse::List::Main, "Page");
    c.Add("2_1_2", pt_asmt_folder, TreeCourse::List::Main, "page");
    c.Add("P3", pt_popups_only, TreeCourse::List::Popups, "popups");
    c.Fill();
    EXPECT_EQ(FindMainMenuItem(c.tree), c.Item("menu"));
    EXPECT_TRUE(HasMainMenuScreen(c.tree));
    EXPECT_TRUE(HasAssessmentFolder(c.tree));
    // Starting at the popups folder, the search does not go back to the assessment folder in the
    // branch before it.
    EXPECT_FALSE(HasAssessmentFolder(c.tree, c.Item("popups")));
    EXPECT_TRUE(HasPopupsOnlyFolder(c.tree));
    EXPECT_FALSE(HasPopupsOnlyFolder(c.tree, c.Item("Page"))); // siblings only
    EXPECT_FALSE(HasGlossaryFolder(c.tree));
    EXPECT_EQ(CountChildItems(c.Item("topic")), 2);
    EXPECT_EQ(CountChildItems(nullptr), 0);
    EXPECT_EQ(FindItemByText(c.tree, u"page"), c.Item("page")); // with case
    EXPECT_TRUE(IsTreeAncestor(c.tree, menu, inner));
    EXPECT_TRUE(IsTreeAncestor(c.tree, topic, inner));
    EXPECT_FALSE(IsTreeAncestor(c.tree, inner, topic));
    // A screen is not its own ancestor, and a null ancestor is answered with false.
    EXPECT_FALSE(IsTreeAncestor(c.tree, menu, menu));
    EXPECT_FALSE(IsTreeAncestor(c.tree, nullptr, inner));
    // The last child is 2_1_2, so the next is 2_1_3; an item without children starts at 1.
    EXPECT_EQ(NextChildId(c.Item("topic")), u"2_1_3");
    EXPECT_EQ(NextChildId(c.Item("Page")), u"2_1_1_1");

    // In a tree without items the searches have to answer null or false.
    kv::CourseTree empty;
    EXPECT_EQ(FindMainMenuItem(empty), nullptr);
    EXPECT_FALSE(HasMainMenuScreen(empty));
    EXPECT_FALSE(HasPopupsOnlyFolder(empty));
    EXPECT_EQ(FindItemByText(empty, u"x"), nullptr);
}

TEST(CourseTreeModel, IconsByTypeAndMenuFlag) {
    // Each row holds the screen type, the main menu flag and the expected icon index. The flag
    // alone takes a folder from icon 0 to icon 9.
    const std::tuple<int, int, int> cases[] = {
        {pt_folder, 0, 0},    {pt_container, 0, 1},   {pt_document, 0, 2},
        {pt_question, 0, 3},  {pt_remediation, 0, 8}, {pt_glossary, 0, 10},
        {pt_activity, 0, 11}, {pt_background, 0, 14}, {pt_branching_question, 0, 15},
        {pt_folder, 1, 9},
    };
    for (const auto& [type, menu, icon] : cases) {
        CMetaMPage s(1, u"s", u"", u"", 0, u"1", type, -1);
        s.MainMenu = menu;
        EXPECT_EQ(ScreenTreeIcon(&s), icon) << type;
    }
    CMetaMPage keyed(1, u"s", u"", u"", 0, u"1", pt_document, -1);
    // One branch record is enough to switch a document, and below it a question, to the icon with
    // keywords.
    keyed.Branches.push_back(BranchRecord{});
    EXPECT_EQ(ScreenTreeIcon(&keyed), kIconContentWithKeywords);
    keyed.SetType(pt_question);
    EXPECT_EQ(ScreenTreeIcon(&keyed), kIconQuestionWithKeywords);
}
