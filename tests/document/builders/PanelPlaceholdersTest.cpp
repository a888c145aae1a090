// Panel placeholders of question screens and headings of activity screens: which parts, where,
// their refresh after a question-bar change, and the heading put in place under the objects.
#include "document/builders/BuilderFixture.h"

#include "document/PageTypes.h"
#include "document/builders/DocumentBuilders.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "objects/simple/ComponentShape.h"
#include "shell/CoursePage.h"

#include <filesystem>

namespace kvtest {
namespace {
const kv::FiveTexts kChoices{u"A", u"B"};
const kv::FiveFlags kCorrect{TRUE};
// Only two words are given, yet the tile test expects five tiles in each row: the number of tiles
// does not follow the number of words.
const kv::TenTexts kWords{u"cat", u"dog"};

// Adds one more screen to the document with each call. The question bar, Done button and theme
// settings are read while it is built, so tests change them before calling.
CMetaMPage* MultipleChoice(CKestrovaDoc& doc) {
    return kv::AddMultipleChoiceScreen(doc, u"Q", u"1", nullptr, u"Which?", kChoices, kCorrect, u"Yes", u"No",
                                       FALSE);
}

std::vector<CRect> Rects(const std::vector<CComponentComposeImage*>& parts) {
    std::vector<CRect> out;
    for (auto* p : parts) {
        out.push_back(p->GetRect());
    }
    return out;
}
} // namespace

// The theme has to exist before a question screen is built, because the Done part is left out when
// its button picture cannot be found.
class PanelPlaceholders : public BuilderTest {
protected:
    PanelPlaceholders() { WriteTheme("Fixture"); }
};

TEST_F(PanelPlaceholders, WordTilesGoInRowsWhenBuiltAndFollowTheirKindOnRelayout) {
    CMetaMPage* paragraph =
        kv::AddCompleteParagraphScreen(doc, u"Q", u"1", nullptr, u"Fill", u"****", kWords, u"Yes", u"No");
    CMetaMPage* dropdown =
        kv::AddDropdownScreen(doc, u"Q", u"2", nullptr, u"Pick", u"****", kWords, u"Yes", u"No");
    // Tiles 100 wide at 40 + i * 100 + 38 * i on the base page.
    const std::vector<CRect> row1 = {{40, 320, 140, 350},
                                     {178, 320, 278, 350},
                                     {316, 320, 416, 350},
                                     {454, 320, 554, 350},
                                     {592, 320, 692, 350}};
    // Both kinds start with the same rows. Tile 4 begins at 40 + 4 x 138 = 592, and the second row
    // differs only in its top and bottom, which come from part 26.
    for (CMetaMPage* screen : {paragraph, dropdown}) {
        EXPECT_EQ(Rects(Parts(*screen, 25)), row1);
        ASSERT_EQ(Parts(*screen, 26).size(), 5u);
        EXPECT_EQ(Parts(*screen, 26)[4]->GetRect(), CRect(592, 370, 692, 400));
    }
    // Moves the part after the screens were built, so that only the relayout can bring the new
    // place to the tiles.
    layout.rects[25] = CRect(50, 330, 150, 360);
    kv::RelayoutAllQuestionPanels(doc);
    // The paragraph's tiles are spread out again from the new left edge: tile 2 begins at 50 + 2 x
    // 138 = 326. The dropdown's tiles all take the part's rectangle as it is and lie on top of
    // each other.
    EXPECT_EQ(Parts(*paragraph, 25)[2]->GetRect(), CRect(326, 330, 426, 360));
    for (auto* tile : Parts(*dropdown, 25)) {
        EXPECT_EQ(tile->GetRect(), CRect(50, 330, 150, 360));
    }
}

TEST_F(PanelPlaceholders, ASecondCallLeavesOneFreshSet) {
    CMetaMPage* screen = MultipleChoice(doc);
    // Kept for its address only, to tell the old panel from the new one; it is not followed after
    // the second call.
    auto* first = Parts(*screen, 22).front();
    kv::AddQuestionPanelPlaceholders(doc, screen, kv::kMultipleChoice);
    EXPECT_EQ(PartNumbers(*screen), std::vector<int>({20, 22, 23, 24}));
    EXPECT_NE(Parts(*screen, 22).front(), first);
    // The old set was handed to the layout while the new one was made.
    bool sawOld = false;
    // The record holds every question since the fixture was made, and one list that contains the
    // old panel is enough.
    for (const auto& around : layout.asked) {
        sawOld = sawOld || std::find(around.begin(), around.end(), first) != around.end();
    }
    EXPECT_TRUE(sawOld);
}

// Part 20 goes with ShowQBar and part 24 with the Done button's Use flag, while 22 and 23 stay in
// each case.
TEST_F(PanelPlaceholders, PartsFollowTheCourseSettings) {
    struct Case {
        const char* name;
        BOOL showQBar;
        BOOL done;
        std::vector<int> parts;
    } cases[] = {
        {"bar and Done", TRUE, TRUE, {20, 22, 23, 24}},
        {"no bar", FALSE, TRUE, {22, 23, 24}},
        {"no Done", TRUE, FALSE, {20, 22, 23}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.ShowQBar = c.showQBar;
        doc.Buttons[kv::kBtnDone].Use = c.done;
        EXPECT_EQ(PartNumbers(*MultipleChoice(doc)), c.parts);
    }
    doc.ShowQBar = TRUE;
    // Building a screen also stores the bar's height in the document: 131 - 100 = 31.
    layout.rects[20] = CRect(40, 100, 960, 131);
    MultipleChoice(doc);
    EXPECT_EQ(doc.QBarHeight, 31);
    CMetaMPage* flash = MultipleChoice(doc);
    // Run on a finished multiple choice screen, the call takes away the old parts and leaves only
    // the Flash panel.
    kv::AddQuestionPanelPlaceholders(doc, flash, kv::kFlashQuestion);
    EXPECT_EQ(PartNumbers(*flash), std::vector<int>({27}));
    EXPECT_EQ(Parts(*flash, 27)[0]->GetRect(), CRect(50, 90, 950, 590));
}

TEST_F(PanelPlaceholders, DoneButtonPictureComesFromTheThemeOrTheAuthor) {
    CMetaMPage* screen = MultipleChoice(doc);
    auto* done = Parts(*screen, 24).front();
    EXPECT_TRUE(done->m_bFromTheme);
    EXPECT_EQ(done->m_strThemeFile, CString(u"Fixture"));
    EXPECT_TRUE(done->GetImageFile().Find(u"Themes/Fixture/buttons/regular/btn_done.png") >= 0);

    const std::string own = program / "own/done.png";
    WritePicture(own, 20, 30, RGB(1, 2, 3));
    doc.Buttons[kv::kBtnDone].UseThemeImage = FALSE;
    // With UseThemeImage off, the author's path is used as given, without a copy in the theme
    // folder.
    doc.Buttons[kv::kBtnDone].Image = CString(own);
    EXPECT_EQ(Parts(*MultipleChoice(doc), 24).front()->GetImageFile(), CString(own));

    doc.Buttons[kv::kBtnDone].UseThemeImage = TRUE;
    doc.Theme = u"Missing";
    // Cleared so that the list below holds only what the next build reports.
    messages.Clear();
    CMetaMPage* broken = MultipleChoice(doc);
    // A missing button picture costs the screen only its Done part; the other parts are still
    // built.
    EXPECT_EQ(PartNumbers(*broken), std::vector<int>({20, 22, 23}));
    EXPECT_EQ(messages.Texts(),
              std::vector<CString>({u"Unable to find button image for 'Done' button.\nTheme may "
                                    u"be damaged or incomplete."}));
}

TEST_F(PanelPlaceholders, QuestionBarRefreshRemovesAndRestoresItAboveTheTopPanel) {
    CMetaMPage* a = MultipleChoice(doc);
    CMetaMPage* b = kv::AddFreeFormTextScreen(doc, nullptr, u"2");
    CMetaMPage* flash = MultipleChoice(doc);
    kv::AddQuestionPanelPlaceholders(doc, flash, kv::kFlashQuestion);
    // Moves the top panel of one screen only, to show that the bar follows that screen's panel and
    // not the layout table.
    Parts(*b, 22).front()->SetPosition(CRect(60, 200, 900, 260), TRUE);

    doc.ShowQBar = FALSE;
    kv::RefreshQuestionPlaceholders(doc);
    EXPECT_TRUE(Parts(*a, 20).empty());
    EXPECT_TRUE(Parts(*b, 20).empty());

    doc.ShowQBar = TRUE;
    kv::RefreshQuestionPlaceholders(doc);
    ASSERT_EQ(Parts(*a, 20).size(), 1u);
    // The bar takes its left and right from the top panel and ends one pixel above it. The panel
    // begins at 140 and the bar is 28 high, so it runs from 111 to 139. On the other screen the
    // panel at 200 gives 171 to 199.
    EXPECT_EQ(Parts(*a, 20)[0]->GetRect(), CRect(40, 111, 960, 139));
    ASSERT_EQ(Parts(*b, 20).size(), 1u);
    EXPECT_EQ(Parts(*b, 20)[0]->GetRect(), CRect(60, 171, 900, 199));
    EXPECT_EQ(PartNumbers(*flash), std::vector<int>({27})) << "no top panel: no bar";
}

TEST_F(PanelPlaceholders, ActivityHeadingGoesInPlaceUnderTheObjects) {
    CMetaMPage* screen = kv::CreateActivityScreen(doc, u"Act", u"5", nullptr);
    auto* shape = new CComponentRectangle(nullptr);
    shape->SetPosition(CRect(1, 2, 3, 4), TRUE);
    // Added before there is a heading, so the heading has to be put beneath an object that is
    // already there.
    screen->AddComponent(shape);
    kv::AddActivityComposeImage(doc, screen, kv::kHangman);
    auto* oldHeading = Parts(*screen, 28).front();
    kv::AddActivityComposeImage(doc, screen, kv::kHangman);

    // One shape and one heading: the second call replaced the first heading and did not add
    // another.
    ASSERT_EQ(screen->Components.GetCount(), 2);
    auto* heading = dynamic_cast<CComponentComposeImage*>(screen->Components.GetHead());
    ASSERT_NE(heading, nullptr);
    EXPECT_NE(heading, oldHeading);
    EXPECT_EQ(screen->Components.GetTail(), shape) << "the same object, not a copy";
    EXPECT_EQ(shape->GetRect(), CRect(1, 2, 3, 4));
    EXPECT_TRUE(heading->m_bKeepAspect);
}

// The left edge shrinks with the page width: 155 x 800 / 1008 = 123.01 gives 123. The height of
// 500 comes from the table's part 28, which runs from 100 to 600. For the hangman, 500 x 1.2509 =
// 625.45 gives a width of 625.
TEST_F(PanelPlaceholders, HeadingGeometryByActivity) {
    struct Case {
        int code;
        int page;
        int part;
        int left;
        float ratio;
    } cases[] = {
        {kv::kCrossword, 1008, 28, 132, 1.3333f},  {kv::kTicTacKnow, 1008, 28, 132, 1.3333f},
        {kv::kWordsearch, 1008, 28, 117, 1.3871f}, {kv::kHangman, 1008, 28, 155, 1.2509f},
        {kv::kJigsaw, 1008, 28, 3, 1.8029f},       {kv::kMemory, 1008, 29, 3, 1.8029f},
        {kv::kHangman, 800, 28, 123, 1.2509f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Must come before the screen is made, as the heading's left edge depends on the page
        // width at that time.
        SetPage(c.page, 680);
        CMetaMPage* screen = kv::CreateActivityScreen(doc, u"Act", u"5", nullptr);
        kv::AddActivityComposeImage(doc, screen, c.code);
        ASSERT_EQ(PartNumbers(*screen), std::vector<int>({c.part}));
        auto* heading = Parts(*screen, c.part).front();
        EXPECT_FLOAT_EQ(heading->m_fAspectRatio, c.ratio);
        EXPECT_EQ(heading->GetRect().left, c.left);
        EXPECT_EQ(heading->GetRect().top, 100);
        // Landscape pages keep the aspect by the height: right = left + 500 x ratio.
        EXPECT_EQ(heading->GetRect().right, c.left + static_cast<int>(500.0 * c.ratio));
    }
}

// The page element layout's activity area (3, 61, 1007, 619): a heading that keeps its aspect by
// the height would reach past the frame on the right, so it is made smaller to fit the frame.
TEST_F(PanelPlaceholders, AHeadingTooWideForThePageFrameIsMadeSmaller) {
    // The area is 558 high. At a ratio of 1.8029 the heading would be 1006 wide and end at 1009,
    // past 1007. A width of 1004 allows a height of 556, which gives a width of 1002 and so the
    // right edge 1005 and the bottom 617. The crossword needs only 743 and ends at 875, so it
    // keeps the full height.
    layout.rects[28] = CRect(3, 61, 1007, 619);
    layout.rects[29] = CRect(3, 61, 1007, 619);
    const struct {
        int code;
        CRect rect;
    } cases[] = {
        {kv::kJigsaw, CRect(3, 61, 1005, 617)},   {kv::kSlider, CRect(3, 61, 1005, 617)},
        {kv::kMemory, CRect(3, 61, 1005, 617)},   {kv::kCrossword, CRect(132, 61, 875, 619)},
        {kv::kHangman, CRect(155, 61, 853, 619)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        CMetaMPage* screen = kv::CreateActivityScreen(doc, u"Act", u"5", nullptr);
        kv::AddActivityComposeImage(doc, screen, c.code);
        // The memory activity has its heading under part number 29, the others under 28.
        EXPECT_EQ(Parts(*screen, c.code == kv::kMemory ? 29 : 28).front()->GetRect(), c.rect);
    }
}
} // namespace kvtest

namespace kvtest {
TEST_F(PanelPlaceholders, TheLoaderReachesTheBuildersOnceInstalled) {
    CMetaMPage* screen = kv::CreateActivityScreen(doc, u"Act", u"5", nullptr);
    // Called through the document and not through kv, which works because the fixture's
    // constructor installed the builders.
    doc.AddActivityComposeImage(screen, kv::kMemory);
    EXPECT_EQ(PartNumbers(*screen), std::vector<int>({29}));
    CMetaMPage* question = MultipleChoice(doc);
    // The screen was built as multiple choice; the call for the free-form type replaces its parts
    // with a set that also has part 30.
    doc.AddQuestionPanelPlaceholders(question, kv::kFreeFormText);
    EXPECT_EQ(PartNumbers(*question), std::vector<int>({20, 22, 23, 24, 30}));

    // A part read back from a file composes its picture again.
    ScopedHome home;
    const std::string path = program / "course/parts.ksv";
    std::filesystem::create_directories(program / "course");
    ASSERT_TRUE(doc.SaveCourseFile(CString(path)));
    CKestrovaDoc reopened;
    ASSERT_TRUE(reopened.OpenCourseFile(CString(path)));
    // The question screen was added last, so it is the tail again after reading.
    CMetaMPage* read = reopened.Screens.GetTail();
    // This has to hold before the loop below means anything: without a part 23 the loop would
    // check nothing.
    ASSERT_EQ(PartNumbers(*read), std::vector<int>({20, 22, 23, 24, 30}));
    for (auto* part : Parts(*read, 23)) {
        EXPECT_NE(part->GetDisplayBitmap(), nullptr);
    }
}
} // namespace kvtest
