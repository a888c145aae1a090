// The main-menu tables, the quick update and the full rebuild, the sub-menu links and the rescale.
#include "editor/screens/ScreensFixture.h"

#include "document/PageTypes.h"
#include "document/builders/DefaultObjects.h"
#include "editor/screens/CourseRescale.h"
#include "editor/screens/MainMenuUpkeep.h"
#include "editor/screens/MenuLayout.h"
#include "editor/screens/MenuLinks.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentTopicImage.h"
#include "objects/simple/ComponentLink.h"
#include "objects/simple/ComponentShape.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTopicLabel.h"
#include "shell/CoursePage.h"

using namespace kv::editor;

namespace kvtest {
namespace {
std::string Text(const CRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// A component that is not a T stays in the list as a null pointer, so the size still matches the
// count for the type number but the entry cannot be used. The type number and T have to agree.
template <typename T> std::vector<T*> Objects(CMetaMPage* screen, int type) {
    std::vector<T*> out;
    for (CComponentBase* c : screen->ComponentsOfType(type)) {
        out.push_back(dynamic_cast<T*>(c));
    }
    return out;
}

class MenuUpkeepTest : public ScreensTest {
protected:
    // A menu-based course: the menu folder "1" with n topic folders under it.
    CMetaMPage* MenuWithTopics(int n, const char* name = "Topic") {
        doc.MultipleTopicCourse = 1;
        CMetaMPage* menu = Add("1", kv::pt_folder, "Main menu");
        menu->MainMenu = 1;
        for (int i = 1; i <= n; ++i) {
            const std::string key = "1_" + std::to_string(i);
            const std::string label = std::string(name) + " " + std::to_string(i);
            Add(key.c_str(), kv::pt_folder, label.c_str());
        }
        // Add only appends to the document's screen list; the tree is a separate structure and
        // does not hold the new folders until it is filled.
        FillTree();
        return menu;
    }
    std::vector<std::string> Captions(CMetaMPage* screen) {
        std::vector<std::string> out;
        for (auto* link : Objects<CComponentLink>(screen, kv::kLink)) {
            out.push_back(link->GetText().ToUtf8());
        }
        return out;
    }
};
} // namespace

TEST_F(MenuUpkeepTest, ListAndPictureTablesOnTheBasePage) {
    // Five topics, one column: the third icon at x 230, y 3 x 93 + 60.
    const MenuEntryRects list = ListEntry(5, 2, 60);
    // The picture is 40 x 40. The marker is 18 x 18, starts 5 pixels to its right and shares its
    // middle at y 359; the label begins 2 pixels after the marker.
    EXPECT_EQ(Text(list.picture), "230,339,270,379");
    EXPECT_EQ(Text(list.marker), "275,350,293,368");
    EXPECT_EQ(list.label.left, 295);
    EXPECT_EQ(list.label.Width(), 565);
    // Nine topics as pictures: 185 x 130, the fourth at the start of the second row.
    const MenuEntryRects pictures = PictureEntry(doc, 9, 3, MenuTopOffset(doc, true), 80);
    EXPECT_EQ(Text(pictures.picture), "158,271,343,401");
    EXPECT_EQ(pictures.label.top, 402);
    // The label stops at the next column.
    EXPECT_EQ(PictureEntry(doc, 9, 3, 60, 900).label.right, 404);
    // A 25th topic sits 10 pixels right and below the first entry of the 24-entry table.
    MenuEntryRects first = ListEntry(24, 0, 60);
    first.picture.OffsetRect(10, 10);
    EXPECT_EQ(Text(ListEntry(25, 24, 60).picture), Text(first.picture));
    // Column tables.
    const std::pair<int, int> twoColumns[] = {{0, 94}, {3, 94}, {4, 584}, {6, 584}};
    // Seven topics make two columns, and indexes 3 and 4 stand on either side of the break.
    for (auto [i, x] : twoColumns) {
        EXPECT_EQ(ListTablePoint(7, i).x, x) << i;
    }
    EXPECT_EQ(ListTablePoint(13, 4).x, 59);
    EXPECT_EQ(ListTablePoint(13, 5).x, 378);
    EXPECT_EQ(ListTablePoint(13, 10).x, 699);
    EXPECT_EQ(ListTablePoint(2, 1).y, 330);
    EXPECT_EQ(ListTablePoint(1, 0).y, 240);
}

// The settings add up through the test, so the order of the steps matters. Hiding the top bar
// takes away its 60 pixels. With the bars swapped the navigation bar takes up the room at the top,
// and at a scale of 50 it needs 60 x 50 / 100 = 30. Hiding that one too brings the offset back to
// 0.
TEST_F(MenuUpkeepTest, TopOffsetFollowsTheBarOptions) {
    EXPECT_EQ(MenuTopOffset(doc, false), 60);
    doc.HideTopBar = TRUE;
    EXPECT_EQ(MenuTopOffset(doc, false), 0);
    doc.SwapTopAndNavigationBars = TRUE;
    doc.NavButtonScale = 50;
    EXPECT_EQ(MenuTopOffset(doc, false), 30);
    doc.HideNavigationBar = TRUE;
    EXPECT_EQ(MenuTopOffset(doc, false), 0);
}

TEST_F(MenuUpkeepTest, QuickUpdateAddsEntriesRenamesUntitledAndSkipsAssessmentFolders) {
    doc.MultipleTopicCourse = 1;
    CMetaMPage* menu = Add("1", kv::pt_folder, "Main menu");
    menu->MainMenu = 1;
    Add("1_1", kv::pt_folder, "Intro");
    CMetaMPage* test = Add("1_2", kv::pt_asmt_folder, "Test");
    CMetaMPage* untitled = Add("1_3", kv::pt_folder, "UNTITLED");
    FillTree();
    UpdateTopics(*this, menu);
    const auto labels = Objects<CComponentTopicLabel>(menu, kv::kTopicLabel);
    ASSERT_EQ(labels.size(), 2u);
    // Numbers start at 0 and count the topics that get an entry, not the children of the menu.
    // Folder 1_2 is passed over, so 1_3 has number 1, and its placeholder name becomes "Topic 2",
    // the number plus one.
    EXPECT_EQ(labels[0]->GetTopicNumber(), 0);
    EXPECT_EQ(labels[1]->GetTopicNumber(), 1);
    EXPECT_EQ(labels[1]->GetTargetScreen(), static_cast<unsigned int>(untitled->GetId()));
    EXPECT_EQ(untitled->GetName(), u"Topic 2");
    EXPECT_EQ(Objects<CComponentTopicImage>(menu, kv::kTopicImage).size(), 2u);
    EXPECT_EQ(menu->ComponentsOfType(kv::kTopicTCImage).size(), 2u);
    EXPECT_EQ(test->MenuBuilt, 0);
    EXPECT_EQ(untitled->MainMenu, 2);

    // A second update changes nothing; deleting a topic removes its entry.
    UpdateTopics(*this, menu);
    EXPECT_EQ(menu->ComponentsOfType(kv::kTopicLabel).size(), 2u);
    // The tree has to be filled again after the removal, or the update would work from the old set
    // of topics.
    doc.RemoveScreen(untitled, TRUE);
    FillTree();
    UpdateTopics(*this, menu);
    EXPECT_EQ(menu->ComponentsOfType(kv::kTopicLabel).size(), 1u);
    EXPECT_EQ(menu->ComponentsOfType(kv::kTopicImage).size(), 1u);
    EXPECT_EQ(menu->ComponentsOfType(kv::kTopicTCImage).size(), 1u);
}

TEST_F(MenuUpkeepTest, AnEntryTheAuthorDeletedComesBackOnlyFromTheFullRebuild) {
    CMetaMPage* menu = MenuWithTopics(2);
    UpdateTopics(*this, menu);
    for (int type : {kv::kTopicImage, kv::kTopicTCImage, kv::kTopicLabel}) {
        for (CComponentBase* c : menu->ComponentsOfType(type)) {
            // With two topics the second entry lies to the right of x 400, so this takes away its
            // objects of all three types. The label count asserted below stops the test if the
            // layout no longer splits there.
            if (c->GetRect().left > 400) {
                menu->RemoveComponent(c, FALSE, TRUE);
            }
        }
    }
    ASSERT_EQ(menu->ComponentsOfType(kv::kTopicLabel).size(), 1u);
    UpdateTopics(*this, menu);
    EXPECT_EQ(menu->ComponentsOfType(kv::kTopicLabel).size(), 1u);
    RebuildMenuScreen(*this, menu);
    EXPECT_EQ(menu->ComponentsOfType(kv::kTopicLabel).size(), 2u);
    // The list collects the progress texts of the whole test, so these two lines also show that
    // the two quick updates reported nothing.
    EXPECT_EQ(progress, (std::vector<std::string>{"Processing Topic 1", "Processing Topic 2"}));
}

TEST_F(MenuUpkeepTest, TheFullRebuildKeepsTheAuthorsTextsAndReusesTheEntries) {
    CMetaMPage* menu = MenuWithTopics(5);
    UpdateTopics(*this, menu);
    auto* own = new CComponentRectangle();
    own->SetPosition(CRect(10, 10, 50, 50), FALSE);
    menu->AddComponent(own);
    // This is the sixth label, after the five made by UpdateTopics. It points to no topic, and the
    // count of five below shows that the rebuild drops it, while the rectangle stays.
    kv::InsertTopicLabelComponent(doc, menu, u"Welcome to the course", FALSE, CRect(100, 100, 400, 140), 0,
                                  0);
    // Kept to compare addresses after the rebuild: the same pointer means the same object was used
    // again.
    CComponentBase* label = menu->ComponentsOfType(kv::kTopicLabel).front();
    doc.MainMenuOnlyList = TRUE;
    // With TRUE as the last argument the host is not asked for options; the call with FALSE at the
    // end asks once.
    RebuildMainMenu(*this, TRUE, TRUE);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(menu->ComponentsOfType(kv::kRectangle).size(), 1u);
    // The unlinked label is not a current topic's; the linked ones come back in the list layout.
    const auto labels = Objects<CComponentTopicLabel>(menu, kv::kTopicLabel);
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[0], label);
    EXPECT_EQ(Text(menu->ComponentsOfType(kv::kTopicImage)[2]->GetRect()), "230,339,270,379");
    RebuildMainMenu(*this, TRUE, FALSE);
    EXPECT_EQ(asked, 1);
}

TEST_F(MenuUpkeepTest, TheFullRebuildOfAnOldCourseKeepsAnAuthorsTextBox) {
    CMetaMPage* menu = MenuWithTopics(3);
    auto* box = new CComponentTextbox(nullptr);
    box->SetPosition(CRect(40, 80, 400, 120), FALSE);
    box->GetEdit().ReplaceSel(u"Choose a topic");
    menu->AddComponent(box);
    // This menu has had no quick update, so the rebuild has to make all three labels, while the
    // text box must remain the very same object.
    doc.FileVersion = 10000062;
    RebuildMainMenu(*this, TRUE, TRUE);
    ASSERT_EQ(menu->ComponentsOfType(kv::kTextbox).size(), 1u);
    EXPECT_EQ(menu->ComponentsOfType(kv::kTextbox).front(), box);
    EXPECT_EQ(menu->ComponentsOfType(kv::kTopicLabel).size(), 3u);
}

TEST_F(MenuUpkeepTest, LastAssessmentTopic) {
    CMetaMPage* menu = MenuWithTopics(2);
    CMetaMPage* inFirst = Add("1_1_1", kv::pt_document, "a");
    CMetaMPage* inLast = Add("1_2_1", kv::pt_document, "b");
    FillTree();
    ASSERT_TRUE(kv::IsMainMenuScreen(menu));
    EXPECT_FALSE(IsInLastAssessmentTopic(doc, tree, inLast));
    doc.LastAssessmentTopic = TRUE;
    EXPECT_TRUE(IsInLastAssessmentTopic(doc, tree, inLast));
    EXPECT_FALSE(IsInLastAssessmentTopic(doc, tree, inFirst));
    EXPECT_FALSE(IsInLastAssessmentTopic(doc, tree, nullptr));
    // Folder 1 is also the only top-level branch. Once it is no main menu, even a screen in 1_1
    // counts as part of the last topic, and the tree need not be filled again for that.
    menu->MainMenu = 0;
    EXPECT_TRUE(IsInLastAssessmentTopic(doc, tree, inFirst));
}

TEST_F(MenuUpkeepTest, SubMenuLinksFollowTheChildrenOfAFolder) {
    CMetaMPage* folder = Add("1", kv::pt_folder, "Chapter");
    Add("1_1", kv::pt_document, "One");
    CMetaMPage* two = Add("1_2", kv::pt_document, "Two");
    Add("1_3", kv::pt_document, "Three");
    CMetaMPage* other = Add("2", kv::pt_folder, "Other");
    auto* web = new CComponentLink(nullptr);
    web->SetText(u"Our site");
    web->SetLinkTarget(u"https://example.org");
    web->SetPosition(CRect(600, 100, 680, 116), FALSE);
    other->AddComponent(web);
    FillTree();
    UpdateMenuLinks(*this);
    EXPECT_EQ(Captions(folder), (std::vector<std::string>{"Link: One", "Link: Two", "Link: Three"}));
    const auto links = Objects<CComponentLink>(folder, kv::kLink);
    const int y = 60 + 32 + 498;
    // "Link: One" has 9 characters of 8 pixels, so the first link runs from 20 to 92. After a gap
    // of 20 the second starts at 112 in the same row.
    EXPECT_EQ(Text(links[0]->GetRect()), Text(CRect(20, y, 20 + 8 * 9, y + 16)));
    EXPECT_EQ(links[1]->GetRect().left, links[0]->GetRect().right + 20);
    EXPECT_EQ(links[1]->GetRect().top, y);
    EXPECT_EQ(links[1]->GetTargetName(), u"1_2");
    // Again: nothing changes.
    UpdateMenuLinks(*this);
    EXPECT_EQ(Captions(folder).size(), 3u);

    // "Two" moves to the other folder; the web link there stays and counts in the row.
    two->SetOutlineKey(u"2_1");
    // The new key names the new parent. Appending the screen again also puts it behind folder 2 in
    // the list.
    doc.Screens.RemoveAt(doc.Screens.Find(two));
    doc.Screens.AddTail(two);
    FillTree();
    UpdateMenuLinks(*this);
    EXPECT_EQ(Captions(folder), (std::vector<std::string>{"Link: One", "Link: Three"}));
    EXPECT_EQ(Captions(other), (std::vector<std::string>{"Our site", "Link: Two"}));
    const auto moved = Objects<CComponentLink>(other, kv::kLink);
    // The web link counts with the 80 pixels of its rectangle, 600 to 680, not with the 64 its
    // eight characters would measure, so the new link starts at 120.
    EXPECT_EQ(moved[1]->GetRect().left, 20 + 80 + 20);
}

TEST_F(MenuUpkeepTest, AContainerIsLinkedThroughItsFirstScreenOnceAndAnAuthorsLinkStays) {
    CMetaMPage* folder = Add("1", kv::pt_folder, "Chapter");
    Add("1_1", kv::pt_container, "Box");
    Add("1_1_1", kv::pt_document, "Inside");
    Add("1_2", kv::pt_container, "Empty box");
    CMetaMPage* elsewhere = Add("2", kv::pt_document, "Elsewhere");
    auto* own = new CComponentLink(nullptr);
    own->SetText(u"See also");
    own->SetTargetName(elsewhere->GetOutlineKey());
    own->SetTargetScreen(elsewhere);
    own->SetPosition(CRect(300, 100, 380, 116), FALSE);
    folder->AddComponent(own);
    FillTree();
    UpdateMenuLinks(*this);
    EXPECT_EQ(Captions(folder), (std::vector<std::string>{"See also", "Link: Inside"}));
    // The second update has to recognise its own link, although that link names the inner screen
    // and not the child 1_1. Otherwise it would add another one or shift the row.
    const CRect before = Objects<CComponentLink>(folder, kv::kLink)[1]->GetRect();
    UpdateMenuLinks(*this);
    EXPECT_EQ(Captions(folder), (std::vector<std::string>{"See also", "Link: Inside"}));
    EXPECT_EQ(Text(Objects<CComponentLink>(folder, kv::kLink)[1]->GetRect()), Text(before));
}

TEST_F(MenuUpkeepTest, RescaleGrowsObjectsAndKeepsThemClearOfTheBars) {
    CMetaMPage* screen = Add("1", kv::pt_document, "a");
    auto add = [&](const CRect& r) {
        auto* o = new CComponentRectangle();
        o->SetPosition(r, FALSE);
        screen->AddComponent(o);
        return o;
    };
    CComponentBase* fits = add(CRect(100, 100, 300, 200));
    CComponentBase* wide = add(CRect(900, 100, 1000, 150));
    CComponentBase* low = add(CRect(100, 500, 200, 640));
    ElementLayout layout = Layout();
    RescaleCourseLayout(doc, layout, 1.5f);
    // Sizes are multiplied, and the top left corner stays where it is while the result fits: 200 x
    // 100 becomes 300 x 150.
    EXPECT_EQ(Text(fits->GetRect()), "100,100,400,250");
    // 150 pixels from 900 would end at 1050, past the page width of 1008, so the object moves left
    // to 858.
    EXPECT_EQ(Text(wide->GetRect()), "858,100,1008,175");
    // 210 pixels from 500 would end at 710. The navigation bar leaves 680 - 60 = 620, so the top
    // moves up to 410.
    EXPECT_EQ(Text(low->GetRect()), "100,410,250,620");
    doc.HideNavigationBar = TRUE;
    CComponentBase* pushed = add(CRect(100, 500, 200, 640));
    ElementLayout hidden = Layout();
    // At 1.0 the new object keeps its bottom at 640, which is past the earlier limit of 620 but
    // allowed with the bar hidden. At 1.5 it would reach 710 and is stopped at the page height.
    RescaleCourseLayout(doc, hidden, 1.0f);
    EXPECT_EQ(pushed->GetRect().bottom, 640);
    RescaleCourseLayout(doc, hidden, 1.5f);
    EXPECT_EQ(pushed->GetRect().bottom, 680);
}
} // namespace kvtest
