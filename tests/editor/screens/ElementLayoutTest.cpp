// The page element layout on the shipped themes at the base page and at 800 x 600.
#include "editor/screens/ScreensFixture.h"

#include "objects/pictures/ComponentBackgroundImage.h"
#include "settings/themes/ButtonsFromXML.h"

using namespace kv::editor;

namespace kvtest {
namespace {
// Checks the rectangles that ElementLayout gives for page elements, mostly by comparing them with
// the button entries kept in doc.Buttons. LayoutNavButtons works those entries out for the current
// page and theme, so tests run it before reading them. The entries live in the document, which is
// why a later Layout() object can use what an earlier one placed. GetElementRect also takes the
// old parts of the background screen, and together with the shared state it decides whether a part
// keeps its old place or gets a standard one.
constexpr int kCompacting[] = {kElemNext,     kElemBack, kElemMenu,    kElemQuit,
                               kElemGlossary, kElemHelp, kElemOutline, kElemSearch};
// Runs parallel to kCompacting: the button at each index belongs to the element code at the same
// index. Keep order and length equal, since one loop indexes both.
constexpr int kOwnEntry[] = {kv::kBtnNext,     kv::kBtnBack, kv::kBtnMenu,    kv::kBtnQuit,
                             kv::kBtnGlossary, kv::kBtnHelp, kv::kBtnOutline, kv::kBtnSearch};

// Gives left, top, right, bottom, so a failed comparison prints readable numbers and expected
// values can be written as plain strings.
std::string Text(const CRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

class ElementLayoutTest : public ScreensTest {
protected:
    // Setting Use is not enough for Menu: a linear course does not count that button, so the
    // course is made menu-based as well.
    void ShowAllButtons() {
        for (NavButton& b : doc.Buttons) {
            b.Use = TRUE;
        }
        doc.MultipleTopicCourse = 1;
        doc.UseHelp = 1;
    }
    // Returns a copy of the stored rectangle, so a value read before LayoutNavButtons runs does
    // not follow later changes.
    CRect Entry(int index) const { return CRect(doc.Buttons[static_cast<size_t>(index)].Rect); }
    // An old part of the background screen at a rectangle.
    CComponentBackgroundImage* OldPart(int code, const CRect& r) {
        // The fixture owns the part through m_old; the returned pointer is good until ClearOld or
        // the end of the test.
        auto* part = new CComponentBackgroundImage();
        part->SetPart(code);
        part->SetPosition(r, FALSE);
        m_old.emplace_back(part);
        return part;
    }
    void ClearOld() { m_old.clear(); }
    // The pointers are borrowed from m_old and must not be used after ClearOld.
    std::vector<CComponentBase*> Old() const {
        std::vector<CComponentBase*> out;
        for (const auto& p : m_old) {
            out.push_back(p.get());
        }
        return out;
    }

private:
    std::vector<std::unique_ptr<CComponentBackgroundImage>> m_old;
};
} // namespace

TEST_F(ElementLayoutTest, EveryShownButtonKeepsItsEntryOnTheShippedThemesAtBothSizes) {
    struct Page {
        int w, h;
        const char* next; // Next's entry: right-hand buttons move with the right edge, all with the bottom
        const char* quit;
    };
    // Next stays 80 from the right edge and 56 from the bottom: 1008 - 80 = 928 and 680 - 56 =
    // 624, then 800 - 80 = 720 and 600 - 56 = 544. Quit keeps its left at 8. Both stay 72 by 52,
    // so buttons are moved with the page but not scaled.
    const Page pages[] = {{1008, 680, "928,624,1000,676", "8,624,80,676"},
                          {800, 600, "720,544,792,596", "8,544,80,596"}};
    for (const char* theme : {"Classical", "Harbour"}) {
        for (const Page& p : pages) {
            UsePage(p.w, p.h);
            UseTheme(theme);
            ShowAllButtons();
            ElementLayout layout = Layout();
            layout.LayoutNavButtons();
            EXPECT_EQ(Text(Entry(kv::kBtnNext)), p.next) << theme << " " << p.w;
            EXPECT_EQ(Text(Entry(kv::kBtnQuit)), p.quit) << theme << " " << p.w;
            for (size_t i = 0; i < std::size(kCompacting); ++i) {
                // With every button shown and no old parts passed in, nothing moves up and each
                // code must give its own entry.
                EXPECT_EQ(Text(layout.GetElementRect({}, kCompacting[i])), Text(Entry(kOwnEntry[i])))
                    << theme << " " << p.w << " code " << kCompacting[i];
            }
            EXPECT_EQ(Text(layout.GetElementRect({}, kElemPage)), Text(CRect(0, 0, p.w, p.h)));
            const CRect nav = layout.GetElementRect({}, kElemNavigationBar);
            EXPECT_EQ(nav.bottom, p.h) << theme;
            EXPECT_EQ(nav.Width(), p.w) << theme;
            const CRect top = layout.GetElementRect({}, kElemTopBar);
            // The top bar follows the page's width but keeps its height of 60 on the smaller page
            // too.
            EXPECT_EQ(Text(top), Text(CRect(0, 0, p.w, 60)));
            EXPECT_EQ(doc.TopBarHeight, 60);
            // The progress bar is centred on the navigation bar.
            const CRect progress = layout.GetElementRect({}, kElemProgressBar);
            // Half of an odd height is rounded up: a bar 15 high would start 8 above the middle,
            // not 7.
            EXPECT_EQ(progress.top, (nav.top + nav.bottom) / 2 - (progress.Height() + 1) / 2) << theme;
        }
    }
}

// Buttons fill the entries in the order Next, Back, Menu, Quit and so on. With Next hidden, Back
// takes Next's entry, Menu takes Back's and Quit takes Menu's.
TEST_F(ElementLayoutTest, HiddenButtonsLetTheFollowingOnesMoveUpTheOrder) {
    ShowAllButtons();
    doc.Buttons[kv::kBtnNext].Use = FALSE;
    ElementLayout layout = Layout();
    layout.LayoutNavButtons();
    EXPECT_EQ(Text(layout.GetElementRect({}, kElemBack)), Text(Entry(kv::kBtnNext)));
    EXPECT_EQ(Text(layout.GetElementRect({}, kElemMenu)), Text(Entry(kv::kBtnBack)));
    EXPECT_EQ(Text(layout.GetElementRect({}, kElemQuit)), Text(Entry(kv::kBtnMenu)));
    // The hidden button itself still reports its own entry, the same rectangle that Back now has.
    EXPECT_EQ(Text(layout.GetElementRect({}, kElemNext)), Text(Entry(kv::kBtnNext)));

    // A linear course never counts its Menu button: Quit takes Menu's entry.
    ShowAllButtons();
    // Must follow ShowAllButtons, which sets the course to menu-based.
    doc.MultipleTopicCourse = 0;
    ElementLayout linear = Layout();
    linear.LayoutNavButtons();
    EXPECT_EQ(Text(linear.GetElementRect({}, kElemQuit)), Text(Entry(kv::kBtnMenu)));
    // Back comes before Menu in the order, so leaving Menu out does not move it.
    EXPECT_EQ(Text(linear.GetElementRect({}, kElemBack)), Text(Entry(kv::kBtnBack)));
}

TEST_F(ElementLayoutTest, AMovedPartKeepsItsPlaceUntilThePageSizeChangesOrTheLayoutIsReset) {
    ShowAllButtons();
    // Fills the standard entries first; both the clash check and the expected values below need
    // them.
    Layout().LayoutNavButtons();
    const CRect moved(500, 300, 572, 352);
    OldPart(kElemNext, moved);
    EXPECT_EQ(Text(Layout().GetElementRect(Old(), kElemNext)), Text(moved));
    // One that sits on another button's standard entry is placed again.
    OldPart(kElemBack, Entry(kv::kBtnNext));
    EXPECT_EQ(Text(Layout().GetElementRect(Old(), kElemBack)), Text(Entry(kv::kBtnBack)));
    // The old parts are still passed in, so a return to the standard entry shows that reset
    // overrides a moved place.
    state.reset = TRUE;
    EXPECT_EQ(Text(Layout().GetElementRect(Old(), kElemNext)), Text(Entry(kv::kBtnNext)));
    // Cleared so that the next check depends on the size alone.
    state.reset = FALSE;
    // state.width is the page width the old places belong to. Since the page is still 1008 wide,
    // 800 here counts as a change of size.
    state.width = 800;
    EXPECT_EQ(Text(Layout().GetElementRect(Old(), kElemNext)), Text(Entry(kv::kBtnNext)));
}

TEST_F(ElementLayoutTest, BottomPanelOfALowPageIsWidenedTo110AndRaisedBy10) {
    UsePage(1008, 200);
    UseTheme("Classical");
    // The designed box is 579 - 262 = 317 high, which scales to about 93 and so falls below the
    // minimum of 110. Its top scales to 262 * 200 / 680, cut to 77, and is expected at 67 after
    // the raise.
    const float hs = 200.0f / 680.0f;
    const int top = static_cast<int>(262 * hs);
    const CRect box = Layout().GetElementRect({}, kElemBottomPanel);
    EXPECT_EQ(box.Height(), 110);
    EXPECT_EQ(box.top, top - 10);
    // On the base page it is the designed box.
    UsePage(1008, 680);
    EXPECT_EQ(Text(Layout().GetElementRect({}, kElemBottomPanel)), "39,262,967,579");
}

TEST_F(ElementLayoutTest, APrintButtonOverTheNavigationBarIsLiftedToEnd3PixelsAboveIt) {
    // Puts the button low enough to run into the navigation bar; LayoutNavButtons then corrects
    // the entry in doc.Buttons.
    doc.SundryButtonSet->FindButton(kButtonPrint)->m_nTop = 600;
    ElementLayout layout = Layout();
    layout.LayoutNavButtons();
    const CRect nav = layout.GetElementRect({}, kElemNavigationBar);
    EXPECT_EQ(Entry(kv::kBtnPrint).bottom, nav.top - 3);
    // The button is moved up whole, not cut off at the bar.
    EXPECT_EQ(CRect(Entry(kv::kBtnPrint)).Height(), doc.SundryButtonSet->FindButton(kButtonPrint)->m_nHeight);
}

TEST_F(ElementLayoutTest, AnEmptyCourseNameIsMeasuredAndCentredAsCourseName) {
    // Blanks alone count as an empty name.
    doc.CourseName = u"   ";
    const CRect r = Layout().GetElementRect({}, kElemCourseName);
    ASSERT_FALSE(measurer.texts.empty());
    EXPECT_EQ(measurer.texts.back(), "Course Name ");
    const int width = 8 * 12;
    EXPECT_EQ(Text(r), Text(CRect(504 - width / 2, 0, 504 - width / 2 + width, 54)));
}

TEST_F(ElementLayoutTest, PartsPastThePageEdgesEndShortOfThemWithTheirSizeKept) {
    struct Case {
        int w, h;
        CRect old;
        const char* expected;
    };
    // 800 x 600: int(2 x ws) = 1, int(3 x s) = 2; base page: 2 and 3.
    const Case cases[] = {
        {1008, 680, CRect(990, 300, 1062, 352), "934,300,1006,352"},
        {1008, 680, CRect(300, 650, 372, 702), "300,625,372,677"},
        {1008, 680, CRect(-30, -20, 42, 32), "2,3,74,55"},
        {800, 600, CRect(780, 580, 852, 632), "726,545,798,597"},
    };
    for (const Case& c : cases) {
        UsePage(c.w, c.h);
        UseTheme("Classical");
        Layout().LayoutNavButtons();
        // Otherwise the previous row's part, which has the same code, would still be in the list
        // passed to the layout.
        ClearOld();
        OldPart(kElemShrink, c.old);
        EXPECT_EQ(Text(Layout().GetElementRect(Old(), kElemShrink)), c.expected) << c.w;
    }
}

TEST_F(ElementLayoutTest, CodesWithoutAPlaceAndMissingButtonSetsGiveEmptyRectangles) {
    for (int code : {9, 18, 19, 31, 33, 99, -1}) {
        EXPECT_TRUE(Layout().GetElementRect({}, code).IsRectEmpty()) << code;
    }
    // Without the sundry buttons even the whole page, which otherwise has a rectangle, comes back
    // empty.
    doc.SundryButtonSet.reset();
    EXPECT_TRUE(Layout().GetElementRect({}, kElemPage).IsRectEmpty());
}

TEST_F(ElementLayoutTest, ContentAreasFollowTheBarSpaceOptions) {
    struct Case {
        BOOL swap, removeTop, removeNav;
        int top, bottom;
    };
    // Without a swap each option frees its own edge: removeTop takes the top from 60 to 0, and
    // removeNav takes the bottom from 620 to 680. In the swapped rows removeNav frees the top
    // instead.
    const Case cases[] = {
        {0, 0, 0, 60, 620}, {0, 1, 0, 0, 620}, {0, 0, 1, 60, 680},
        {1, 1, 0, 60, 620}, {1, 0, 1, 0, 620}, {1, 1, 1, 0, 680},
    };
    for (const Case& c : cases) {
        doc.SwapTopAndNavigationBars = c.swap;
        doc.RemoveTopBarSpace = c.removeTop;
        doc.RemoveNavigationBarSpace = c.removeNav;
        const CRect r = Layout().GetElementRect({}, kElemQuestionContent);
        EXPECT_EQ(r.top, c.top) << c.swap << c.removeTop << c.removeNav;
        EXPECT_EQ(r.bottom, c.bottom) << c.swap << c.removeTop << c.removeNav;
        // The sides are the same in every row; the bar options affect only top and bottom.
        EXPECT_EQ(r.left, 3);
        EXPECT_EQ(r.right, 1007);
    }
}

// Activity areas stand inside the theme's page frame as question areas do, on any page size.
TEST_F(ElementLayoutTest, ActivityAreasStandInsideThePageFrame) {
    for (const auto& [w, h] : {std::pair{1008, 680}, std::pair{800, 600}}) {
        UsePage(w, h);
        for (int code : {kElemActivityContent, kElemActivityContent2}) {
            const CRect r = Layout().GetElementRect({}, code);
            EXPECT_EQ(r.left, 3) << w << " " << code;
            // The right edge follows the page, 1007 and 799, while the left stays at 3.
            EXPECT_EQ(r.right, w - 1) << w << " " << code;
            // Only a lower bound is checked: more than 340 on the base page and more than 300 on
            // the smaller one.
            EXPECT_GT(r.Height(), h / 2) << w << " " << code;
        }
    }
}
} // namespace kvtest
