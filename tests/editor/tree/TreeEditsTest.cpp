/*
 * Checks the edits made to a filled course tree: moving screens and branches, deleting, switching
 * between document and folder, and adding containers. A test fills a TreeCourse, looks items up by
 * name because an edit can renumber their outline ids, runs the edit, and reads the outcome from
 * the tree's shape and the document's lists. RecordingHost takes the callbacks an edit makes and
 * keeps their order. Where a message box is expected, its answer is queued before the edit runs.
 */
#include "editor/tree/TreeEdits.h"
#include "document/PageTypes.h"
#include "document/Topic.h"
#include "editor/tree/TreeFixture.h"
#include "editor/tree/TreeMessages.h"
#include "platform/base/system/MessageBox.h"

#include <gtest/gtest.h>

using kvtest::TreeCourse;
using namespace kv;
using namespace kv::editor;

namespace {
struct RecordingHost : TreeEditHost {
    explicit RecordingHost(kv::CourseTree& t) : tree(t) {}
    void DropCurrentScreen() override { log.push_back("drop"); }
    void ScreenDeleted(CourseTree::Item* select, int thumb) override {
        selected = select;
        deletedThumb = thumb;
        log.push_back("deleted");
    }
    // The screen's own id serves as its thumbnail index, so deletedThumb tells which screen was
    // meant after that screen has left the course.
    int ThumbIndexOf(CMetaMPage* s) override { return s->GetId(); }
    void RelabelThumbs() override { log.push_back("relabel"); }
    void UpdateMenuLinks() override { log.push_back("links"); }
    void RebuildMainMenu(BOOL) override { log.push_back("menu"); }
    void TopicsChanged() override { log.push_back("topics"); }
    kv::CourseTree& tree;
    CourseTree::Item* selected = nullptr;
    // Screen ids count from 1 in the fixture, so this start value cannot be mistaken for the index
    // of a deleted screen.
    int deletedThumb = -2;
    std::vector<std::string> log;
};

// a:1 folder [b:1_1 c:1_2] d:2 popups:P3 [p:P3_1] glossary:G1
void Build(TreeCourse& c) {
    c.Add("1", pt_folder, TreeCourse::List::Main, "a");
    c.Add("1_1", pt_document, TreeCourse::List::Main, "b");
    c.Add("1_2", pt_question, TreeCourse::List::Main, "c");
    c.Add("2", pt_document, TreeCourse::List::Main, "d");
    c.Add("P3", pt_popups_only, TreeCourse::List::Popups, "popups");
    c.Add("P3_1", pt_document, TreeCourse::List::Popups, "p");
    c.Add("G1", pt_glossary, TreeCourse::List::Glossary, "glossary");
    // Fill comes last because the tree is built from the lists; a screen added after it would be
    // in the document but not in the tree.
    c.Fill();
}
} // namespace

TEST(CourseTreeEdits, ScreensMoveIntoAndOutOfThePopupsFolder) {
    TreeCourse c;
    Build(c);
    RecordingHost host(c.tree);
    CMetaMPage* d = c.Item("d")->screen;
    MoveScreenItem(c.tree, c.doc, c.Item("d"), c.Item("popups"), TRUE, &host);
    // With d gone from the top level the popups folder moves up from P3 to P2, since its number
    // continues the main count. The glossary folder has its own count and stays G1.
    EXPECT_EQ(c.Shape(), "a:1[b:1_1 c:1_2] popups:P2[p:P2_1 d:P2_2] glossary:G1");
    EXPECT_TRUE(c.doc.IsPopupScreen(d));
    EXPECT_EQ(TreeCourse::Names(c.doc.Screens), "a b c");
    EXPECT_EQ(TreeCourse::Names(c.doc.PopupScreens), "popups p d");
    EXPECT_TRUE(c.doc.IsModified());
    // A move asks the host for new thumbnail labels and nothing else.
    EXPECT_EQ(host.log, (std::vector<std::string>{"relabel"}));

    // After a main screen: it loses its "P" and leaves the popups list.
    MoveScreenItem(c.tree, c.doc, c.Item("d"), c.Item("b"), FALSE, &host);
    // FALSE puts d right after b at the same level, which pushes c from 1_2 to 1_3.
    EXPECT_EQ(c.Shape(), "a:1[b:1_1 d:1_2 c:1_3] popups:P2[p:P2_1] glossary:G1");
    EXPECT_EQ(TreeCourse::Names(c.doc.Screens), "a b d c");
    EXPECT_EQ(TreeCourse::Names(c.doc.PopupScreens), "popups p");

    // Into the glossary folder, then back out.
    MoveScreenItem(c.tree, c.doc, c.Item("p"), c.Item("glossary"), TRUE, &host);
    // The prefix follows the folder: p turns from P2_1 into G1_1, and the popups folder stays in
    // place with no children.
    EXPECT_EQ(c.Shape(), "a:1[b:1_1 d:1_2 c:1_3] popups:P2 glossary:G1[p:G1_1]");
    EXPECT_EQ(TreeCourse::Names(c.doc.GlossaryScreens), "glossary p");
    MoveScreenItem(c.tree, c.doc, c.Item("p"), c.Item("c"), FALSE, &host);
    EXPECT_EQ(c.Shape(), "a:1[b:1_1 d:1_2 c:1_3 p:1_4] popups:P2 glossary:G1");
}

TEST(CourseTreeEdits, DocumentsBecomeFoldersAndEmptyFoldersBecomeDocuments) {
    TreeCourse c;
    Build(c);
    RecordingHost host(c.tree);
    CMetaMPage* d = c.Item("d")->screen;
    // TRUE puts b inside d, and a document that receives a child has to become a folder.
    MoveScreenItem(c.tree, c.doc, c.Item("b"), c.Item("d"), TRUE, &host);
    EXPECT_EQ(d->GetType(), pt_folder);
    EXPECT_EQ(c.Shape(), "a:1[c:1_1] d:2[b:2_1] popups:P3[p:P3_1] glossary:G1");
    // Moving c next to b takes the last child out of a, which gives FixEmptyFolders a folder to
    // turn into a document.
    MoveScreenItem(c.tree, c.doc, c.Item("c"), c.Item("b"), FALSE, &host);
    FixEmptyFolders(c.tree);
    EXPECT_EQ(c.Item("a")->screen->GetType(), pt_document);

    // The main menu stays a folder without children.
    CMetaMPage* a = c.Item("a")->screen;
    // The previous step made a document of this screen, so the folder type is set again; the
    // MainMenu flag is then what keeps it a folder.
    a->SetType(pt_folder);
    a->MainMenu = 1;
    FixEmptyFolders(c.tree);
    EXPECT_EQ(a->GetType(), pt_folder);
}

TEST(CourseTreeEdits, BranchesMoveWithTheirChildrenAndNeverIntoThemselves) {
    TreeCourse c;
    Build(c);
    MoveBranch(c.tree, c.Item("a"), c.Item("d"), FALSE);
    // MoveBranch moves items without numbering them again, which is why a:1 now stands after d:2.
    EXPECT_EQ(c.Shape(), "d:2 a:1[b:1_1 c:1_2] popups:P3[p:P3_1] glossary:G1");
    MoveBranch(c.tree, c.Item("a"), c.Item("c"), TRUE); // its own child: nothing
    MoveBranch(c.tree, c.Item("a"), c.Item("a"), FALSE);
    // Hanging a branch under its own child would cut it off from the root, so both calls must
    // leave the shape as it was.
    EXPECT_EQ(c.Shape(), "d:2 a:1[b:1_1 c:1_2] popups:P3[p:P3_1] glossary:G1");
    MoveBranchToFolder(c.tree, c.Item("a"), c.Item("d"), TRUE);
    // The ids still stay as they were, so a:1 sits inside d:2 until the tree is numbered.
    EXPECT_EQ(c.Shape(), "d:2[a:1[b:1_1 c:1_2]] popups:P3[p:P3_1] glossary:G1");
    EXPECT_EQ(c.Item("d")->screen->GetType(), pt_folder);
}

TEST(CourseTreeEdits, DeletingAskingAndRefusing) {
    struct Case {
        const char* what;
        const char* item;
        BOOL ask;
        int answer;
        const char16_t* question; // null: no box
        bool deleted;
    };
    // The folder is refused although the answer is yes, so that box only informs. In the last case
    // the queued no would keep the screen if a box did appear.
    const Case cases[] = {
        {"folder with content", "a", TRUE, IDYES, kFolderHasContentMessage, false},
        {"screen, asked, yes", "d", TRUE, IDYES, kDeleteScreenQuestion, true},
        {"screen, asked, no", "d", TRUE, IDNO, kDeleteScreenQuestion, false},
        {"screen, not asked", "d", FALSE, IDNO, nullptr, true},
    };
    for (const Case& k : cases) {
        TreeCourse c;
        Build(c);
        RecordingHost host(c.tree);
        kv::MessageBoxRecorder boxes;
        boxes.Answer(k.answer);
        CMetaMPage* screen = c.Item(k.item)->screen;
        // The result is TRUE even when the screen stays, so it does not tell whether anything was
        // deleted; the tree and the list are checked for that.
        EXPECT_TRUE(DeleteScreenItem(c.tree, c.doc, c.Item(k.item), k.ask, host)) << k.what;
        if (k.question != nullptr) {
            ASSERT_EQ(boxes.Texts().size(), 1u) << k.what;
            EXPECT_EQ(boxes.Texts()[0], CString(k.question)) << k.what;
        } else {
            EXPECT_TRUE(boxes.Texts().empty()) << k.what;
        }
        // After a deletion the pointer serves as a search key here and is not followed.
        EXPECT_EQ(c.tree.Find(screen) == nullptr, k.deleted) << k.what;
        EXPECT_EQ(c.doc.Screens.Find(screen) == nullptr, k.deleted) << k.what;
    }
}

TEST(CourseTreeEdits, ADeletedScreenLeavesTheTreeAndSelectsItsNeighbour) {
    TreeCourse c;
    Build(c);
    RecordingHost host(c.tree);
    // Read beforehand, because the item and its screen are gone after the call.
    const int thumb = c.Item("b")->screen->GetId();
    ASSERT_TRUE(DeleteScreenItem(c.tree, c.doc, c.Item("b"), FALSE, host));
    EXPECT_EQ(host.selected, c.Item("c")); // the next sibling
    EXPECT_EQ(host.deletedThumb, thumb);
    EXPECT_EQ(c.Shape(), "a:1[c:1_1] d:2 popups:P3[p:P3_1] glossary:G1");
    ASSERT_TRUE(DeleteScreenItem(c.tree, c.doc, c.Item("c"), FALSE, host));
    EXPECT_EQ(host.selected, c.Item("a"));                  // no sibling left: the parent
    EXPECT_EQ(c.Item("a")->screen->GetType(), pt_document); // the emptied folder
    // Two deletions give the same four steps twice: the current screen is dropped before the
    // deletion is reported, and labels and menu links are refreshed once the tree has changed.
    EXPECT_EQ(host.log, (std::vector<std::string>{"drop", "deleted", "relabel", "links", "drop", "deleted",
                                                  "relabel", "links"}));
    // The background screen is never deleted.
    auto* background = new CMetaMPage(99, u"bg", u"", u"", 0, u"B", pt_background, -1);
    c.tree.Insert(background, nullptr, 0);
    EXPECT_FALSE(DeleteScreenItem(c.tree, c.doc, c.tree.Find(background), FALSE, host));
    // The item is detached before the screen is freed so that the tree keeps no pointer to it. The
    // screen was put into the tree alone, so the test deletes it.
    c.tree.Detach(c.tree.Find(background));
    delete background;
    // A null item counts as handled and gives TRUE.
    EXPECT_TRUE(DeleteScreenItem(c.tree, c.doc, nullptr, TRUE, host));
}

TEST(CourseTreeEdits, DeletingTheMainMenuAlwaysAsksAndLeavesNoTopics) {
    TreeCourse c;
    c.doc.MultipleTopicCourse = TRUE;
    c.Add("1", pt_document, TreeCourse::List::Main, "title");
    CMetaMPage* menu = c.Add("2", pt_folder, TreeCourse::List::Main, "menu");
    menu->MainMenu = 1;
    // The topic and the course flag are set by hand so that their removal can be seen at the end.
    c.doc.ImportTopics.AddTail(new CTopic(u"1", u"Alpha", u"", u"", u"FALSE"));
    c.Fill();
    RecordingHost host(c.tree);
    kv::MessageBoxRecorder boxes;
    // The answers are used in order: no for the first call, yes for the second.
    boxes.Answer(IDNO);
    boxes.Answer(IDYES);
    // FALSE asks for no question, yet the main menu brings one up, because deleting it also clears
    // the topics.
    EXPECT_TRUE(DeleteScreenItem(c.tree, c.doc, c.Item("menu"), FALSE, host));
    EXPECT_NE(c.Item("menu"), nullptr); // declined
    EXPECT_TRUE(DeleteScreenItem(c.tree, c.doc, c.Item("menu"), FALSE, host));
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Texts()[1], CString(kDeleteMainMenuQuestion));
    // The second button is the default, so a quick Return does not confirm the deletion.
    EXPECT_EQ(boxes.Requests()[1].type & MB_DEFMASK, MB_DEFBUTTON2);
    EXPECT_EQ(c.Item("menu"), nullptr);
    EXPECT_EQ(c.doc.ImportTopics.GetCount(), 0);
    EXPECT_FALSE(c.doc.MultipleTopicCourse);
    EXPECT_EQ(host.log.back(), "topics");
}

TEST(CourseTreeEdits, TheContainerIconAddsUntitledContainers) {
    TreeCourse c;
    CMetaMPage* menu = c.Add("1", pt_folder, TreeCourse::List::Main, "menu");
    menu->MainMenu = 1;
    c.Add("2", pt_document, TreeCourse::List::Main, "doc");
    c.Fill();
    RecordingHost host(c.tree);
    ASSERT_NE(AddContainer(c.tree, c.doc, c.Item("menu"), &host), nullptr);
    EXPECT_EQ(c.Shape(), "menu:1[Untitled:1_1] doc:2");
    // Item gives the first match by name, so this is checked before a second screen called
    // Untitled exists.
    EXPECT_EQ(c.Item("Untitled")->screen->GetType(), pt_container);
    // A container under the main menu is a topic, so adding one also fills the topic list.
    EXPECT_EQ(c.doc.ImportTopics.GetCount(), 1);
    ASSERT_NE(AddContainerToDocument(c.tree, c.doc, c.Item("doc"), &host), nullptr);
    EXPECT_EQ(c.Item("doc")->screen->GetType(), pt_folder);
    EXPECT_EQ(c.Shape(), "menu:1[Untitled:1_1] doc:2[Untitled:2_1]");
    // The new screens stand in the main list where the tree has them, right after their parents,
    // and not at the end.
    EXPECT_EQ(TreeCourse::Names(c.doc.Screens), "menu Untitled doc Untitled");
}
