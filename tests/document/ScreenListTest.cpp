// The document's screen lists and the screen's page-object list.
#include "CourseFixtures.h"
#include "Fakes.h"
#include "TestKinds.h"

#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "platform/base/system/MessageBox.h"
#include "shell/ProgramInfo.h"

#include <gtest/gtest.h>

namespace {
using kvtest::NewScreen;

// Gives the names in list order. GetNext returns the screen at p and moves p on, so the loop has
// no step of its own and ends when p becomes null.
std::vector<CString> Names(const CScreenList& list) {
    std::vector<CString> out;
    for (POSITION p = list.GetHeadPosition(); p != nullptr;) {
        out.push_back(list.GetNext(p)->GetName());
    }
    return out;
}

TEST(ScreenLists, AddRemoveAndHasScreens) {
    CKestrovaDoc doc;
    CMetaMPage* a = NewScreen(1, "A", "1");
    CMetaMPage* b = NewScreen(2, "B", "2");
    CMetaMPage* popup = NewScreen(3, "P", "P1");
    // The second argument is the screen to insert behind, null for the end of the list. The two
    // flags choose the list: the first for popups, the second for the glossary, both FALSE for the
    // main screens.
    doc.AddScreen(a, nullptr, FALSE, FALSE);
    EXPECT_TRUE(doc.HasScreens);
    doc.AddScreen(popup, nullptr, TRUE, FALSE);
    // An after-screen in another list: appended to the chosen one.
    doc.AddScreen(b, popup, FALSE, FALSE);
    CMetaMPage* c = NewScreen(4, "C", "1_1");
    doc.AddScreen(c, a, FALSE, FALSE);
    // C was added after B but placed behind A, so it comes between them. The popup is missing
    // because it lives in a list of its own.
    EXPECT_EQ(Names(doc.Screens), (std::vector<CString>{u"A", u"C", u"B"}));
    EXPECT_TRUE(doc.IsPopupScreen(popup));
    EXPECT_TRUE(doc.IsScreenInList(popup, TRUE));
    EXPECT_FALSE(doc.IsScreenInList(popup, FALSE));

    // HasScreens follows the main list alone: it stays true when the popup goes and turns false
    // only when C, the last main screen, is removed.
    doc.RemovePopupScreen(popup, TRUE);
    EXPECT_TRUE(doc.HasScreens);
    doc.RemoveScreen(a, TRUE);
    doc.RemoveScreen(b, TRUE);
    EXPECT_TRUE(doc.HasScreens);
    doc.RemoveScreen(c, TRUE);
    EXPECT_FALSE(doc.HasScreens);
    // Removing a null screen has to be accepted and do nothing.
    doc.RemoveScreen(nullptr, TRUE);
}

TEST(ScreenLists, FindByLinkTargetPicksTheListFromTheTarget) {
    CKestrovaDoc doc;
    doc.AddScreen(NewScreen(1, "Main", "3_2"), nullptr, FALSE, FALSE);
    doc.AddScreen(NewScreen(2, "Popup", "P3"), nullptr, TRUE, FALSE);
    doc.AddScreen(NewScreen(3, "Popup folder", "1000"), nullptr, TRUE, FALSE);
    doc.AddScreen(NewScreen(4, "Glossary", "9000"), nullptr, FALSE, TRUE);
    doc.AddScreen(NewScreen(5, "Main 1000", "1000"), nullptr, FALSE, FALSE);
    // Two screens carry the target "1000", one among the popups and one in the main list, and the
    // popup must be the one found. "3_2" is looked up in the main list and "9000" in the glossary.
    // "G7" and "4" match no screen and give null.
    struct Case {
        const char16_t* target;
        const char16_t* found;
    } cases[] = {{u"P3", u"Popup"}, {u"9000", u"Glossary"}, {u"1000", u"Popup folder"},
                 {u"3_2", u"Main"}, {u"G7", nullptr},       {u"4", nullptr}};
    for (const Case& k : cases) {
        CMetaMPage* s = doc.FindScreenByLinkTarget(k.target);
        if (k.found == nullptr) {
            EXPECT_EQ(s, nullptr) << CString(k.target).ToUtf8();
        } else {
            ASSERT_NE(s, nullptr) << CString(k.target).ToUtf8();
            EXPECT_EQ(s->GetName(), k.found);
        }
    }
}

TEST(ScreenLists, FindScreenInAllListsNeverReturnsTheBackground) {
    CKestrovaDoc doc;
    doc.AddScreen(NewScreen(5, "Glossary", "G1"), nullptr, FALSE, TRUE);
    doc.CreateDefaultBackgroundScreen();
    // 0 is the number of the background screen made just above. The search has to return null for
    // it although such a screen exists, while FindCourseScreen below returns it.
    EXPECT_EQ(doc.FindScreenInAllLists(0), nullptr);
    ASSERT_NE(doc.FindScreenInAllLists(5), nullptr);
    // FindScreen does not look in the glossary, so the screen that the wider search found is
    // unknown to it.
    EXPECT_EQ(doc.FindScreen(5), nullptr);
    // The objects' course lookup includes the background screen.
    EXPECT_EQ(doc.FindCourseScreen(0), doc.BackgroundScreen);
}

TEST(ScreenLists, BranchingIndexesCountDatabaseBranchesFirst) {
    CKestrovaDoc doc;
    CMetaMPage* first = NewScreen(1, "B1", "1", kv::pt_branching_question);
    CMetaMPage* question = NewScreen(2, "Q", "2", kv::pt_question);
    CMetaMPage* remediation = NewScreen(3, "R", "3", kv::pt_remediation);
    CMetaMPage* last = NewScreen(4, "B2", "4", kv::pt_branching_question);
    for (CMetaMPage* s : {first, question, remediation, last}) {
        doc.AddScreen(s, nullptr, FALSE, FALSE);
    }
    // Branching questions and remediation screens are numbered together in list order: B1 is 0, R
    // is 1 and B2 is 2. The plain question between them takes no number. Asked for its own index,
    // it gets 3, one past the last.
    EXPECT_EQ(doc.GetBranchingScreenIndex(first), 0);
    EXPECT_EQ(doc.GetBranchingScreenIndex(remediation), 1);
    EXPECT_EQ(doc.GetBranchingScreenIndex(last), 2);
    EXPECT_EQ(doc.GetBranchingScreenIndex(question), 3);
    // A database branch comes before the screens in the numbering, so one entry moves every index
    // up by one: 0, 1, 2 become 1, 2, 3.
    doc.DatabaseBranches.push_back(u"key");
    EXPECT_EQ(doc.GetBranchingScreenIndex(first), 1);
    EXPECT_EQ(doc.GetBranchingScreenIndex(remediation), 2);
    EXPECT_EQ(doc.GetBranchingScreenIndex(last), 3);
    // With FALSE the result is just B1 and B2; neither the remediation screen nor the database
    // branch is counted.
    EXPECT_EQ(doc.CountBranchingScreens(FALSE), 2);
    EXPECT_EQ(doc.CountBranchingScreens(TRUE), 3);
    EXPECT_EQ(doc.CountRemediationScreens(), 1);
    EXPECT_TRUE(doc.HasBranchingOrRemediation());
    EXPECT_TRUE(doc.HasQuestionScreens());
}

// The picture is the installed theme's, below the app folder a test or a tool sets.
TEST(ScreenLists, UpdateMenuTextImageChangesOnlyTheFirstMatch) {
    kvtest::ScopedTestKinds kinds;
    kv::SetAppFolder(u"/opt/kv/");
    // The app folder is shared by the whole program. The destructor clears it even when the test
    // ends early, so later tests do not get this path.
    struct Restore {
        ~Restore() { kv::SetAppFolder(CString()); }
    } restore;
    CKestrovaDoc doc;
    doc.Theme = u"Blue";
    CMetaMPage* menu = NewScreen(1, "Menu", "1", kv::pt_folder);
    menu->MainMenu = 1;
    auto* first = new kvtest::TestImage;
    // Both pictures end in the same file name in different folders, so each would match by name.
    // The first gets the path built from the app folder, "Themes", the theme "Blue" and the file
    // name; the second has to keep its own.
    first->file = u"/old/kv_text.png";
    auto* second = new kvtest::TestImage;
    second->file = u"/other/kv_text.png";
    menu->AddComponent(first);
    menu->AddComponent(second);
    doc.AddScreen(menu, nullptr, FALSE, FALSE);
    doc.UpdateMenuTextImage();
    EXPECT_EQ(first->file, u"/opt/kv/Themes/Blue/kv_text.png");
    EXPECT_EQ(second->file, u"/other/kv_text.png");
}

class ScreenTest : public ::testing::Test {
protected:
    kvtest::TestShape* Shape(const char* caption) {
        auto* s = new kvtest::TestShape;
        s->caption = caption;
        return s;
    }
    kvtest::TestPart* Part(int part) {
        auto* p = new kvtest::TestPart(39);
        p->part = part;
        return p;
    }
    // Lists the objects from the bottom of the page to the top. Parts are tried first and anything
    // else is taken to be a TestShape without a check, so the page may hold only these two kinds.
    std::vector<std::string> Order(const CMetaMPage& page) {
        std::vector<std::string> out;
        for (POSITION p = page.Components.GetHeadPosition(); p != nullptr;) {
            CComponentBase* c = page.Components.GetNext(p);
            if (auto* part = dynamic_cast<kvtest::TestPart*>(c)) {
                out.push_back("part" + std::to_string(part->part));
            } else {
                out.push_back(dynamic_cast<kvtest::TestShape*>(c)->caption.ToUtf8());
            }
        }
        return out;
    }
    // The fake editor and the message recorder live as long as one test, so their counts start
    // afresh each time.
    kvtest::FakeEditor editor;
    kv::MessageBoxRecorder boxes;
};

TEST_F(ScreenTest, SendToBackOnTheBackgroundKeepsTheBarsAndPageBeneath) {
    CMetaMPage background(0, u"Background", u"", u"", 0, u"B1", kv::pt_background, -1);
    background.AddComponent(Part(12));
    background.AddComponent(Part(10));
    background.AddComponent(Shape("logo"));
    background.AddComponent(Part(11));
    kvtest::TestShape* moved = Shape("moved");
    background.AddComponent(moved);
    // The moved object is at position 4 and part 11 is directly beneath it. It may not pass a
    // part, so it stays where it is.
    background.SendToBack(moved);
    EXPECT_EQ(Order(background), (std::vector<std::string>{"part12", "part10", "logo", "part11", "moved"}));
    // Only the parts below the moved object count.
    kvtest::TestShape* logo = dynamic_cast<kvtest::TestShape*>(
        background.Components.FindIndex(2) ? background.Components.GetAt(background.Components.FindIndex(2))
                                           : nullptr);
    background.SendToBack(logo);
    EXPECT_EQ(Order(background), (std::vector<std::string>{"part12", "part10", "logo", "part11", "moved"}));
    // A single step back follows the same rule as the full move: part 10 is directly below the
    // logo, so nothing changes.
    background.SendBackward(logo);
    EXPECT_EQ(Order(background), (std::vector<std::string>{"part12", "part10", "logo", "part11", "moved"}));
    EXPECT_GE(editor.invalidations, 3);

    // The rule holds for the background alone. On a document page the same kind of part gives no
    // protection, and the object goes to the very bottom.
    CMetaMPage content(1, u"Content", u"", u"", 0, u"1", kv::pt_document, -1);
    content.AddComponent(Part(12));
    kvtest::TestShape* top = Shape("top");
    content.AddComponent(top);
    content.SendToBack(top);
    EXPECT_EQ(Order(content), (std::vector<std::string>{"top", "part12"}));
}

TEST_F(ScreenTest, ZOrderMovesAtTheEndsKeepTheOrder) {
    CMetaMPage page(1, u"Page", u"", u"", 0, u"1", kv::pt_document, -1);
    kvtest::TestShape* a = Shape("a");
    kvtest::TestShape* b = Shape("b");
    kvtest::TestShape* c = Shape("c");
    for (auto* s : {a, b, c}) {
        page.AddComponent(s);
    }
    // c is already on top and a already at the bottom, so both calls must leave the order alone
    // and not wrap around to the other end.
    page.BringForward(c);
    page.SendBackward(a);
    EXPECT_EQ(Order(page), (std::vector<std::string>{"a", "b", "c"}));
    // From here each call starts from the order the last one left: a b c, then b a c, then b c a,
    // and c a b after b goes to the top.
    page.BringForward(a);
    EXPECT_EQ(Order(page), (std::vector<std::string>{"b", "a", "c"}));
    page.SendBackward(c);
    EXPECT_EQ(Order(page), (std::vector<std::string>{"b", "c", "a"}));
    page.BringToTop(b);
    EXPECT_EQ(Order(page), (std::vector<std::string>{"c", "a", "b"}));
    // The moves above have already raised the counter, so its value is kept and compared. An
    // object that is not on the page, or null, must cause no redraw.
    const int before = editor.invalidations;
    kvtest::TestShape stranger;
    page.BringToTop(&stranger);
    page.SendToBack(nullptr);
    EXPECT_EQ(editor.invalidations, before);
    EXPECT_EQ(Order(page), (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(ScreenTest, ASecondAudioObjectOfTheSameFileAndRoleIsHandedBack) {
    CMetaMPage page(1, u"Page", u"", u"", 0, u"1", kv::pt_document, -1);
    auto* play = new kvtest::TestAudio;
    play->file = u"Song.mp3";
    ASSERT_TRUE(page.AddComponent(play));
    // A refused object is not taken over by the page and still belongs to the caller, so a
    // unique_ptr holds it. The objects the page accepts are handed over as plain pointers.
    auto samePlay = std::make_unique<kvtest::TestAudio>();
    samePlay->file = u"song.MP3";
    EXPECT_FALSE(page.AddComponent(samePlay.get()));
    EXPECT_EQ(samePlay->GetPage(), nullptr);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // The name in the message is spelled as on the object already there, "Song.mp3", not as on the
    // refused one. The comparison itself ignores case.
    EXPECT_EQ(boxes.Texts()[0], u"There is already audio file\nSong.mp3\non this screen");
    auto* stop = new kvtest::TestAudio;
    stop->file = u"SONG.mp3";
    // With play at 0 the object has the other role, so the same file is allowed a second time on
    // the screen.
    stop->play = 0;
    EXPECT_TRUE(page.AddComponent(stop));
    EXPECT_EQ(page.Components.GetCount(), 2);
    // Removing one with its partner removes the pair.
    page.RemoveComponent(play, TRUE, TRUE);
    EXPECT_EQ(page.Components.GetCount(), 0);
}

TEST_F(ScreenTest, ShowingAQuestionScreenShowsTheQuestionOrItsParts) {
    kvtest::ScopedTestKinds kinds;
    CMetaMPage page(1, u"Question", u"", u"", 0, u"1", kv::pt_question, -1);
    kvtest::TestShape* decoration = Shape("decoration");
    auto* question = new kvtest::TestQuestion(3);
    page.AddComponent(decoration);
    page.AddComponent(question);
    // Outside composition mode the question stands for the whole screen, so the decoration is
    // passed over.
    page.ShowComponents();
    EXPECT_EQ(editor.shown, (std::vector<CComponentBase*>{question}));
    page.CompositionMode = TRUE;
    page.ShowComponents();
    // The list holds what the latest call showed: now the decoration and not the question. The
    // count of 1 below confirms that the first call had left the decoration out.
    EXPECT_EQ(editor.shown, (std::vector<CComponentBase*>{decoration}));
    EXPECT_EQ(decoration->shown, 1);
}

TEST_F(ScreenTest, LeavingAScreenDropsItsEmptyTextBoxes) {
    CMetaMPage page(1, u"Page", u"", u"", 0, u"1", kv::pt_document, -1);
    auto* empty = new kvtest::TestTextbox(6);
    auto* full = new kvtest::TestTextbox(6);
    full->rtf = u"{\\rtf1 kept}";
    kvtest::TestShape* shape = Shape("shape");
    page.AddComponent(empty);
    page.AddComponent(full);
    page.AddComponent(shape);
    page.ThumbDirty = TRUE;
    // The box without text is taken off the page here, which leaves two of three objects with the
    // full box first. The test does not use the "empty" pointer after this call.
    page.HideComponents();
    EXPECT_EQ(page.Components.GetCount(), 2);
    EXPECT_EQ(page.Components.GetHead(), full);
    EXPECT_EQ(shape->hidden, 1);
    EXPECT_FALSE(page.ThumbDirty);
}

TEST_F(ScreenTest, ValidityAndBranchingMarks) {
    kvtest::ScopedTestKinds kinds;
    CMetaMPage content(1, u"Content", u"", u"", 0, u"1", kv::pt_document, -1);
    EXPECT_TRUE(content.IsQuestionValid());
    EXPECT_TRUE(content.IsNotBranchingPoint());
    CMetaMPage empty(2, u"Empty", u"", u"", 0, u"2", kv::pt_question, -1);
    // A question screen with no question on it counts as valid, yet it also counts as a branching
    // point, unlike the document page above.
    EXPECT_TRUE(empty.IsQuestionValid());
    EXPECT_FALSE(empty.IsNotBranchingPoint());
    CMetaMPage question(3, u"Q", u"", u"", 0, u"3", kv::pt_question, -1);
    auto* mc = new kvtest::TestQuestion(3);
    question.AddComponent(mc);
    // A question object starts out as not valid, and one such object makes the whole screen
    // invalid until SetValid is called on it.
    EXPECT_FALSE(question.IsQuestionValid());
    mc->SetValid(TRUE, FALSE);
    EXPECT_TRUE(question.IsQuestionValid());
    EXPECT_TRUE(question.IsNotBranchingPoint());
    question.MarkAsBranchingPoint();
    EXPECT_FALSE(question.IsNotBranchingPoint());
}

TEST_F(ScreenTest, CopiesOfSearchWordsAndBranchesKeepEveryField) {
    CMetaMPage a(1, u"A", u"", u"", 0, u"1", kv::pt_document, -1);
    CMetaMPage b(2, u"B", u"", u"", 0, u"2", kv::pt_document, -1);
    // Every field has a value other than zero or empty, so a field lost on the way would make the
    // comparison below fail.
    a.SetBranches({BranchRecord{3, u"2_1", 8, {1, 4}}});
    std::vector<BranchRecord> records;
    a.GetBranches(records);
    b.SetBranches(records);
    // The record goes from a to the vector and from there to b, so both GetBranches and
    // SetBranches have to carry all of it.
    EXPECT_EQ(b.Branches, a.Branches);
    EXPECT_TRUE(b.HasBranches());
}

TEST_F(ScreenTest, MainMenuAndPictureSlots) {
    CMetaMPage folder(1, u"Folder", u"", u"", 0, u"1", kv::pt_folder, -1);
    // A folder page is no main menu while it is empty. The text box added next makes it one, and
    // the MainMenu field then holds 1.
    EXPECT_FALSE(folder.IsMainMenu());
    folder.AddComponent(new kvtest::TestTextbox(6));
    EXPECT_TRUE(folder.IsMainMenu());
    EXPECT_EQ(folder.MainMenu, 1);
    for (int i = 0; i < 3; ++i) {
        folder.AddComponent(new kvtest::TestImage);
    }
    // There are three pictures but only two slots. The call must stop at two, as a third pointer
    // would be written past the end of the array.
    CComponentBase* slots[2];
    EXPECT_EQ(folder.GetImageComponents(slots), 2);
    EXPECT_NE(slots[1], nullptr);
}
} // namespace
