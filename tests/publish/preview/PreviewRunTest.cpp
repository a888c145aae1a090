/*
 * Runs screen previews through CPublish on a course built in memory and checks the files written,
 * the message boxes shown and the calls made on the preview window. PreviewHarness holds the
 * course, the program folder and a WindowRecorder that takes the place of the window service, so
 * no real window opens. A test changes the course or the templates first, fills the tree again if
 * it added a screen, then calls Preview, which builds a new engine and returns the texts of that
 * run's boxes. The window calls and the course carry over from one Preview call to the next.
 */
#include "document/MetaMPage.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentHTML5.h"
#include "objects/pictures/ComponentTopicButtons.h"
#include "platform/base/system/Clock.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/pages/PageFixture.h"
#include "publish/preview/PreviewWindow.h"
#include "publish/questions/PageFileWriters.h"
#include "questions/quiz/ComponentTrueFalse.h"
#include "shell/ProgramInfo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using kvtest::FilesBelow;
using kvtest::FixtureCourse;
using kvtest::ReadFile;

namespace {
// Records what the preview asks of its window.
class WindowRecorder : public kv::PreviewWindowService {
public:
    // Setting the service hands back the one it replaces, which the destructor puts back;
    // recorders must therefore end in the reverse order of their creation.
    WindowRecorder() : m_previous(kv::SetPreviewWindowService(this)) {}
    ~WindowRecorder() override { kv::SetPreviewWindowService(m_previous); }
    BOOL Close(const CString& title) override {
        calls.push_back(u"close " + title);
        return FALSE;
    }
    void Open(const CString& title, const CString& page, const CString& base) override {
        calls.push_back(u"open " + title);
        pages.push_back(page);
        bases.push_back(base);
    }
    BOOL Raise(const CString& title) override {
        calls.push_back(u"raise " + title);
        return TRUE;
    }
    // One list for the three kinds of call, so that a test can compare their order; pages and
    // bases gain one entry per Open and share their index.
    std::vector<CString> calls;
    std::vector<CString> pages;
    std::vector<CString> bases;

private:
    kv::PreviewWindowService* m_previous;
};

// A course, its program folder and the preview folder; the shared steps are skipped (they are
// the runs' steps, tested with them) unless a test says otherwise.
struct PreviewHarness {
    PreviewHarness() {
        kv::InstallPageFileWriters();
        // The ampersand lets the tests tell escaped text from raw: the page must hold &amp; while
        // the window title keeps the bare character.
        course.doc.CourseName = u"Safety & Health";
        screen = course.Add("1", 2, FixtureCourse::List::Main, "First");
        course.FillTree();
    }
    std::string Folder() const { return course.OutputFolder("preview"); }
    std::vector<CString> Preview(CMetaMPage* which, std::function<int(const CString&)> override = {}) {
        kv::MessageBoxRecorder boxes;
        CPublish engine(&course.doc, CString(Folder()), u"Safety", &course.tree);
        // An answer of 1 lets the run go on and 0 makes it report the step by name; without an
        // override the answer is 1 for whatever step asks.
        engine.StepOverride = override ? override : [](const CString&) { return 1; };
        engine.PublishPreview(which);
        EXPECT_FALSE(engine.IsPreview());
        steps = engine.StepsRun;
        return boxes.Texts();
    }
    // Members are built from here down and destroyed in reverse, so home and install are in place
    // before the course exists and outlast it.
    kvtest::ScopedHome home;
    kvtest::PageInstall install;
    FixtureCourse course;
    WindowRecorder windows;
    CMetaMPage* screen = nullptr;
    std::vector<CString> steps;
};

std::set<std::string> PageFiles(const std::string& folder) {
    std::set<std::string> out;
    for (const std::string& f : FilesBelow(folder)) {
        if (f.rfind("content/safety_", 0) == 0) {
            out.insert(f);
        }
    }
    return out;
}

TEST(PublishPreview, WritesTheScreenAndTheBackgroundWithTheScreensMediaAndOpensThePage) {
    PreviewHarness h;
    const std::string project = h.course.OutputFolder("My Course");
    std::filesystem::create_directories(project + "/Sounds");
    kvtest::TempDir media;
    const std::string talk = media.Write("talk.wma", "wma bytes");
    const std::string song = media.Write("Song.wax", "wax bytes");
    // No component names this file. It shares its folder and stem with Song.wax, and the checks
    // below expect it to be copied along with it.
    media.Write("Song.wma", "its wma");
    auto* a1 = kvtest::Place(h.screen, new CComponentAudio(), CRect(10, 10, 40, 40));
    a1->SetSoundFile(CString(talk));
    auto* a2 = kvtest::Place(h.screen, new CComponentAudio(), CRect(50, 10, 80, 40));
    a2->SetSoundFile(CString(song));
    // The boxes span x 10 to 60 and 70 to 120. The colours differ by one so that the pictures'
    // bytes differ, which the later comparison of m0 with m1 needs.
    for (int i = 0; i < 2; ++i) {
        auto* topic =
            kvtest::Place(h.screen, new CComponentSmallTopic(), CRect(10 + 60 * i, 100, 60 + 60 * i, 150));
        topic->SetImageFile(
            CString(media.Write("t" + std::to_string(i) + ".png", kvtest::SmallPng(0x3060c0 + i))));
    }
    CMetaMPage* other = h.course.Add("2", 2, FixtureCourse::List::Main, "Second");
    h.course.FillTree();

    EXPECT_TRUE(h.Preview(h.screen).empty());
    const std::string out = h.Folder();
    const std::set<std::string> files = FilesBelow(out);
    EXPECT_EQ(PageFiles(out), (std::set<std::string>{"content/safety_" + h.screen->PublishId.ToUtf8() + ".js",
                                                     "content/safety_bg.js"}))
        << "only the screen and the background, not " << other->PublishId.ToUtf8();
    EXPECT_EQ(ReadFile(out + "/content/media/talk.wma"), "wma bytes");
    // talk.wma comes without a wax file, so one is written that refers to it. Song.wax keeps its
    // own bytes, and both Song files arrive with lower-case names.
    EXPECT_EQ(
        ReadFile(out + "/content/media/talk.wax"),
        "\xEF\xBB\xBF<ASX version = \"3.0\">\n    <Entry>\n   <Ref href = \"talk.wma\" />\n    </Entry>\n</ASX>\n");
    EXPECT_EQ(ReadFile(out + "/content/media/song.wax"), "wax bytes");
    EXPECT_EQ(ReadFile(out + "/content/media/song.wma"), "its wma");
    EXPECT_TRUE(files.count("content/images/m0.png"));
    EXPECT_TRUE(files.count("content/images/m1.png"));
    EXPECT_NE(ReadFile(out + "/content/images/m0.png"), ReadFile(out + "/content/images/m1.png"));

    // The page, its tokens filled, the intermediate file gone; the window of the course's title.
    EXPECT_TRUE(files.count("content/preview.HTA"));
    EXPECT_FALSE(files.count("content/preview.HTx"));
    const std::string page = ReadFile(out + "/content/preview.HTA");
    EXPECT_NE(page.find("<title>Preview: Safety &amp; Health</title>"), std::string::npos) << page;
    EXPECT_NE(page.find("ksv.startAt = \"" + h.screen->PublishId.ToUtf8() + "\""), std::string::npos);
    EXPECT_EQ(page.find("<~"), std::string::npos);
    EXPECT_EQ(page.find(":::"), std::string::npos);
    const CString title = u"Preview: Safety & Health";
    EXPECT_EQ(h.windows.calls,
              (std::vector<CString>{u"close " + title, u"open " + title, u"raise " + title}));
    EXPECT_EQ(h.windows.pages.at(0), CString(out + "/content/preview.HTA"));
    EXPECT_EQ(h.windows.bases.at(0), CString(out + "/content"));
}

// The question is checked before the folder is emptied and before the first step, so a refused
// preview leaves the earlier output, the window and the step list untouched.
TEST(PublishPreview, AnIncompleteQuestionShowsItsMessageAndTouchesNothing) {
    PreviewHarness h;
    CMetaMPage* question = h.course.Add("2", 3, FixtureCourse::List::Main, "Question");
    auto* tf = kvtest::Place(question, new CComponentTrueFalse(), CRect(0, 0, 400, 300));
    // The flag is set by hand, so the question needs no text or answers to count as incomplete now
    // and complete later.
    tf->SetValid(FALSE, FALSE);
    h.course.FillTree();
    kvtest::TempDir marker;
    std::filesystem::create_directories(h.Folder());
    std::ofstream(h.Folder() + "/earlier.txt") << "kept";

    EXPECT_EQ(h.Preview(question),
              std::vector<CString>{CString(u"Question or activity is incomplete and cannot be previewed.")});
    EXPECT_EQ(FilesBelow(h.Folder()), std::set<std::string>{"earlier.txt"});
    EXPECT_TRUE(h.windows.calls.empty());
    EXPECT_TRUE(h.steps.empty());

    // Complete, the same screen publishes its own page file.
    tf->SetValid(TRUE, FALSE);
    h.Preview(question);
    EXPECT_EQ(PageFiles(h.Folder()),
              (std::set<std::string>{"content/safety_" + question->PublishId.ToUtf8() + ".js",
                                     "content/safety_bg.js"}));
    EXPECT_FALSE(std::filesystem::exists(h.Folder() + "/earlier.txt")) << "the folder is emptied first";
}

TEST(PublishPreview, AFailedStepIsToldAndThePreviewStillOpens) {
    PreviewHarness h;
    // With no course name the window title is Preview alone, without the colon.
    h.course.doc.CourseName = u"";
    const std::vector<CString> texts =
        h.Preview(h.screen, [](const CString& name) { return name == u"CreateKsvCss" ? 0 : 1; });
    EXPECT_EQ(texts, std::vector<CString>{CString(u"Fail while publishing.\nError occurs at CreateKsvCss.")});
    // The later status steps are skipped, the internationalisation step too; the page still comes.
    EXPECT_EQ(std::count(h.steps.begin(), h.steps.end(), CString(u"BuildPagesJS")), 0);
    EXPECT_EQ(std::count(h.steps.begin(), h.steps.end(), CString(u"WriteInternationalisationVariables")), 0);
    EXPECT_EQ(std::count(h.steps.begin(), h.steps.end(), CString(u"ProcessSourceFiles")), 1);
    EXPECT_EQ(PageFiles(h.Folder()).size(), 2u);
    EXPECT_EQ(h.windows.calls, (std::vector<CString>{u"close Preview", u"open Preview", u"raise Preview"}));
}

TEST(PublishPreview, TemplateMarkIsDroppedAndAMissingTemplateIsTold) {
    PreviewHarness h;
    h.install.Write("source/PlaceHolderText/preview.txt",
                    "\xEF\xBB\xBF<p><~prefix~>|<~page~>|<~coursename~>|<~logo~>|<~path~></p>\n");
    h.Preview(h.screen);
    const std::string page = ReadFile(h.Folder() + "/content/preview.HTA");
    // The byte order mark of the template is gone, the empty logo leaves two bars side by side,
    // and the path ends with a slash.
    EXPECT_EQ(page, "<p>safety|" + h.screen->PublishId.ToUtf8() + "|Safety &amp; Health||" + h.Folder() +
                        "/content/</p>\n");

    h.install.Remove("source/PlaceHolderText/preview.txt");
    // The first preview recorded its own calls; without clearing them the empty check below would
    // fail.
    h.windows.calls.clear();
    const std::vector<CString> texts = h.Preview(h.screen);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], CString(u"Preview Error:\nCould not open file\n") + kv::GetAppFolder() +
                            u"source/PlaceHolderText/preview.txt");
    EXPECT_TRUE(h.windows.calls.empty());
}
TEST(PublishPreview, AnHtml5ActivityKeepsTheFolderNameThePreviewGaveIt) {
    PreviewHarness h;
    kvtest::TempDir package;
    package.Write("Quiz/Index.html", "<p>quiz</p>");
    package.Write("Quiz/js/App.js", "run()");
    auto* activity = kvtest::Place(h.screen, new CComponentHTML5(), CRect(10, 10, 410, 410));
    activity->SetActivityFile(CString(package / "Quiz/Index.html"));
    h.screen->OutlineKey = u"1.2";
    kv::ManualClock clock(1700000000123);
    h.Preview(h.screen);
    // Index comes from the file name, 123 from the last three digits of the clock and 1.2 from the
    // outline key.
    EXPECT_EQ(activity->GetFolder(), CString(u"Index_123_1.2"));
    const std::string folder = h.Folder() + "/content/media/html5activities/Index_123_1.2";
    EXPECT_EQ(ReadFile(folder + "/Index.html"), "<p>quiz</p>") << "the package keeps its own spelling";
    EXPECT_EQ(ReadFile(folder + "/js/App.js"), "run()");
    // A second preview keeps the name.
    clock.Set(1700000000456);
    // The clock now ends in 456, so a name made anew would be Index_456_1.2.
    h.Preview(h.screen);
    EXPECT_EQ(activity->GetFolder(), CString(u"Index_123_1.2"));
}
} // namespace
