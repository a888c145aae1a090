// Courses saved as an author saves them, published by kvcourse from the installed data folder, and
// run in Chromium under the published run-time.
#include "publish/joint/JointCourse.h"

#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/pages/PageFixture.h"
#include "publish/preview/PreviewWindow.h"
#include "publish/questions/PageFileWriters.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "shell/ProgramInfo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <regex>

namespace {
using namespace kvtest;

// Counts the preview windows asked for, opening none.
class PreviewWindows : public kv::PreviewWindowService {
public:
    PreviewWindows() : m_previous(kv::SetPreviewWindowService(this)) {}
    ~PreviewWindows() override { kv::SetPreviewWindowService(m_previous); }
    PreviewWindows(const PreviewWindows&) = delete;
    PreviewWindows& operator=(const PreviewWindows&) = delete;
    BOOL Close(const CString&) override { return FALSE; }
    void Open(const CString&, const CString&, const CString&) override { ++opened; }
    BOOL Raise(const CString&) override { return TRUE; }
    int opened = 0;

private:
    kv::PreviewWindowService* m_previous;
};

// The program folder is the installed data folder while it lives.
class ProgramFolder {
public:
    explicit ProgramFolder(const char* folder) : m_previous(kv::GetAppFolder()) {
        kv::SetAppFolder(CString(folder));
    }
    ~ProgramFolder() { kv::SetAppFolder(m_previous); }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

private:
    CString m_previous;
};

// A port of 127.0.0.1 free at the time of asking.
int FreePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0) {
        port = ntohs(a.sin_port);
    }
    ::close(s);
    return port;
}

// Every question kind answered right is judged right; a fill-in-the-blanks text holding a double
// quote shows it without a backslash; the branching choice leads along its branch only.
TEST(PublishedCourse, EveryQuestionKindIsJudgedAndTheBranchingChoiceIsFollowed) {
    KV_REQUIRE_NODE();
    ScopedHome home;
    FixtureCourse c;
    BuildEveryKindCourse(c);
    std::string said;
    const std::string out = SaveAndPublish(c, "kinds", "standalone", said);
    ASSERT_FALSE(out.empty()) << said;
    KV_BROWSER_CHECK("questions.js", "'" + out + "' '" + c.OutputFolder("browser") + "'");
}

// Every screen of a course of every kind and of an assessment with the result screens the program
// makes, in each shipped theme, from file:// and over HTTP: no axe violation, every control the top
// element over its whole box (the result screens' Print button included), Done on every question.
TEST(PublishedCourse, EveryScreenInEachThemeIsAccessibleWithNoControlUnderAnother) {
    KV_REQUIRE_NODE();
    ScopedHome home;
    for (const char16_t* theme : {u"Classical", u"Harbour"}) {
        for (const bool assessment : {false, true}) {
            SCOPED_TRACE(CString(theme).ToUtf8() + (assessment ? ", the assessment" : ", every kind"));
            FixtureCourse c;
            if (assessment) {
                BuildAssessmentCourseWithResultScreens(c);
            } else {
                BuildEveryKindCourse(c);
            }
            c.doc.Theme = theme;
            c.doc.CourseName = u"Every kind of screen";
            std::string said;
            const std::string out = SaveAndPublish(c, "themed", "standalone", said);
            ASSERT_FALSE(out.empty()) << said;
            const std::string done = assessment ? "done=2" : "done=11";
            KV_BROWSER_CHECK("controls.js", "'" + out + "' '" + c.OutputFolder("browser") + "' " + done);
            KV_BROWSER_CHECK("controls.js", "'" + out + "' '" + c.OutputFolder("browser") + "' axe");
        }
    }
}

// The screen preview publishes the current screen through the same engine: in Chromium, the
// preview of a multiple-choice question of one answer shows what the learner gets of it, radio
// buttons, Done and the feedback.
TEST(PublishedCourse, ThePreviewOfAQuestionIsItsPublishedPage) {
    KV_REQUIRE_NODE();
    ScopedHome home;
    FixtureCourse c;
    AddNavigationButtons(c);
    QuestionSettings(c);
    c.doc.Theme = u"Classical";
    c.doc.FeedBackWrong = u"Not quite: look again.";
    c.Add("1", kv::pt_document, FixtureCourse::List::Main, "welcome");
    CComponentMultipleChoice* q = ColourChoice();
    q->SetOneAnswer(TRUE);
    q->SetWrongFeedback(u"Not quite: a table is furniture.");
    CMetaMPage* screen = c.Add("2", kv::pt_question, FixtureCourse::List::Main, "mc");
    Questions(screen, q, 22);
    std::string said;
    const std::string out = SaveAndPublish(c, "course", "standalone", said);
    ASSERT_FALSE(out.empty()) << said;

    // The Edit view's preview of the screen, into a folder of its own.
    PreviewWindows windows;
    const std::string preview = c.OutputFolder("preview");
    {
        ProgramFolder program(KV_BUILT_DATA_DIR "/");
        kv::MessageBoxRecorder boxes;
        kv::InstallPageFileWriters();
        c.FillTree();
        CPublish engine(&c.doc, CString(preview), u"course", &c.tree);
        engine.PublishPreview(screen);
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front().ToUtf8();
    }
    ASSERT_EQ(windows.opened, 1);
    KV_BROWSER_CHECK("preview.js", "'" + out + "' '" + preview + "' '" + c.OutputFolder("browser") + "' mc");
}

// The LMS-published course under the test LMS of npm scorm-again (SCORM 1.2 and 2004): the
// assessment answered right reports passed with its score.
TEST(PublishedCourse, TheLmsCourseReportsPassedWithItsScore) {
    KV_REQUIRE_NODE();
    ScopedHome home;
    for (const BOOL scorm12 : {TRUE, FALSE}) {
        SCOPED_TRACE(scorm12 ? "SCORM 1.2" : "SCORM 2004");
        FixtureCourse c;
        BuildAssessmentCourse(c);
        c.doc.SCORM12 = scorm12;
        std::string said;
        const std::string out = SaveAndPublish(c, "assess", "lms", said);
        ASSERT_FALSE(out.empty()) << said;
        KV_BROWSER_CHECK("lms.js",
                         "'" + out + "' '" + c.OutputFolder("browser") + "' " + (scorm12 ? "12" : "2004"));
    }
}

// The settings of a PHP course (sign-in with self-registration, records kept) on MariaDB at the port.
void PhpCourse(FixtureCourse& c, int port, const std::string& password) {
    c.doc.CourseCode = u"FS-101";
    c.doc.UseASP = FALSE;
    c.doc.SignIn = TRUE;
    c.doc.MaySelfRegister = TRUE;
    c.doc.RecordData = TRUE;
    c.doc.UseWebPHPStandardParameters = TRUE;
    c.doc.WebPHPDbType4Publish = u"mysql";
    c.doc.WebPHPServer = CString::Formatted(u"127.0.0.1:%d", port);
    c.doc.WebPHPDatabase = u"kvtest";
    c.doc.WebPHPUserID = u"kvcourse";
    c.doc.WebPHPPassword = CString::FromUtf8(password);
}

// A password holding each quote and a backslash, as the server configuration must carry it.
std::string TrickyPassword() {
    return "kv" + std::to_string(std::random_device{}()) + "'\"\\";
}

std::string ShellQuoted(const std::string& text) {
    return "'" + std::regex_replace(text, std::regex("'"), "'\\''") + "'";
}

// The PHP-published course (web database, sign-in with self-registration, records kept) against a
// private MariaDB server made for the settings the course was published with, its tables made from
// the schema the course carries: a learner registers through the course's pages and is recorded,
// with the course's result. server: "php" (php -S) or "apache" (Debian's Apache with mod_php, which
// must also refuse the course's configuration and connection files).
void CheckPhpCourse(const std::string& server) {
    ScopedHome home;
    FixtureCourse c;
    BuildAssessmentCourse(c);
    const int port = FreePort();
    ASSERT_GT(port, 0);
    const std::string password = TrickyPassword();
    PhpCourse(c, port, password);
    std::string said;
    const std::string out = SaveAndPublish(c, "tracked", "web", said);
    ASSERT_FALSE(out.empty()) << said;
    KV_BROWSER_CHECK("php.js", "'" + out + "' '" + c.OutputFolder("browser") + "' " + std::to_string(port) +
                                   " " + ShellQuoted(password) + " " + server);
}

TEST(PublishedCourse, ThePhpCourseRecordsALearnerInMariaDb) {
    KV_REQUIRE_NODE();
    CheckPhpCourse("php");
}

TEST(PublishedCourse, ThePhpCourseUnderApacheRecordsALearnerAndServesNoConfiguration) {
    KV_REQUIRE_NODE();
    CheckPhpCourse("apache");
}

// A free-text question that e-mails its answers, in the PHP course with "Enable emailing of
// notifications" on and off: on, the learner's answer goes to the configured address alone (the
// checks in php-email.js); off, nothing is sent.
TEST(PublishedCourse, ThePhpCourseEmailsAFreeTextAnswerToTheConfiguredAddressOnlyWhenSendingIsOn) {
    KV_REQUIRE_NODE();
    ScopedHome home;
    for (const BOOL send : {TRUE, FALSE}) {
        SCOPED_TRACE(send ? "sending on" : "sending off");
        FixtureCourse c;
        AddNavigationButtons(c);
        QuestionSettings(c);
        c.Add("1", kv::pt_document, FixtureCourse::List::Main, "welcome");
        auto* q = new CComponentFreeFormText();
        q->SetInstruction(u"Why does a fire need air?");
        q->m_bEmailResponse = TRUE;
        Questions(c.Add("2", kv::pt_question, FixtureCourse::List::Main, "ft"), q, 22);
        const int port = FreePort();
        ASSERT_GT(port, 0);
        const std::string password = TrickyPassword();
        PhpCourse(c, port, password);
        c.doc.CourseName = u"E-mailed answers";
        c.doc.UseSendEmail = send;
        c.doc.EmailAddress = u" tutor@example.org ";
        std::string said;
        const std::string out = SaveAndPublish(c, send ? "emailed" : "unmailed", "web", said);
        ASSERT_FALSE(out.empty()) << said;
        KV_BROWSER_CHECK("php-email.js", "'" + out + "' '" + c.OutputFolder("browser") + "' " +
                                             std::to_string(port) + " " + ShellQuoted(password) +
                                             (send ? " on" : " off") + " tutor@example.org");
    }
}
} // namespace
