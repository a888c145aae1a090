// The Questions page and its question-panel layout sheet, without a window.
#include "document/builders/BuilderFixture.h"

#include "document/builders/DocumentBuilders.h"
#include "settingsview/presenters/ParagraphQuestPresenter.h"
#include "settingsview/presenters/QuestionLayoutPresenter.h"

using namespace kv::settings;

namespace kvtest {
namespace {
// The order matters: "Classical" stands before "Classic", so a search by beginning alone would
// answer row 1 for "Classic" instead of row 2.
const std::vector<CString> kThemes = {u"Default", u"Classical", u"Classic", u"Blue"};
} // namespace

// An equal entry wins over one that merely begins with the stored name, and letter case is
// ignored. "Clas" has no equal and takes row 1, an empty name gives row 0, and an unknown one
// gives -1.
TEST(QuestionThemes, StoredNamesSelectTheEqualEntryBeforeTheFirstThatBeginsWithThem) {
    struct Case {
        const char16_t* stored;
        int row;
    } cases[] = {{u"", 0}, {u"Classic", 2}, {u"classical", 1}, {u"Clas", 1}, {u"Blue", 3}, {u"Green", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(ThemeRow(kThemes, c.stored), c.row) << CString(c.stored).ToUtf8();
    }
}

class QuestionLayout : public BuilderTest {
protected:
    QuestionLayout() {
        WriteTheme("Fixture");
        // Setting up the fixture must not count as a change, since the tests check what marks the
        // course.
        doc.SetModifiedFlag(FALSE);
    }
};

TEST_F(QuestionLayout, DefaultStoresTheCourseThemeAndEveryChangeMarksTheCourse) {
    using P = BackgroundPresenter;
    doc.Theme = u"Classical";
    // The last argument picks the panel: false for the top one, true for the bottom one.
    PanelLayoutPresenter top(doc, kThemes, false);
    top.LoadFromDocument();
    EXPECT_FALSE(doc.IsModified());
    // Row 0 is not stored as the word "Default". The course's theme at that moment, "Classical",
    // is written instead, which is why reloading selects row 1.
    top.ChooseTheme(P::kThemeList, 0);
    EXPECT_EQ(doc.TopPanelText1, CString(u"Classical"));
    top.LoadFromDocument();
    EXPECT_EQ(top.View(P::kThemeList).selection, 1) << "the stored theme, not Default";
    EXPECT_TRUE(doc.IsModified());

    struct Step {
        int control;
        bool checked;
    } steps[] = {
        {P::kColour, true}, {P::kImage, true}, {P::kTheme, true}, {P::kTiled, false}, {P::kBorder, false}};
    for (const Step& s : steps) {
        // Cleared before every step, so that a click cannot pass on the mark left by the one
        // before.
        doc.SetModifiedFlag(FALSE);
        top.Click(s.control, s.checked);
        EXPECT_TRUE(doc.IsModified()) << s.control;
    }
    // The last mode clicked in the loop was kTheme, after the colour and image modes, so these
    // flags show theme mode replacing image mode.
    EXPECT_TRUE(doc.TopPanelUseBgColor) << "theme mode";
    EXPECT_FALSE(doc.TopPanelUseBgImage);
    EXPECT_FALSE(top.View(P::kBorderTheme).enabled);
    EXPECT_FALSE(top.View(P::kBorderColourButton).enabled);

    PanelLayoutPresenter bottom(doc, kThemes, true);
    bottom.LoadFromDocument();
    bottom.Click(P::kImage, true);
    bottom.Browsed(u"/pictures/back.png");
    EXPECT_EQ(doc.BottomPanelBgImage, CString(u"/pictures/back.png"));
    EXPECT_TRUE(bottom.View(P::kTiled).enabled);
    EXPECT_FALSE(bottom.View(P::kThemeList).enabled);
    EXPECT_TRUE(doc.TopPanelUseBgColor) << "the top panel is not touched";
}

TEST_F(QuestionLayout, QBarOffRemovesTheBarFromQuestionScreensAndDisablesItsBackground) {
    using P = BackgroundPresenter;
    const kv::FiveTexts choices{u"A", u"B"};
    const kv::FiveFlags correct{TRUE};
    CMetaMPage* screen = kv::AddMultipleChoiceScreen(doc, u"Q", u"1", nullptr, u"Which?", choices, correct,
                                                     u"Yes", u"No", FALSE);
    // The part must be there first; otherwise finding none after the switch below would prove
    // nothing.
    ASSERT_EQ(Parts(*screen, 20).size(), 1u);
    doc.QBarStyle = u"Blue";
    doc.QBarUseBgColor = 0;
    doc.QBarUseBgImage = 1;
    doc.QBarBgImage = u"/pictures/bar.png";
    QBarPresenter bar(doc, kThemes);
    bar.LoadFromDocument();
    EXPECT_EQ(bar.View(P::kThemeList).selection, 3) << "another theme than the course's";
    EXPECT_EQ(bar.View(P::kPath).text, CString(u"/pictures/bar.png"));

    // Switching the display off changes the question screen that already exists, not just the
    // setting; switching it on again puts one part back.
    bar.Click(P::kDisplay, false);
    EXPECT_FALSE(doc.ShowQBar);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(Parts(*screen, 20).empty());
    for (int control : {P::kColourButton, P::kTransparent, P::kColour, P::kImage, P::kBrowse}) {
        EXPECT_FALSE(bar.View(control).enabled) << control;
    }
    EXPECT_TRUE(bar.View(P::kPath).enabled) << "picture mode keeps the path field";

    bar.Click(P::kDisplay, true);
    EXPECT_EQ(Parts(*screen, 20).size(), 1u);
}

TEST_F(QuestionLayout, ParagraphQuestionsEnableTheirOptionsAndHoldTheNumbersToTheSpins) {
    using Q = ParagraphQuestPresenter;
    ParagraphQuestPresenter page(doc);
    page.SetDefaults();
    EXPECT_FALSE(doc.IsModified());
    for (int control : {Q::kInterval, Q::kWordCount, Q::kRandom, Q::kOptionTexts}) {
        EXPECT_FALSE(page.View(control).enabled) << control;
    }
    page.Click(Q::kDropdown, true);
    page.Type(Q::kWordCount, u"25");
    EXPECT_EQ(doc.DragDropQuestWordCount, 25) << "stored as typed until the field is left";
    // Leaving the field brings the number into range and rewrites the text: 25 becomes 10 and 1
    // becomes 2 for the word count, 150 becomes 100 for the interval. Leave still returns true,
    // since an out-of-range number is corrected and not refused.
    EXPECT_TRUE(page.Leave(Q::kWordCount));
    EXPECT_EQ(doc.DragDropQuestWordCount, 10);
    EXPECT_EQ(page.View(Q::kWordCount).text, CString(u"10"));
    page.Type(Q::kWordCount, u"1");
    EXPECT_TRUE(page.Leave(Q::kWordCount));
    EXPECT_EQ(doc.DragDropQuestWordCount, 2);
    page.Type(Q::kInterval, u"150");
    EXPECT_TRUE(page.Leave(Q::kInterval));
    EXPECT_EQ(doc.DragDropQuestInterval, 100);
    EXPECT_TRUE(doc.IsModified());

    page.Click(Q::kDropdown, false);
    EXPECT_FALSE(page.View(Q::kInterval).enabled);
    // Either question kind enables the options, so ticking the other box brings them back with
    // their values.
    page.Click(Q::kDragDrop, true);
    EXPECT_TRUE(page.View(Q::kInterval).enabled);
    EXPECT_EQ(page.View(Q::kInterval).text, CString(u"100")) << "values survive switching off and on";
    EXPECT_EQ(doc.DragDropQuestWordCount, 2);
}
} // namespace kvtest
