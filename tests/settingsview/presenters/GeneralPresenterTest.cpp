// The General page without a window: its texts and flags, the metadata panel and the course-size
// change with services that record what the program is asked to do.
#include "settingsview/presenters/GeneralPresenter.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "platform/base/system/MessageBox.h"
#include "settingsview/presenters/CourseSizeChange.h"
#include "settingsview/presenters/MetadataPresenter.h"
#include "shell/CoursePage.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using namespace kv::settings;

namespace {
// Runs the presenters on a plain document, with no program started and no window made. Each test
// gets a fresh document with a clean modified flag; the course-size tests pair it with a
// RecordingServices object that answers in the user's place and keeps the order of the calls. The
// page size lies outside the document and is shared by the tests, so it is put back after each
// one.
class GeneralTest : public ::testing::Test {
protected:
    void SetUp() override { doc.SetModifiedFlag(FALSE); }
    // ChangeCourseSize() also sets the page size that the whole program shares. Without this a
    // test that ran after the phone case would start at 320 by 460.
    void TearDown() override { kv::SetCoursePageSize(kv::kBasePageWidth, kv::kBasePageHeight); }
    // Takes the next free id from the document and advances it, so screens added in a row have
    // different ids. A single screen is enough to make a size change ask its questions.
    CMetaMPage* AddScreen(int type) {
        auto* screen = new CMetaMPage(doc.NextScreenId++, u"s", CString(), CString(), 0, u"1", type, -1);
        doc.Screens.AddTail(screen);
        return screen;
    }
    CKestrovaDoc doc;
};

// Answers the questions from a queue and records every call.
class RecordingServices : public CourseSizeServices {
public:
    // Answers are used in the order asked, and an empty queue means yes. The text is recorded even
    // so, which lets a test prove that nothing was asked. The button flags are ignored.
    int Ask(const CString& text, unsigned) override {
        asked.push_back(text);
        const int a = answers.empty() ? IDYES : answers.front();
        if (!answers.empty()) {
            answers.pop_front();
        }
        return a;
    }
    // The call is recorded before the outcome is decided, so a cancelled dialog still appears in
    // the list. On cancel the caller's three values are left untouched.
    bool ChooseSize(int& width, int& height, CString& device) override {
        calls.push_back("dialog");
        if (!ok) {
            return false;
        }
        width = w;
        height = h;
        device = name;
        return true;
    }
    // Puts old and new size into one entry, such as "canvas 1008x680 to 320x460", so a test can
    // check that the old size was still known at this point.
    void CanvasResized(int ow, int oh, int nw, int nh) override {
        calls.push_back("canvas " + std::to_string(ow) + "x" + std::to_string(oh) + " to " +
                        std::to_string(nw) + "x" + std::to_string(nh));
    }
    // These steps go into the same list as the dialog and the canvas, so one comparison checks
    // both which steps ran and in what order.
    void RefreshThemes() override { calls.push_back("themes"); }
    void RepositionThemeButtons() override { calls.push_back("buttons"); }
    void OptimiseLayouts() override { calls.push_back("optimise"); }
    void RebuildThumbnails() override { calls.push_back("thumbnails"); }

    std::deque<int> answers;
    std::vector<CString> asked;
    std::vector<std::string> calls;
    // Defaults to an accepted dialog with a portrait phone; tests overwrite these members for
    // other devices or for a cancel.
    bool ok = true;
    int w = 320;
    int h = 460;
    CString name = u"iPhone/smartphone - portrait";
};
} // namespace

TEST_F(GeneralTest, TextsStoreOnlyARealChangeAndANewNameRedrawsTheCourseNamePicture) {
    GeneralPresenter page(doc);
    page.SetDefaults();
    EXPECT_TRUE(doc.CourseName.IsEmpty());
    EXPECT_EQ(doc.DeviceName, CString(u"Regular"));
    doc.SetModifiedFlag(FALSE);
    doc.BackgroundScreen = doc.CreateDefaultBackgroundScreen();
    // Adds a course-name picture by hand, so there is one for the name change to make out of date.
    auto* namePart = new CComponentBackgroundImage();
    namePart->SetPart(CComponentBackgroundImage::kCourseName);
    doc.BackgroundScreen->Components.AddTail(namePart);
    // Counts the background parts that show the course name. GetNext() returns the current entry
    // and moves the position on; components of other types give a null cast and count as 0.
    const auto nameParts = [&] {
        int n = 0;
        for (POSITION p = doc.BackgroundScreen->Components.GetHeadPosition(); p;) {
            auto* part =
                dynamic_cast<CComponentBackgroundImage*>(doc.BackgroundScreen->Components.GetNext(p));
            n += part != nullptr && part->GetPartNumber() == CComponentBackgroundImage::kCourseName;
        }
        return n;
    };
    ASSERT_EQ(nameParts(), 1);
    EXPECT_FALSE(page.TypeText(GeneralPresenter::kName, u""));
    EXPECT_FALSE(doc.IsModified()) << "the same text again is no change";
    // The result says that the name changed and its picture is out of date, not merely that
    // something was stored. TypeText() leaves the picture alone; the caller removes it with
    // RemoveCourseNamePicture(), which is true only if it found one.
    EXPECT_TRUE(page.TypeText(GeneralPresenter::kName, u"Fire safety"));
    EXPECT_TRUE(RemoveCourseNamePicture(doc));
    EXPECT_EQ(doc.CourseName, CString(u"Fire safety"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(nameParts(), 0);
    EXPECT_FALSE(RemoveCourseNamePicture(doc)) << "once only";
    EXPECT_FALSE(page.TypeText(GeneralPresenter::kDescription, u""));
    // The code is stored as the next check shows, yet the result is false.
    EXPECT_FALSE(page.TypeText(GeneralPresenter::kCode, u"FS-1")) << "only the name redraws its picture";
    EXPECT_EQ(doc.CourseCode, CString(u"FS-1"));

    // Every click of a flag box marks the course modified, changed or not.
    for (int box :
         {GeneralPresenter::kShowName, GeneralPresenter::kShowNameOnTopBar, GeneralPresenter::kShowDate}) {
        doc.SetModifiedFlag(FALSE);
        page.Click(box, true);
        EXPECT_TRUE(doc.IsModified()) << box;
    }
    page.Click(GeneralPresenter::kShowDescription, false);
    EXPECT_EQ(doc.ShowCourseDescription, 0);
}

TEST_F(GeneralTest, MetadataListsStoreTheirRowAndShowScorm2004Words) {
    MetadataPresenter panel(doc);
    // A value other than the default, so that the reset to 0 can be seen.
    doc.MetadataLanguage = 1;
    panel.SetDefaults();
    EXPECT_EQ(doc.MetadataLanguage, 0) << "the panel's defaults";
    const std::vector<CString> purposes = MetadataPresenter::Rows(MetadataPresenter::kPurpose);
    ASSERT_EQ(purposes.size(), 9u);
    EXPECT_EQ(purposes[1], CString(u"Competency (SCORM 2004)"));
    EXPECT_EQ(MetadataPresenter::Rows(MetadataPresenter::kType).back(), CString(u"Lecture (SCORM 2004)"));
    EXPECT_EQ(MetadataPresenter::Rows(MetadataPresenter::kLanguage).size(), 11u);
    doc.SetModifiedFlag(FALSE);
    // A list with nothing selected reports -1, which must not be stored as a row. Row 0 is already
    // the stored one, so selecting it is no change either.
    panel.Select(MetadataPresenter::kType, -1);
    panel.Select(MetadataPresenter::kType, 0);
    EXPECT_FALSE(doc.IsModified()) << "no row, or the row loaded, stores nothing";
    panel.Select(MetadataPresenter::kType, 14);
    EXPECT_EQ(doc.MetadataType, 14);
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(FALSE);
    // Unlike the flag boxes of the General page, a metadata flag marks the course only when its
    // value really changes.
    panel.Click(MetadataPresenter::kCost, false);
    EXPECT_FALSE(doc.IsModified()) << "a flag that stays as stored";
    panel.Click(MetadataPresenter::kCopyright, true);
    EXPECT_EQ(doc.MetadataRightsRestricted, 1);
    // 1200 characters are more than the limit allows; the text is cut to the limit and the rest is
    // dropped, not refused as a whole.
    panel.TypeText(MetadataPresenter::kKeywords, CString(std::u16string(1200, u'k').c_str()));
    EXPECT_EQ(doc.MetadataKeywords.GetLength(), MetadataPresenter::kLongTextLimit);
    panel.TypeText(MetadataPresenter::kTitle, u"Organisation");
    EXPECT_EQ(doc.MetadataOrganizationTitle, CString(u"Organisation"));
}

TEST_F(GeneralTest, ButtonSizesFollowTheWidth) {
    // Pairs on both sides of each step: 574 gives 0 and 575 gives 1, 999 gives 1 and 1000 gives 2.
    // The last two rows lie well outside the steps.
    const struct {
        int width;
        int size;
    } cases[] = {{574, 0}, {575, 1}, {999, 1}, {1000, 2}, {320, 0}, {1920, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(ButtonSizeForWidth(c.width), c.size) << c.width;
    }
}

TEST_F(GeneralTest, APortraitPhoneSizeCarriesThroughTheProgramInOrder) {
    AddScreen(kv::pt_document);
    AddScreen(kv::pt_question);
    AddScreen(kv::pt_document);
    // With the automatic sizes on, both button sizes follow the new width: 320 is below 575, so
    // each becomes 0.
    doc.AutoNavButtonSize = 1;
    doc.AutoSundryButtonSize = 1;
    // The value reads the other way round from its name: 1 is a horizontal bar and 0 a vertical
    // one.
    doc.ProgressBarVertical = 1;
    RecordingServices services;
    // The first answer accepts the warning before the size dialog, the second accepts the
    // optimising asked about after it.
    services.answers = {IDYES, IDYES};
    ASSERT_TRUE(ChangeCourseSize(doc, services));
    EXPECT_EQ(services.asked, (std::vector<CString>{kCourseSizeWarning, kCourseSizeOptimiseQuestion}));
    EXPECT_EQ(doc.CourseWidth, 320);
    EXPECT_EQ(doc.CourseHeight, 460);
    EXPECT_EQ(doc.DeviceName, CString(u"iPhone/smartphone - portrait"));
    EXPECT_EQ(kv::GetCoursePageWidth(), 320);
    EXPECT_EQ(kv::GetCoursePageHeight(), 460);
    EXPECT_EQ(doc.ProgressBarVertical, 0) << "the progress bar is no longer horizontal";
    EXPECT_FALSE(doc.Buttons[kv::kBtnQuit].Use);
    EXPECT_EQ(doc.NavButtonSize, 0);
    EXPECT_EQ(doc.SundryButtonSize, 0);
    EXPECT_TRUE(doc.IsModified());
    // The order matters: the canvas is resized before themes and buttons are fitted to it, and the
    // thumbnails come last, so that they show the finished layouts.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"dialog", "canvas 1008x680 to 320x460", "themes",
                                                        "buttons", "optimise", "thumbnails"}));
}

TEST_F(GeneralTest, DevicesDecideTheProgressBarAndTheQuitButton) {
    // The device decides, not the width: two rows are 1024 wide, yet only the tablet hides the
    // Quit button. Only the portrait phone gets a vertical bar; the portrait tablet keeps the
    // horizontal one.
    const struct {
        const char16_t* device;
        int width;
        bool vertical;
        bool quitHidden;
    } cases[] = {
        {u"iPhone/smartphone - portrait", 320, true, true},
        {u"iPhone/smartphone - landscape", 480, false, true},
        {u"iPad/tablet - portrait", 768, false, true},
        {u"iPad/tablet - landscape", 1024, false, true},
        {u"Regular", 1008, false, false},
        {u"Netbook", 1024, false, false},
        {u"Custom", 900, false, false},
    };
    for (const auto& c : cases) {
        // A new course for each row, so a bar or button changed by one device cannot affect the
        // next.
        CKestrovaDoc course;
        course.ProgressBarVertical = 1;
        course.Buttons[kv::kBtnQuit].Use = TRUE;
        RecordingServices services;
        services.w = c.width;
        services.name = c.device;
        ASSERT_TRUE(ChangeCourseSize(course, services));
        EXPECT_TRUE(services.asked.empty()) << "a course without screens asks nothing";
        // A stored 0 means vertical, so the comparison turns it into the table's sense.
        EXPECT_EQ(course.ProgressBarVertical == 0, c.vertical) << CString(c.device).ToUtf8();
        EXPECT_EQ(course.Buttons[kv::kBtnQuit].Use == FALSE, c.quitHidden) << CString(c.device).ToUtf8();
        // The optimise question is not put for a course without screens, and the step must then be
        // left out, not taken as agreed.
        EXPECT_EQ(std::find(services.calls.begin(), services.calls.end(), "optimise"), services.calls.end());
    }
}

TEST_F(GeneralTest, DecliningOrCancellingChangesNothing) {
    // Without a screen no question would be asked, and there would be nothing to decline.
    AddScreen(kv::pt_activity);
    const struct {
        std::deque<int> answers;
        bool dialogOk;
        size_t questions;
    } cases[] = {
        {{IDNO}, true, 1},
        {{IDYES}, false, 1},
        {{IDYES, IDCANCEL}, true, 2},
    };
    for (const auto& c : cases) {
        doc.SetModifiedFlag(FALSE);
        RecordingServices services;
        services.answers = c.answers;
        services.ok = c.dialogOk;
        EXPECT_FALSE(ChangeCourseSize(doc, services));
        EXPECT_EQ(services.asked.size(), c.questions);
        EXPECT_EQ(doc.CourseWidth, 1008);
        EXPECT_EQ(doc.DeviceName, CString(u"Regular"));
        // The shared page size has to stay as well, not only the document's values.
        EXPECT_EQ(kv::GetCoursePageWidth(), 1008);
        EXPECT_FALSE(doc.IsModified());
    }
    // No to optimising still changes the size, without the optimisation.
    RecordingServices services;
    // The optimise question has three outcomes: yes and no both go on with the change, and only
    // Cancel stops it.
    services.answers = {IDYES, IDNO};
    services.w = 1024;
    services.h = 600;
    services.name = u"Netbook";
    ASSERT_TRUE(ChangeCourseSize(doc, services));
    EXPECT_EQ(services.calls, (std::vector<std::string>{"dialog", "canvas 1008x680 to 1024x600", "themes",
                                                        "buttons", "thumbnails"}));
}
