#include "publish/view/PublishViewPresenter.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/fixture/FixtureCourse.h"
#include "publish/view/PublishViewTexts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using kv::PublishTarget;
using kv::PublishViewPresenter;
using kvtest::FixtureCourse;

namespace {
class FakeHost : public kv::PublishViewHost {
public:
    explicit FakeHost(FixtureCourse& c) : m_course(c) {}
    void FillEmptyTopics(CKestrovaDoc&) override { ++filled; }
    BOOL SaveCourse(CKestrovaDoc&) override {
        ++saves;
        return saveResult;
    }
    kv::CourseTree* GetCourseTree() override { return &m_course.tree; }
    int filled = 0;
    int saves = 0;
    BOOL saveResult = TRUE;

private:
    FixtureCourse& m_course;
};

struct RunRecord {
    PublishTarget target;
    CString folder;
    CString prefix;
    BOOL lessonExport;
    BOOL testingMode;
};

// A presenter whose runs are recorded instead of run.
struct Harness {
    explicit Harness(FixtureCourse& c) : course(c), host(c), presenter(c.doc, host) {
        presenter.RunOverride = [this](CPublish& engine, PublishTarget target, BOOL lessonExport) {
            runs.push_back({target, engine.GetTargetFolder(), engine.GetCoursePrefix(), lessonExport,
                            engine.GetDocument()->TestingMode});
            return appText;
        };
        presenter.OpenOverride = [this](const CString& path) { opened.push_back(path); };
    }
    FixtureCourse& course;
    FakeHost host;
    PublishViewPresenter presenter;
    std::vector<RunRecord> runs;
    std::vector<CString> opened;
    CString appText;
};

void AddScreens(FixtureCourse& c, int content, int questions) {
    for (int i = 0; i < content; ++i) {
        c.Add("1", 2);
    }
    for (int i = 0; i < questions; ++i) {
        c.Add("1", i % 2 == 0 ? 3 : 12);
    }
}

TEST(PublishViewPresenter, WarnsWhenQuestionsAreFewerThanTheCourseAsks) {
    struct Case {
        int content;
        int questions;
        int count;
        bool warned;
    };
    for (const Case& k : {Case{10, 2, 4, true}, Case{10, 3, 4, false}, Case{5, 0, 4, true},
                          Case{4, 0, 4, false}, Case{0, 0, 0, false}}) {
        FixtureCourse c;
        AddScreens(c, k.content, k.questions);
        c.doc.ContentScreenCount = k.count;
        EXPECT_EQ(kv::TooFewQuestions(c.doc) != FALSE, k.warned) << k.content << "/" << k.questions;

        // The command asks; No publishes, and Yes (asked a second time) ends the command.
        Harness h(c);
        kv::MessageBoxRecorder boxes;
        boxes.Answer(IDNO);
        h.presenter.PublishStandalone(FALSE);
        EXPECT_EQ(h.runs.size(), 1u);
        ASSERT_EQ(boxes.Texts().size(), k.warned ? 1u : 0u);
        if (k.warned) {
            EXPECT_EQ(boxes.Texts()[0], CString::Formatted(kv::publish_view_text::kTooFewQuestions, k.count));
            EXPECT_EQ(boxes.Requests()[0].type, UINT(MB_YESNO | MB_ICONQUESTION));
            boxes.Answer(IDYES);
            h.presenter.PublishStandalone(FALSE);
            EXPECT_EQ(h.runs.size(), 1u) << "Yes publishes nothing";
            EXPECT_EQ(h.host.saves, 1);
        }
    }
}

TEST(PublishViewPresenter, NoWarningWhenTheCourseDoesNotAskForIt) {
    FixtureCourse c;
    AddScreens(c, 10, 0);
    c.doc.WarnInteractTooLow = 0;
    Harness h(c);
    kv::MessageBoxRecorder boxes;
    h.presenter.PublishStandalone(FALSE);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(h.runs.size(), 1u);
}

TEST(PublishViewPresenter, ChoosesTheDefaultOrTheCustomLocation) {
    kvtest::TempDir dir;
    FixtureCourse c;
    c.Add("1");
    c.doc.SetPathName(CString(dir.path() / "Courses" / "Safety.ksv"));
    const CString courses(dir.path() / "Courses");
    EXPECT_EQ(kv::ChooseOutputFolder(c.doc, PublishTarget::Standalone),
              courses + u"/Safety Published files/Standalone");
    EXPECT_EQ(kv::ChooseOutputFolder(c.doc, PublishTarget::Lan),
              courses + u"/Safety Published files/Lan-based database");
    EXPECT_EQ(kv::ChooseOutputFolder(c.doc, PublishTarget::App),
              courses + u"/Safety Published files/App Source/project");

    // A custom location that exists; a flag of 0 with an empty folder still takes the default.
    std::filesystem::create_directories(dir.path() / "Out");
    c.doc.StandaloneUseDefaultFolder = 0;
    c.doc.StandalonePublishFolder = CString(dir.path() / "Out") + u"/";
    EXPECT_EQ(kv::ChooseOutputFolder(c.doc, PublishTarget::Standalone),
              CString(dir.path() / "Out") + u"/Standalone");
    c.doc.LmsUseDefaultFolder = 0;
    EXPECT_EQ(kv::ChooseOutputFolder(c.doc, PublishTarget::Lms), courses + u"/Safety Published files/LMS");

    // One that does not: the message, no run, nothing made.
    c.doc.StandalonePublishFolder = CString(dir.path() / "Gone");
    Harness h(c);
    kv::MessageBoxRecorder boxes;
    h.presenter.PublishStandalone(FALSE);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(kv::publish_view_text::kLocationMissing));
    EXPECT_EQ(boxes.Requests()[0].type & MB_ICONMASK, UINT(MB_ICONSTOP));
    EXPECT_TRUE(h.runs.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Gone"));
    EXPECT_FALSE(h.presenter.IsOpenButtonEnabled(1528));
}

TEST(PublishViewPresenter, RemotePublishUnderACustomLocationIsWhatTheWebButtonOpens) {
    kvtest::TempDir dir;
    FixtureCourse c;
    c.Add("1");
    std::filesystem::create_directories(dir.path() / "Srv");
    c.doc.WebUseDefaultFolder = 0;
    c.doc.WebPublishFolder = CString(dir.path() / "Srv");
    Harness h(c);
    kv::MessageBoxRecorder boxes;
    h.presenter.PublishWebRemote(TRUE);
    const CString remote = CString(dir.path() / "Srv") + u"/Web-based Remote Database/project";
    ASSERT_EQ(h.runs.size(), 1u);
    EXPECT_EQ(h.runs[0].target, PublishTarget::WebRemote);
    EXPECT_EQ(h.runs[0].folder, remote);
    EXPECT_EQ(h.runs[0].prefix, CString(u"mycourse"));
    EXPECT_TRUE(h.runs[0].testingMode);
    EXPECT_TRUE(h.presenter.IsOpenButtonEnabled(1532));
    EXPECT_FALSE(h.presenter.IsOpenButtonEnabled(1530));
    h.presenter.Open(1530);
    h.presenter.Open(1532);
    ASSERT_EQ(h.opened.size(), 2u);
    EXPECT_EQ(h.opened[0], remote);
    EXPECT_EQ(h.opened[1], CString(dir.path() / "Srv") + u"/Web-based Remote Database");
}

TEST(PublishViewPresenter, OpenButtonsFollowTheirRuns) {
    FixtureCourse c;
    c.Add("1");
    Harness h(c);
    kv::MessageBoxRecorder boxes;
    for (UINT id = 1527; id <= 1533; ++id) {
        EXPECT_FALSE(h.presenter.IsOpenButtonEnabled(id)) << id;
    }
    h.presenter.PublishStandalone(FALSE);
    EXPECT_TRUE(h.presenter.IsOpenButtonEnabled(1527));
    EXPECT_TRUE(h.presenter.IsOpenButtonEnabled(1528));
    EXPECT_FALSE(h.presenter.IsOpenButtonEnabled(1529));
    const CString standalone = h.runs[0].folder;
    EXPECT_EQ(h.presenter.OpenTarget(1527), standalone + u"/index.htm");
    h.presenter.PublishLms(FALSE);
    EXPECT_TRUE(h.presenter.IsOpenButtonEnabled(1531));
    EXPECT_EQ(h.presenter.OpenTarget(1531), h.runs[1].folder);
    c.doc.CreateZip = 1;
    EXPECT_EQ(h.presenter.OpenTarget(1531), standalone.Left(standalone.ReverseFind(u'/')));
    EXPECT_EQ(h.host.saves, 2);
    EXPECT_EQ(h.host.filled, 2);
}

TEST(PublishViewPresenter, AppChecksComeBeforeAnythingElse) {
    FixtureCourse c;
    c.Add("1");
    Harness h(c);
    kv::MessageBoxRecorder boxes;

    c.doc.UseASP = 0;
    h.presenter.PublishApp(FALSE);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{CString(kv::publish_view_text::kAppNeedsAsp)});
    EXPECT_TRUE(h.runs.empty());
    EXPECT_EQ(h.host.saves, 0);
    EXPECT_FALSE(h.presenter.IsOpenButtonEnabled(1533));

    // A tracking URL of blanks is emptied; the name and code are then not tested.
    c.doc.UseASP = 1;
    c.doc.TrackingURL = u"   \t ";
    c.doc.CourseName = u"";
    c.doc.CourseCode = u"";
    boxes.Clear();
    h.presenter.PublishApp(FALSE);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(c.doc.TrackingURL.IsEmpty());
    ASSERT_EQ(h.runs.size(), 1u);
    EXPECT_EQ(h.runs[0].target, PublishTarget::App);

    // With a URL both are needed, trimmed.
    struct Case {
        const char16_t* name;
        const char16_t* code;
        bool runs;
    };
    for (const Case& k :
         {Case{u"Safety", u"  ", false}, Case{u" ", u"S1", false}, Case{u" Safety ", u" S1 ", true}}) {
        c.doc.TrackingURL = u" https://lms.example/track ";
        c.doc.CourseName = k.name;
        c.doc.CourseCode = k.code;
        boxes.Clear();
        const size_t before = h.runs.size();
        h.presenter.PublishApp(FALSE);
        EXPECT_EQ(h.runs.size() - before, k.runs ? 1u : 0u);
        EXPECT_EQ(c.doc.TrackingURL, CString(u"https://lms.example/track"));
        if (!k.runs) {
            EXPECT_EQ(boxes.Texts(),
                      std::vector<CString>{CString(kv::publish_view_text::kAppNeedsNameAndCode)});
        } else {
            EXPECT_EQ(c.doc.CourseName, CString(u"Safety"));
            EXPECT_EQ(c.doc.CourseCode, CString(u"S1"));
        }
    }
    EXPECT_TRUE(h.presenter.IsOpenButtonEnabled(1533));
}

TEST(PublishViewPresenter, WebTargetShowsTheAppRunsText) {
    FixtureCourse c;
    c.Add("1");
    Harness h(c);
    kv::MessageBoxRecorder boxes;
    h.appText = u"Publish has completed successfully to:\n\nsomewhere";
    h.presenter.PublishWeb(FALSE);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{h.appText});
    EXPECT_TRUE(h.presenter.IsOpenButtonEnabled(1530));
    EXPECT_EQ(h.presenter.LastOutput(PublishViewPresenter::ServerCourse), h.runs[0].folder);
}

TEST(PublishViewPresenter, LessonExportAsksOnceSavesOnceAndShowsNoMessageForItsWebPublish) {
    FixtureCourse c;
    AddScreens(c, 10, 0);
    c.doc.LmsVorlani = 1;
    c.doc.UseASP = 0;
    c.doc.VorlaniLessonFolder = u"lesson1";
    Harness h(c);
    h.appText = u"Publish has completed successfully to:\n\nweb";
    kv::MessageBoxRecorder boxes;
    boxes.Answer(IDNO);
    h.presenter.PublishLms(TRUE);
    ASSERT_EQ(boxes.Texts().size(), 1u) << "only the question-density question of the LMS command itself";
    EXPECT_EQ(h.host.saves, 1);
    ASSERT_EQ(h.runs.size(), 2u);
    EXPECT_EQ(h.runs[0].target, PublishTarget::Web);
    EXPECT_TRUE(h.runs[0].lessonExport);
    EXPECT_EQ(h.runs[1].target, PublishTarget::Lms);
    EXPECT_EQ(c.doc.UseASP, 0) << "UseASP comes back";
    EXPECT_FALSE(h.presenter.IsSilent());
    const CString lms = h.runs[1].folder;
    EXPECT_EQ(h.presenter.OpenTarget(1531), lms.Left(lms.ReverseFind(u'/')) + u"/lesson1");
}

TEST(PublishViewPresenter, FailedSaveEndsTheCommand) {
    FixtureCourse c;
    c.Add("1");
    Harness h(c);
    h.host.saveResult = FALSE;
    kv::MessageBoxRecorder boxes;
    h.presenter.PublishStandalone(FALSE);
    h.presenter.PublishWeb(FALSE);
    EXPECT_TRUE(h.runs.empty());
    EXPECT_FALSE(h.presenter.IsOpenButtonEnabled(1528));
    EXPECT_TRUE(h.presenter.IsOpenButtonEnabled(1530)) << "the Web button follows its command, not its run";
}

TEST(PublishViewPresenter, ServerLabelsFollowTheCourse) {
    FixtureCourse c;
    c.doc.UseASP = 1;
    c.doc.SCORM12 = 1;
    kv::ServerLabels l = kv::MakeServerLabels(c.doc);
    EXPECT_EQ(l.web, CString(u"Server: ASP"));
    EXPECT_EQ(l.lms, CString(u"SCORM 1.2"));
    EXPECT_TRUE(l.serverButtonsEnabled);
    c.doc.UseASP = 0;
    c.doc.SCORM12 = 0;
    l = kv::MakeServerLabels(c.doc);
    EXPECT_EQ(l.web, CString(u"Server: PHP"));
    EXPECT_EQ(l.remote, CString(u"Server: ASP"));
    EXPECT_EQ(l.app, CString(u"Server: ASP"));
    EXPECT_EQ(l.lms, CString(u"SCORM 2004"));
    EXPECT_FALSE(l.serverButtonsEnabled);
}
} // namespace
