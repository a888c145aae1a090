// Courses saved as an author saves them, published by kvcourse from the installed data folder, and
// run in Chromium under the published run-time.
#include "publish/joint/JointCourse.h"

#include "publish/pages/PageFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
using namespace kvtest;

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
        KV_BROWSER_CHECK("lms.js", "'" + out + "' '" + c.OutputFolder("browser") + "' " + (scorm12 ? "12" : "2004"));
    }
}
} // namespace
