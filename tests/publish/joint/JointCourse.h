// A course holding every question kind on its own screen, a branching question with a screen in
// each of two branches, and plain screens around them, as an author would save it.
#pragma once

#include "publish/fixture/FixtureCourse.h"
#include "support/ToolCheck.h"

#include <string>

class CComponentMultipleChoice;
class CComponentQuestion;
class CComponentTrueFalse;
class CMetaMPage;

namespace kvtest {
// The question over a screen laid out as the question screens of a theme: bar, panels, Done.
void Questions(CMetaMPage* screen, CComponentQuestion* q, int topPart);
// "Which is a colour?" Table, Blue, Chair; right: Blue (option B).
CComponentMultipleChoice* ColourChoice();
// True or False; right: False (option B).
CComponentTrueFalse* FalseStatement(const char16_t* statement);
// The question bar and the Done button, as the question screens above need them.
void QuestionSettings(FixtureCourse& course);

// Next and Back on the background screen, where a theme's course has them.
void AddNavigationButtons(FixtureCourse& course);
// Fills the course (with the navigation buttons); screens are named after what the browser test does on them
// ("mc", "fb", "branch", "short path", ...).
void BuildEveryKindCourse(FixtureCourse& course);

// A welcome screen, an assessment of two questions ("q1" choose Blue, "q2" False) with its
// result, pass and fail screens, pass mark 50, and a closing screen.
void BuildAssessmentCourse(FixtureCourse& course);

// The assessment course with the results, pass and fail screens the program makes (text, picture,
// Print button).
void BuildAssessmentCourseWithResultScreens(FixtureCourse& course);

// A JPEG picture of the size at path (its folders made), shaded so that no two places look alike.
std::string Jpeg(const std::string& path, int width, int height);

// Saves the course under name in its folder and publishes it with kvcourse from the installed data
// folder in the mode; the published folder, or "" with the tool's output in said.
std::string SaveAndPublish(FixtureCourse& course, const std::string& name, const std::string& mode,
                           std::string& said);

// Runs tests/runtime/published/<script> with the arguments; exit status and output. A status of 77
// (a tool missing) skips the calling test, except with CI set.
std::pair<int, std::string> RunBrowserCheck(const std::string& script, const std::string& arguments);
} // namespace kvtest

#define KV_BROWSER_CHECK(script, arguments)                                                                  \
    do {                                                                                                     \
        const auto [status_, report_] = kvtest::RunBrowserCheck(script, arguments);                          \
        KV_REQUIRE_NOT_77(status_, report_);                                                                 \
        EXPECT_EQ(status_, 0) << report_;                                                                    \
    } while (false)
