// The look pages without a window: the Themes page's theme switch, the navigation-buttons pages
// and their previews, the Background page and the Fonts pages.
#include "document/KestrovaDoc.h"
#include "platform/base/strings/TextNumbers.h"
#include "platform/image/CxImage.h"
#include "settings/themes/ButtonsFromXML.h"
#include "settings/themes/SundryControlsFromXML.h"
#include "settingsview/presenters/BackgroundPagePresenter.h"
#include "settingsview/presenters/ButtonPreview.h"
#include "settingsview/presenters/FontPagePresenter.h"
#include "settingsview/presenters/ListSearch.h"
#include "settingsview/presenters/NavButtonsPresenter.h"
#include "settingsview/presenters/ThemesPresenter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace kv::settings;
namespace fs = std::filesystem;

namespace {
// Themes/ with the installed Classical and Harbour, "Blue" and "Blue Sky" (style sheets only)
// and "Plain" (no medium button set).
struct LookThemes {
    // The body can already use dir, because members are built before a constructor's body runs.
    // The order inside matters too: Plain's button sheets are copied from the Classical folder
    // made a few lines earlier, so that copy has to come first.
    LookThemes() {
        const fs::path installed = fs::path(KV_DATA_DIR) / "Themes";
        const fs::path themes = dir.path() / "Themes";
        fs::create_directories(themes);
        for (const char* theme : {"Classical", "Harbour"}) {
            fs::copy(installed / theme, themes / theme, fs::copy_options::recursive);
        }
        // This file lies beside the theme folders, not in one of them. SetDefaults reports the
        // folder as incomplete without it, and one test removes this private copy to get that
        // report.
        fs::copy(installed / "sundry_controls.xml", themes / "sundry_controls.xml");
        // The two names share a beginning, so a lookup that stops at the first prefix match can be
        // told from one that prefers an equal name.
        dir.Write("Themes/Blue/Blue.css", ":::bodyfontcolor default: #0000FF\n");
        dir.Write("Themes/Blue Sky/Blue Sky.css", ":::bodyfontcolor default: #8080FF\n");
        dir.Write("Themes/Plain/Plain.css", ":::bodybackground default: #102030\n");
        for (const char* size : {"small", "regular"}) {
            fs::create_directories(themes / "Plain/buttons" / size);
            // Only the button sheets are copied, no pictures, so Plain has sets that can be parsed
            // but no button images of its own.
            fs::copy(themes / "Classical/buttons" / size / "buttons.xml",
                     themes / "Plain/buttons" / size / "buttons.xml");
        }
    }
    CString Folder() const { return CString::FromUtf8(dir / "Themes"); }
    kvtest::TempDir dir;
};

// GoogleTest builds a new fixture object for each test, so every test gets its own theme folder,
// document, counters and message list, and may change or delete files without touching the others.
class LookTest : public ::testing::Test {
protected:
    // Clearing the flag here means that a later IsModified reports what the test did and not how
    // the document was built.
    void SetUp() override { doc.SetModifiedFlag(FALSE); }
    // A Themes page set up as at program start, counting the reloads it asks for.
    std::unique_ptr<ThemesPresenter> MakeThemesPage() {
        auto page = std::make_unique<ThemesPresenter>(doc, themes.Folder());
        // The callbacks capture the fixture, so the page must not outlive it; the tests keep the
        // returned pointer in a local variable, which is gone before the fixture is.
        page->refreshFonts = [this] { ++fontRefreshes; };
        page->refreshButtons = [this] { ++buttonRefreshes; };
        page->rebuildQBar = [this] { ++qbarRebuilds; };
        page->showMessage = [this](const CString& m) { messages.push_back(m); };
        // The callbacks are attached before this call and the counters zeroed after it, so reloads
        // asked for by the set-up are not counted. The message list is not emptied: a message
        // raised by the set-up still fails a test that expects none.
        page->SetDefaults();
        doc.SetModifiedFlag(FALSE);
        fontRefreshes = buttonRefreshes = qbarRebuilds = 0;
        return page;
    }
    // Compares whole names, so "Blue" gives 0 and "Blue Sky" gives 1 in the installed order Blue,
    // Blue Sky, Classical, Harbour, Plain. A name that is not listed gives -1, which the list
    // presenters also use for no selection.
    int Row(const ThemesPresenter& page, const char16_t* theme) {
        for (size_t i = 0; i < page.Themes().size(); ++i) {
            if (page.Themes()[i] == CString(theme)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    LookThemes themes;
    CKestrovaDoc doc;
    int fontRefreshes = 0;
    int buttonRefreshes = 0;
    int qbarRebuilds = 0;
    std::vector<CString> messages;
};
} // namespace

TEST(LookListSearch, EqualEntryFirstThenTheFirstThatBeginsWithTheText) {
    // The longer entries stand before the shorter ones they begin with. A search for the first
    // prefix alone would answer 0 for "Blue" and 3 for "10"; the equal entries are at 1 and 4.
    const std::vector<CString> rows = {u"Blue Sky", u"Blue", u"Harbour", u"100", u"10"};
    struct Case {
        // "1" equals no row and takes row 3, the first that begins with it. "101" is longer than
        // its near matches and finds nothing, and an empty text gives -1 although every row begins
        // with it.
        const char16_t* text;
        int row;
    } cases[] = {{u"Blue", 1}, {u"blue", 1}, {u"Blue S", 0}, {u"harb", 2},
                 {u"10", 4},   {u"1", 3},    {u"101", -1},   {u"", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(FindListText(rows, CString(c.text)), c.row) << CString(c.text).ToUtf8();
    }
}

TEST_F(LookTest, ThemesPageStartsWithTheFirstThemeAndLoadsTheInterfaceControls) {
    auto page = MakeThemesPage();
    EXPECT_EQ(page->Themes(),
              (std::vector<CString>{u"Blue", u"Blue Sky", u"Classical", u"Harbour", u"Plain"}));
    // The list for single elements offers the same number of themes as the main list, including
    // those without button sets.
    EXPECT_EQ(page->ElementThemes().size(), 5u);
    EXPECT_EQ(doc.Theme, CString(u"Blue"));
    EXPECT_EQ(page->View(ThemesPresenter::kThemeList).selection, 0);
    // Blue has no button sets of its own: Classical's are taken, with mix and match.
    EXPECT_TRUE(page->View(ThemesPresenter::kMix).checked);
    EXPECT_EQ(doc.ButtonTheme, CString(u"Classical"));
    EXPECT_NE(doc.NavButtonSet, nullptr);
    EXPECT_EQ(doc.NavButtonScale, 100);
    EXPECT_EQ(doc.AutoNavButtonSize, 1);
    EXPECT_NE(doc.SundryControls, nullptr);
    EXPECT_FALSE(doc.IsModified()) << "the first set-up is no change of the author's";
    EXPECT_FALSE(page->View(ThemesPresenter::kLock).enabled);
}

TEST_F(LookTest, ChoosingHarbourWritesItsFontsAndColoursLoadsBothSetsAndRefreshesThePages) {
    auto page = MakeThemesPage();
    // Values that Harbour does not use are planted first, so the checks below can pass only if the
    // switch overwrites them.
    doc.FontName[0] = u"Courier";
    doc.FontFamily[0] = u"monospace";
    doc.FontSizePoints[0] = u"30";
    // The set-up has already loaded sets, so both are dropped here; a pointer that is not null
    // afterwards proves that the switch loaded them again.
    doc.NavButtonSet.reset();
    doc.SundryButtonSet.reset();
    page->ChooseTheme(Row(*page, u"Harbour"));
    EXPECT_EQ(doc.Theme, CString(u"Harbour"));
    EXPECT_EQ(doc.FontName[0], CString(u"Arial"));
    EXPECT_EQ(doc.FontFamily[0], CString(u"Arial, Helvetica, sans-serif"));
    EXPECT_EQ(doc.FontSizePoints[0], CString(u"12"));
    EXPECT_EQ(doc.FontColor[0], RGB(0x1D, 0x2B, 0x33));
    EXPECT_EQ(doc.BgColor, RGB(0xF2, 0xF8, 0xFB));
    EXPECT_EQ(doc.FontSizePoints[5], CString(u"11"));
    ASSERT_NE(doc.NavButtonSet, nullptr);
    ASSERT_NE(doc.SundryButtonSet, nullptr);
    EXPECT_EQ(doc.ButtonTheme, CString(u"Harbour"));
    // A switch may refresh the font and button pages more than once, but it must rebuild the bar
    // exactly once.
    EXPECT_GE(fontRefreshes, 1);
    EXPECT_GE(buttonRefreshes, 1);
    EXPECT_EQ(qbarRebuilds, 1);
    EXPECT_EQ(page->PreviewName(), CString(u"Harbour"));
    // Compares the first 13 characters only, so the rest of the theme's description can be
    // reworded without breaking the test.
    EXPECT_EQ(page->Description().Left(13), CString(u"A fresh, open"));
    EXPECT_FALSE(page->PreviewPicture().IsEmpty());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(messages.empty());
}

TEST_F(LookTest, MixAndMatchKeepsPerElementThemesThroughAThemeSwitch) {
    auto page = MakeThemesPage();
    // Classical becomes the course theme before mix and match is ticked, so the element themes
    // that are still empty have a known name to take.
    page->ChooseTheme(Row(*page, u"Classical"));
    page->Click(ThemesPresenter::kMix, true);
    EXPECT_EQ(doc.UseElementThemes, 1);
    EXPECT_EQ(doc.TopBarTheme, CString(u"Classical")) << "an empty element takes the course theme";
    EXPECT_TRUE(page->View(ThemesPresenter::kTopBar).enabled);
    // Element choices are indexes into ElementThemes, so the row is looked up there and not with
    // Row, which searches Themes.
    int harbour = -1;
    for (size_t i = 0; i < page->ElementThemes().size(); ++i) {
        if (page->ElementThemes()[i] == CString(u"Harbour")) {
            harbour = static_cast<int>(i);
        }
    }
    page->ChooseElement(ThemesPresenter::kTopBar, harbour);
    EXPECT_EQ(doc.TopBarTheme, CString(u"Harbour"));
    // The switch compares each element with the outgoing theme. The top bar holds Harbour, not
    // Classical, and is left alone; the navigation bar holds Classical and moves to Plain.
    page->ChooseTheme(Row(*page, u"Plain"));
    EXPECT_EQ(doc.TopBarTheme, CString(u"Harbour")) << "an element of its own keeps it";
    EXPECT_EQ(doc.NavigationBarTheme, CString(u"Plain"))
        << "an element that followed the old theme follows the new";
    EXPECT_EQ(page->View(ThemesPresenter::kTopBar).text, CString(u"Harbour"));

    // Going back to one theme for all discards the separate choice: the top bar loses Harbour and
    // takes the course theme, Plain.
    page->Click(ThemesPresenter::kSame, true);
    EXPECT_EQ(doc.UseElementThemes, 0);
    EXPECT_EQ(doc.TopBarTheme, CString(u"Plain"));
    EXPECT_FALSE(page->View(ThemesPresenter::kTopBar).enabled);
}

TEST_F(LookTest, AThemeWithoutAMediumSetTakesClassicalsAndSwitchesMixAndMatchOn) {
    auto page = MakeThemesPage();
    // Size 1 asks for the medium set, the one Plain lacks, and so brings about the fallback to
    // Classical.
    doc.NavButtonSize = 1;
    doc.SundryButtonSize = 2;
    page->ChooseTheme(Row(*page, u"Plain"));
    EXPECT_EQ(doc.UseElementThemes, 1);
    EXPECT_EQ(doc.ButtonTheme, CString(u"Classical"));
    EXPECT_TRUE(page->View(ThemesPresenter::kMix).checked);
    EXPECT_FALSE(page->View(ThemesPresenter::kSame).checked);
    // The selection is a row number and is turned back into a name here, which needs a row to be
    // selected: -1 cast to size_t would lie far outside the list.
    EXPECT_EQ(page->ElementThemes()[static_cast<size_t>(page->View(ThemesPresenter::kButtons).selection)],
              CString(u"Classical"));
    ASSERT_NE(doc.NavButtonSet, nullptr);
    // The colour is the #102030 of Plain's own style sheet, so only the buttons are borrowed from
    // Classical.
    EXPECT_EQ(doc.BgColor, RGB(0x10, 0x20, 0x30));
}

TEST_F(LookTest, StoredThemeBlueSelectsBlueNotBlueSkyAndAnUnknownThemeSelectsNothing) {
    auto page = MakeThemesPage();
    // Blue Sky is selected first, so the selection has to move when Blue is loaded; a list that
    // stayed where it was would fail.
    doc.Theme = u"Blue Sky";
    page->LoadFromDocument(false);
    doc.Theme = u"Blue";
    page->LoadFromDocument(false);
    EXPECT_EQ(page->Themes()[static_cast<size_t>(page->View(ThemesPresenter::kThemeList).selection)],
              CString(u"Blue"));
    EXPECT_EQ(page->PreviewName(), CString(u"Blue"));
    doc.Theme = u"Gone";
    page->LoadFromDocument(false);
    // A stored theme with no folder clears both selection and preview instead of keeping those of
    // Blue, and the load does not mark the document as changed.
    EXPECT_EQ(page->View(ThemesPresenter::kThemeList).selection, -1);
    EXPECT_TRUE(page->PreviewName().IsEmpty());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(LookTest, AThemesFolderWithoutSundryControlsEndsTheProgramWithTheMessage) {
    fs::remove(themes.dir.path() / "Themes/sundry_controls.xml");
    // The page is built by hand and not with MakeThemesPage, because themesIncomplete must be
    // attached before SetDefaults, the call that finds the file missing.
    ThemesPresenter page(doc, themes.Folder());
    CString said;
    // The handler only records the text, so SetDefaults returns and the test goes on to compare
    // it.
    page.themesIncomplete = [&said](const CString& m) { said = m; };
    page.SetDefaults();
    EXPECT_EQ(
        said,
        CString(u"Kestrova 'Themes' folder is incomplete:\n   - file 'sundry_controls.xml' is missing.\n\n"
                u"Unable to continue."));
}

TEST_F(LookTest, SetButtonSizesReloadsTheSetsAtTheNewSizesAndMarksTheCourse) {
    auto page = MakeThemesPage();
    page->ChooseTheme(Row(*page, u"Classical"));
    // Choosing the theme has marked the document, so the flag is cleared again to let the later
    // check speak for the size change alone.
    doc.SetModifiedFlag(FALSE);
    doc.NavButtonSize = 0;
    // Dropping the set makes the check below prove a reload and not a leftover from ChooseTheme.
    doc.NavButtonSet.reset();
    page->ButtonSizesChanged();
    ASSERT_NE(doc.NavButtonSet, nullptr);
    EXPECT_TRUE(doc.IsModified());
    // One rebuild comes from ChooseTheme and one from ButtonSizesChanged.
    EXPECT_EQ(qbarRebuilds, 2);
}

// Buttons.
TEST_F(LookTest, WithoutAnEvaluateButtonNextIsShownTickedDisabledAndStoredVisible) {
    SetButtonSheetDefaults(doc);
    // kBtnDone is the button whose tab reads "Evaluate". With it and Next both off, loading Next's
    // page writes Use back to TRUE, so this load changes the document as well as the view.
    doc.Buttons[kv::kBtnDone].Use = FALSE;
    doc.Buttons[kv::kBtnNext].Use = FALSE;
    ButtonPagePresenter next(doc, kv::kBtnNext);
    next.LoadPage(true);
    EXPECT_TRUE(next.View(ButtonPagePresenter::kVisible).checked);
    EXPECT_FALSE(next.View(ButtonPagePresenter::kVisible).enabled);
    EXPECT_TRUE(doc.Buttons[kv::kBtnNext].Use);
    // With the Evaluate button in use, a reload frees the box again, so whether it is enabled is
    // worked out anew by each LoadPage.
    doc.Buttons[kv::kBtnDone].Use = TRUE;
    next.LoadPage(false);
    EXPECT_TRUE(next.View(ButtonPagePresenter::kVisible).enabled);
}

TEST_F(LookTest, HidingButtonsSetsTheirDisableFlagsAndShowingAgainLeavesThem) {
    SetButtonSheetDefaults(doc);
    // The flags start at 0, so a 1 found later was set by a click. Back has one such flag to set,
    // Next has two.
    doc.DisableBackBtn2 = 0;
    doc.DisableNextBtn = 0;
    doc.DisableNextBtn2 = 0;
    int interactivity = 0;
    int assessment = 0;
    ButtonPagePresenter back(doc, kv::kBtnBack);
    back.refreshAssessment = [&] { ++assessment; };
    back.LoadPage(true);
    back.Click(ButtonPagePresenter::kVisible, false);
    EXPECT_EQ(doc.DisableBackBtn2, 1);
    EXPECT_FALSE(doc.Buttons[kv::kBtnBack].Use);
    EXPECT_FALSE(back.View(ButtonPagePresenter::kLabel).enabled);
    back.Click(ButtonPagePresenter::kVisible, true);
    // The link runs one way: hiding Back sets the flag, but showing it again does not clear it.
    EXPECT_EQ(doc.DisableBackBtn2, 1);
    // Two clicks have been made and only one asked the assessment page to refresh. The counter
    // runs on, which is why hiding Next brings it to 2 below.
    EXPECT_EQ(assessment, 1);
    EXPECT_TRUE(doc.IsModified());

    ButtonPagePresenter next(doc, kv::kBtnNext);
    next.refreshInteractivity = [&] { ++interactivity; };
    next.refreshAssessment = [&] { ++assessment; };
    next.LoadPage(true);
    next.Click(ButtonPagePresenter::kVisible, false);
    EXPECT_EQ(doc.DisableNextBtn, 1);
    EXPECT_EQ(doc.DisableNextBtn2, 1);
    EXPECT_EQ(interactivity, 1);
    EXPECT_EQ(assessment, 2);
    // Next is hidden and its swipe is off, so nothing leads to it; turning on the swipe alone is
    // enough to change the answer.
    EXPECT_FALSE(next.NextReachable());
    next.Click(ButtonPagePresenter::kSwipe, true);
    EXPECT_TRUE(next.NextReachable()) << "a swipe reaches a hidden Next";
}

TEST_F(LookTest, ATypedLabelNotAmongTheChoicesIsKeptAndOfferedOnReload) {
    SetButtonSheetDefaults(doc);
    ButtonPagePresenter quit(doc, kv::kBtnQuit);
    quit.LoadPage(true);
    EXPECT_EQ(quit.LabelChoices(), (std::vector<CString>{u"", u"Quit", u"Exit", u"Finished", u"End"}));
    EXPECT_EQ(quit.View(ButtonPagePresenter::kLabel).selection, 1);
    // The typed text goes into the document at once, with no separate step for leaving the field.
    quit.TypeLabel(u"Leave now");
    EXPECT_EQ(doc.Buttons[kv::kBtnQuit].Label, CString(u"Leave now"));
    // A second presenter has only the document to read from, so the extra choice must come from
    // the stored label: five fixed choices and this one make six, and it is selected at row 5.
    ButtonPagePresenter again(doc, kv::kBtnQuit);
    again.LoadPage(true);
    ASSERT_EQ(again.LabelChoices().size(), 6u);
    EXPECT_EQ(again.LabelChoices().back(), CString(u"Leave now"));
    EXPECT_EQ(again.View(ButtonPagePresenter::kLabel).selection, 5);
    again.ChooseLabel(2);
    EXPECT_EQ(doc.Buttons[kv::kBtnQuit].Label, CString(u"Exit"));
}

TEST_F(LookTest, AnEmptyLabelTakesTheThemesLabelOnlyWhenItIsAmongTheChoices) {
    auto set = std::make_shared<ButtonsFromXML>();
    auto b = std::make_unique<ButtonFromXML>();
    // "exit" matches the choice "Exit" at row 2 without regard to case, and the label is stored in
    // the set's own spelling. "Start page" is not among the menu button's choices, so that label
    // stays empty.
    b->SetType(u"quit");
    b->m_strLabel = u"exit";
    set->m_buttons.push_back(std::move(b));
    auto m = std::make_unique<ButtonFromXML>();
    m->SetType(u"menu");
    m->m_strLabel = u"Start page";
    set->m_buttons.push_back(std::move(m));
    doc.NavButtonSet = set;
    // Both labels are emptied because a label already present would not be filled from the set.
    doc.Buttons[kv::kBtnQuit].Label.Empty();
    doc.Buttons[kv::kBtnMenu].Label.Empty();
    ButtonPagePresenter quit(doc, kv::kBtnQuit);
    quit.LoadPage(true);
    EXPECT_EQ(doc.Buttons[kv::kBtnQuit].Label, CString(u"exit"));
    EXPECT_EQ(quit.View(ButtonPagePresenter::kLabel).selection, 2);
    ButtonPagePresenter menu(doc, kv::kBtnMenu);
    menu.LoadPage(true);
    EXPECT_TRUE(doc.Buttons[kv::kBtnMenu].Label.IsEmpty());
}

TEST_F(LookTest, VisibleBoxAndSwipeBoxByButton) {
    // Four kinds of button follow: no visible box at all, a box that is shown but cannot be
    // changed, a free box, and a free box with a swipe option. The button number is printed with a
    // failure to tell the rows apart.
    SetButtonSheetDefaults(doc);
    struct Case {
        int button;
        bool shown;
        bool enabled;
        bool swipe;
    } cases[] = {
        {kv::kBtnShrink, false, false, false}, {kv::kBtnGrow, false, false, false},
        {kv::kBtnDone, true, false, false},    {kv::kBtnPlay, true, false, false},
        {kv::kBtnQuit, true, true, false},     {kv::kBtnBack, true, true, true},
        {kv::kBtnMenu, true, true, true},      {kv::kBtnSearch, true, true, false},
    };
    for (const Case& c : cases) {
        ButtonPagePresenter page(doc, c.button);
        page.LoadPage(true);
        EXPECT_EQ(page.ShowsVisibleBox(), c.shown) << c.button;
        EXPECT_EQ(page.View(ButtonPagePresenter::kVisible).enabled, c.enabled) << c.button;
        EXPECT_EQ(page.ShowsSwipe(), c.swipe) << c.button;
    }
    EXPECT_EQ(ButtonSwipeCaption(kv::kBtnBack), CString(u"Allow swipt to right"));
    EXPECT_EQ(ButtonTabLabel(kv::kBtnDone), CString(u"Evaluate"));
}

TEST_F(LookTest, CustomImagesEnableThePictureEditsAndBrowseButtonsStepByStep) {
    SetButtonSheetDefaults(doc);
    ButtonPagePresenter page(doc, kv::kBtnQuit);
    page.LoadPage(true);
    using P = ButtonPagePresenter;
    EXPECT_TRUE(page.View(P::kLabel).enabled);
    EXPECT_FALSE(page.View(P::kNormal).enabled);
    // Ticking the custom box opens all three picture edits at once but only the first browse
    // button, and closes the label, which belongs to the theme's image.
    page.Click(P::kCustom, true);
    EXPECT_EQ(doc.Buttons[kv::kBtnQuit].UseThemeImage, FALSE);
    EXPECT_FALSE(page.View(P::kLabel).enabled);
    for (int c : {P::kNormal, P::kOver, P::kInactive, P::kBrowseNormal}) {
        EXPECT_TRUE(page.View(c).enabled) << c;
    }
    EXPECT_FALSE(page.View(P::kBrowseOver).enabled);
    EXPECT_FALSE(page.View(P::kBrowseInactive).enabled);
    // The reload judges by what is stored. The normal picture is still empty, so the edits for the
    // other two states close again until one is typed.
    page.LoadPage(false);
    EXPECT_FALSE(page.View(P::kOver).enabled) << "on reload the other edits wait for a normal picture";
    page.TypePicture(P::kNormal, u"/pictures/quit.png");
    EXPECT_TRUE(page.View(P::kOver).enabled);
    EXPECT_TRUE(page.View(P::kBrowseInactive).enabled);
    EXPECT_EQ(doc.Buttons[kv::kBtnQuit].Image, CString(u"/pictures/quit.png"));
}

// Previews.
namespace {
// Fraction of pixels whose colour differs by more than 48 in a channel; 1 for another size.
double Differing(const CxImage& a, const CxImage& b) {
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) {
        return 1.0;
    }
    // A pixel counts once however many of its channels differ, and a difference of exactly 48 does
    // not count. With 30 such pixels in a picture of 100 by 50 the result is 30 / 5000 = 0.006.
    long off = 0;
    for (long y = 0; y < static_cast<long>(a.GetHeight()); ++y) {
        for (long x = 0; x < static_cast<long>(a.GetWidth()); ++x) {
            // The last argument leaves out the alpha value, so only colour is compared.
            const RGBQUAD p = a.GetPixelColor(x, y, false);
            const RGBQUAD q = b.GetPixelColor(x, y, false);
            if (std::abs(p.rgbRed - q.rgbRed) > 48 || std::abs(p.rgbGreen - q.rgbGreen) > 48 ||
                std::abs(p.rgbBlue - q.rgbBlue) > 48) {
                ++off;
            }
        }
    }
    return static_cast<double>(off) / static_cast<double>(a.GetWidth() * a.GetHeight());
}

// The committed reference; KV_WRITE_REFERENCE=1 writes it anew.
void ExpectLooksLike(const CxImage& picture, const std::string& name) {
    const std::string path = std::string(KV_TEST_SOURCE_DIR) + "/settingsview/presenters/reference/" + name;
    // Only the presence of the variable is tested, not its value. The picture is then read back
    // and compared with itself, so a run that writes references says nothing about how the
    // pictures look.
    if (std::getenv("KV_WRITE_REFERENCE")) {
        picture.Save(CString::FromUtf8(path), CXIMAGE_FORMAT_PNG);
    }
    CxImage reference;
    // An ASSERT leaves only this helper, not the test that called it, so the caller goes on after
    // a missing reference.
    ASSERT_TRUE(reference.Load(CString::FromUtf8(path))) << path;
    // Up to 3 percent of the pixels may differ, which leaves room for small differences in how
    // text is drawn.
    EXPECT_LT(Differing(picture, reference), 0.03) << name;
}
} // namespace

TEST_F(LookTest, ThemePreviewOfNextAtEachSizeShowsTheTopThirdWithItsLabel) {
    auto page = MakeThemesPage();
    page->ChooseTheme(Row(*page, u"Classical"));
    SetButtonSheetDefaults(doc);
    for (int size = 0; size <= 2; ++size) {
        doc.NavButtonSize = size;
        // Writing NavButtonSize does not load anything by itself; this call fetches the set for
        // the new size, and both the image path and the preview depend on it.
        page->ButtonSizesChanged();
        ASSERT_NE(doc.NavButtonSet, nullptr);
        CxImage whole;
        ASSERT_TRUE(whole.Load(ThemeButtonImagePath(doc, themes.Folder(), kv::kBtnNext)));
        CxImage preview;
        ASSERT_EQ(UpdatePreview(doc, themes.Folder(), kv::kBtnNext, preview), PreviewResult::Picture);
        EXPECT_EQ(preview.GetWidth(), whole.GetWidth());
        // The division drops the remainder, so an image 100 high gives a preview of 33. The crop
        // further down uses the same division, or the two sizes would not match.
        EXPECT_EQ(preview.GetHeight(), whole.GetHeight() / 3);
        ExpectLooksLike(preview, "classical_next_" + std::to_string(size) + ".png");

        // An empty label: the cropped image as it stands.
        doc.Buttons[kv::kBtnNext].Label.Empty();
        CxImage bare;
        ASSERT_EQ(UpdatePreview(doc, themes.Folder(), kv::kBtnNext, bare), PreviewResult::Picture);
        CxImage top;
        // With a destination given, Crop writes the part there and leaves the whole image as it
        // is.
        whole.Crop(0, 0, static_cast<long>(whole.GetWidth()), static_cast<long>(whole.GetHeight() / 3), &top);
        // Zero here means that no pixel is more than 48 off in a channel. It also proves equal
        // sizes, since Differing gives 1 for unequal ones, so the difference found next comes from
        // the label and not from the size.
        EXPECT_EQ(Differing(bare, top), 0.0);
        EXPECT_GT(Differing(bare, preview), 0.0) << "the label is drawn";
        // The label is put back for the next size, whose first preview is compared with a
        // reference that shows it.
        doc.Buttons[kv::kBtnNext].Label = u"Next";
    }
}

TEST_F(LookTest, SmallCapsDrawTheSetsFaceWithLowerCaseLettersAsSmallerCapitals) {
    auto page = MakeThemesPage();
    page->ChooseTheme(Row(*page, u"Classical"));
    SetButtonSheetDefaults(doc);
    ASSERT_NE(doc.NavButtonSet, nullptr);
    // Draws Next with a changed navigation font and puts the font back before returning, so each
    // call starts from the set's own values and the calls can come in any order.
    auto preview = [&](const char16_t* label, bool smallCaps, int size, int yOffset) {
        // This is a reference into the loaded set, because UpdatePreview reads the font from the
        // document; changing a copy would have no effect.
        ButtonFontFromXML& font = doc.NavButtonSet->m_fonts[ButtonsFromXML::kNavFont];
        const ButtonFontFromXML saved = font;
        font.m_strSmallCaps = smallCaps ? u"yes" : u"no";
        font.m_strSize.Format("%d", size);
        font.m_nYOffset = yOffset;
        doc.Buttons[kv::kBtnNext].Label = label;
        CxImage picture;
        // An EXPECT is used because an ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(UpdatePreview(doc, themes.Folder(), kv::kBtnNext, picture), PreviewResult::Picture);
        font = saved;
        return picture;
    };
    const ButtonFontFromXML& font = doc.NavButtonSet->m_fonts[ButtonsFromXML::kNavFont];
    const int size = kv::LeadingInt(font.m_strSize);
    // The fraction is cut off: a size of 14 gives 15.4 and so 15, and the plain text is then moved
    // down by 15 - 14 = 1 to share the baseline of the small capitals.
    const int enlarged = static_cast<int>(size * 1.1);
    const int y = font.m_nYOffset;
    // Capitals only: the set's own face at the enlarged size, one baseline lower.
    const CxImage capitals = preview(u"NEXT", true, size, y);
    const CxImage plain = preview(u"NEXT", false, enlarged, y + (enlarged - size));
    EXPECT_LT(Differing(capitals, plain), 0.01);
    const CxImage mixed = preview(u"Next", true, size, y);
    EXPECT_GT(Differing(mixed, capitals), 0.0) << "lower-case letters are smaller capitals";
    // An empty label leaves the bare image, so this difference shows that the mixed text was drawn
    // at all.
    EXPECT_GT(Differing(mixed, preview(u"", true, size, y)), 0.0);
}

TEST_F(LookTest, CustomPicturePreviewFitsInto75By53OnlyWhenLarger) {
    struct Case {
        int width;
        int height;
        DWORD shownWidth;
        DWORD shownHeight;
    } cases[] = {{150, 53, 75, 26}, {40, 30, 40, 30}, {75, 106, 37, 53}};
    for (const Case& c : cases) {
        CxImage made(static_cast<DWORD>(c.width), static_cast<DWORD>(c.height), 24);
        // The widths differ from case to case, so each case gets its own file.
        const std::string path = themes.dir / ("custom" + std::to_string(c.width) + ".png");
        ASSERT_TRUE(made.Save(CString::FromUtf8(path), CXIMAGE_FORMAT_PNG));
        NavButton& record = doc.Buttons[kv::kBtnQuit];
        // The record has to use its own image and be in use, otherwise the preview would not come
        // from the file just saved.
        record.UseThemeImage = FALSE;
        record.Use = TRUE;
        record.Image = CString::FromUtf8(path);
        CxImage preview;
        ASSERT_EQ(UpdatePreview(doc, themes.Folder(), kv::kBtnQuit, preview), PreviewResult::Picture);
        EXPECT_EQ(preview.GetWidth(), c.shownWidth) << c.width;
        EXPECT_EQ(preview.GetHeight(), c.shownHeight) << c.width;
    }
    NavButton& record = doc.Buttons[kv::kBtnQuit];
    // UseThemeImage is still FALSE from the loop. A path that cannot be loaded empties the
    // preview, while an empty path leaves it unchanged, so callers must treat the two results
    // differently.
    record.Image = u"/nowhere/missing.png";
    CxImage none;
    EXPECT_EQ(UpdatePreview(doc, themes.Folder(), kv::kBtnQuit, none), PreviewResult::Empty);
    record.Image.Empty();
    EXPECT_EQ(UpdatePreview(doc, themes.Folder(), kv::kBtnQuit, none), PreviewResult::Unchanged);
    record.UseThemeImage = TRUE;
    // A button that is not in use gives an empty preview even when it takes the theme's image.
    record.Use = FALSE;
    EXPECT_EQ(UpdatePreview(doc, themes.Folder(), kv::kBtnQuit, none), PreviewResult::Empty);
}

// Background.
TEST_F(LookTest, LockedInterfaceElementsShowTheBarsAndStoreThemShown) {
    BackgroundPagePresenter page(doc);
    page.SetDefaults();
    using P = BackgroundPagePresenter;
    EXPECT_EQ(doc.LockTheme, 1);
    // Both bars are stored as hidden while the theme is locked, so the load has to correct the
    // document itself and not just the boxes.
    doc.HideTopBar = 1;
    doc.UseProgressBar = 0;
    page.LoadFromDocument();
    EXPECT_TRUE(page.View(P::kShowTop).checked);
    EXPECT_FALSE(page.View(P::kShowTop).enabled);
    EXPECT_EQ(doc.HideTopBar, 0);
    EXPECT_EQ(doc.UseProgressBar, 1);
    // Ticking this box lifts the lock, and only then can the bars be hidden.
    page.Click(P::kRelocate, true);
    EXPECT_EQ(doc.LockTheme, 0);
    EXPECT_TRUE(page.View(P::kShowTop).enabled);
    page.Click(P::kShowTop, false);
    EXPECT_EQ(doc.HideTopBar, 1);
    EXPECT_EQ(doc.RemoveTopBarSpace, 1);
    int rebuilds = 0;
    // The callback is attached only now, so the count covers the swap click and none of the clicks
    // before it.
    page.backgroundToRebuild = [&] { ++rebuilds; };
    page.Click(P::kSwap, true);
    EXPECT_EQ(doc.SwapTopAndNavigationBars, 1);
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(LookTest, PlacementsAreExclusive) {
    BackgroundPagePresenter page(doc);
    page.SetDefaults();
    using P = BackgroundPagePresenter;
    page.Click(P::kTile, true);
    EXPECT_EQ(doc.UseBgImgTile, 1);
    // The flags hold 0 or 1, so a sum of 0 means that each of the three is off.
    EXPECT_EQ(doc.BgImageAsIs + doc.BgImageResize + doc.BgImageCenter, 0);
    EXPECT_FALSE(page.View(P::kAsIs).checked);
    page.Click(P::kAsIs, true);
    EXPECT_EQ(doc.BgImageAsIs, 1);
    EXPECT_EQ(doc.UseBgImgTile, 0);
}

TEST_F(LookTest, PathsStoreOnlyChangesAndClearingTheAudioSwitchesItOff) {
    BackgroundPagePresenter page(doc);
    page.SetDefaults();
    using P = BackgroundPagePresenter;
    doc.BgImage = u"/p/back.jpg";
    doc.SetModifiedFlag(FALSE);
    page.LoadFromDocument();
    // The new text is compared with the stored path before anything is written, so leaving a field
    // untouched does not mark the document.
    page.TypePath(P::kImage, u"/p/back.jpg");
    EXPECT_FALSE(doc.IsModified()) << "the same path is no change";
    page.Click(P::kAudio, true);
    EXPECT_TRUE(page.View(P::kLoop).enabled);
    page.TypePath(P::kAudioFile, u"/a/tune.mp3");
    page.Click(P::kLoop, true);
    // Clearing the file takes the dependent settings with it: audio and loop go off in the
    // document, and the loop box is disabled because it needs the audio box ticked.
    page.ClearPath(P::kAudioFile);
    EXPECT_TRUE(doc.BackgroundAudioFile.IsEmpty());
    EXPECT_EQ(doc.BackgroundAudio, 0);
    EXPECT_EQ(doc.LoopBackgroundAudio, 0);
    EXPECT_FALSE(page.View(P::kAudio).checked);
    EXPECT_FALSE(page.View(P::kLoop).enabled);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(LookTest, ProgressBarDialogCopiesTheHorizontalOptionIntoThePreviousOne) {
    BackgroundPagePresenter page(doc);
    page.SetDefaults();
    doc.ProgressBarVertical = 0;
    // The two values start out different, so the check shows that opening the dialog copies the
    // current one over the previous one before anything is stored.
    doc.ProgressBarVerticalShown = 1;
    ProgressBarOptions options = page.OpenProgressBar();
    EXPECT_EQ(doc.ProgressBarVerticalShown, 0);
    EXPECT_EQ(options.horizontal, 0);
    options.horizontal = 1;
    options.theme = u"Harbour";
    page.StoreProgressBar(options);
    // The option called horizontal is kept in ProgressBarVertical with the same value and is not
    // inverted.
    EXPECT_EQ(doc.ProgressBarVertical, 1);
    EXPECT_EQ(doc.ProgressBarStyle, CString(u"Harbour"));
}

// Fonts.
namespace {
std::unique_ptr<FontPagePresenter> FontPage(CKestrovaDoc& doc, int kind) {
    auto page =
        std::make_unique<FontPagePresenter>(doc, std::vector<CString>{u"Arial", u"Courier New", u"Verdana"});
    // The page type must be set before the defaults, because it decides which entry of the
    // document's font arrays the page reads and writes.
    page->SetPageType(kind);
    page->SetDefaults();
    doc.SetModifiedFlag(FALSE);
    return page;
}
} // namespace

TEST_F(LookTest, FontSizesAreStoredAsChosenAndAnUnlistedStoredSizeStays) {
    auto page = FontPage(doc, kFontMainBody);
    EXPECT_EQ(FontSizeRows().size(), 94u);
    EXPECT_EQ(doc.FontSizePoints[0], CString(u"12"));
    EXPECT_EQ(doc.FontSizePoints[1], CString(u"36")) << "another page's defaults are its own";
    // Row 3 holds "10". The choice is stored twice, as the text in FontSizePoints and as the row
    // number in FontSize, and the two have to stay in step.
    page->ChooseSize(3);
    EXPECT_EQ(doc.FontSizePoints[0], CString(u"10"));
    EXPECT_EQ(doc.FontSize[0], 3);
    EXPECT_TRUE(doc.IsModified());
    // 101 is not among the rows, so the list shows no selection, but the load leaves the stored
    // size alone instead of moving it to a listed one.
    doc.FontSizePoints[0] = u"101";
    page->LoadFromDocument();
    EXPECT_EQ(page->View(FontPagePresenter::kSize).selection, -1);
    EXPECT_EQ(doc.FontSizePoints[0], CString(u"101"));
}

TEST_F(LookTest, OnlyTheMainBodyPageSetsTheFontToolbar) {
    CString face;
    int points = 0;
    auto main = FontPage(doc, kFontMainBody);
    auto name = FontPage(doc, kFontCourseName);
    // Both pages get the same handler, so a call from the course name page would show up in face,
    // which must still be empty after its ChooseFace.
    for (FontPagePresenter* p : {main.get(), name.get()}) {
        p->setFontToolbar = [&](const CString& f, int s) {
            face = f;
            points = s;
        };
    }
    name->ChooseFace(1);
    EXPECT_TRUE(face.IsEmpty());
    EXPECT_EQ(doc.FontName[1], CString(u"Courier New"));
    main->ChooseFace(2);
    EXPECT_EQ(face, CString(u"Verdana"));
    // Choosing a face passes on the current size as well, here the default of 12; row 7 then gives
    // 14.
    EXPECT_EQ(points, 12);
    main->ChooseSize(7);
    EXPECT_EQ(points, 14);
}

TEST_F(LookTest, WeightsAreMatchedWithoutRegardToCaseAndFamiliesTypedAreStoredOnLeaving) {
    auto page = FontPage(doc, kFontBanner);
    doc.FontWeight[4] = u"Bold";
    page->LoadFromDocument();
    EXPECT_EQ(page->View(FontPagePresenter::kWeight).selection, 2);
    EXPECT_EQ(page->SampleWeight(), 700);
    // The result fits 12 points at 96 dots per inch: 12 * 96 / 72 = 16. The minus sign is the
    // Windows way to ask for a character height and not a cell height.
    EXPECT_EQ(page->SampleHeight(96), -16);
    EXPECT_FALSE(page->Shows(FontPagePresenter::kImport));
    page->TypeFamily(u"serif");
    // Typing alone changes nothing in the document; the text is stored when the field is left.
    EXPECT_FALSE(doc.IsModified());
    page->Leave(FontPagePresenter::kFamily);
    EXPECT_EQ(doc.FontFamily[4], CString(u"serif"));
    EXPECT_TRUE(doc.IsModified());
    page->ChooseWeight(0);
    EXPECT_EQ(doc.FontWeight[4], CString(u"lighter"));
}

TEST_F(LookTest, FontPagesByKind) {
    auto glossary = FontPage(doc, kFontGlossary);
    EXPECT_EQ(doc.FontName[3], CString(u"Arial"));
    EXPECT_EQ(doc.FontWeight[3], CString(u"bold"));
    EXPECT_FALSE(glossary->Shows(FontPagePresenter::kColour));
    EXPECT_FALSE(glossary->Shows(FontPagePresenter::kWeight));
    EXPECT_TRUE(glossary->View(FontPagePresenter::kNote).text.IsEmpty());
    auto name = FontPage(doc, kFontCourseName);
    EXPECT_FALSE(name->Shows(FontPagePresenter::kFamily));
    EXPECT_TRUE(name->Shows(FontPagePresenter::kColour));
    EXPECT_EQ(name->View(FontPagePresenter::kNote).text,
              CString(u"Note:  changing the theme may also change this font."));
    CString said;
    name->showMessage = [&](const CString& m) { said = m; };
    // An unknown type is refused with a message and a false result, and the page keeps the kind it
    // had.
    EXPECT_FALSE(name->SetPageType(9));
    EXPECT_EQ(said, CString(u"void CPropPageFonts2::SetPageType(fontPageType pt)\n default reach"));
    EXPECT_EQ(name->Kind(), kFontCourseName);
    // The default size of the course name depends on the course's dimensions: 44 for this large
    // course, against 36 in a new document.
    doc.CourseWidth = 2016;
    doc.CourseHeight = 1360;
    name->SetDefaults();
    EXPECT_EQ(doc.FontSizePoints[1], CString(u"44"));
}

TEST_F(LookTest, AFaceTheListLacksShowsTheInstalledFaceStandingInForItAndStaysStored) {
    auto page =
        std::make_unique<FontPagePresenter>(doc, std::vector<CString>{u"DejaVu Sans", u"Liberation Sans"});
    // Must be attached before SetDefaults, which already selects a row. Arial resolves to
    // Liberation Sans, row 1; other names come back unchanged, so "Nowhere Sans" finds no row. The
    // substitute is only shown and never written to the document.
    page->resolveFace = [](const CString& face) {
        return face == CString(u"Arial") ? CString(u"Liberation Sans") : face;
    };
    page->SetPageType(kFontMainBody);
    page->SetDefaults();
    EXPECT_EQ(page->View(FontPagePresenter::kFace).selection, 1);
    EXPECT_EQ(doc.FontName[0], CString(u"Arial"));
    doc.FontName[0] = u"Nowhere Sans";
    page->LoadFromDocument();
    EXPECT_EQ(page->View(FontPagePresenter::kFace).selection, -1);
    EXPECT_EQ(doc.FontName[0], CString(u"Nowhere Sans"));
}
