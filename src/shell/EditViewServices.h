// What the shell helpers ask of the Edit view and the course it shows. The application registers
// an implementation once the Edit view exists; without one (tests, headless tools) there is no
// Edit view: the helpers answer as for a program without a course on screen.
#pragma once

#include "platform/base/strings/CString.h"
#include "shell/Scaling.h"

#include <vector>

namespace kv {
// One item of a course's international profile.
struct ProfileItemText {
    CString baseVariable;
    CString variable;
    // The item's text as stored (line breaks as CR LF).
    CString text;
};

class EditViewServices {
public:
    virtual ~EditViewServices() = default;
    // The bar settings of the Edit view's course; false when the view has no course.
    virtual bool GetCourseBarSpace(CourseBarSpace& bars) = 0;
    // The items of the course's international profile, in order; false when there is no course.
    virtual bool GetProfileItems(std::vector<ProfileItemText>& items) = 0;
    // The screen type code and composition mode of the Edit view's current screen; false when
    // the main window, the Edit view or a current screen is missing.
    virtual bool GetCurrentScreen(int& screenType, int& compositionMode) = 0;
    // Has the main frame leave the composition mode of the current screen.
    virtual void ExitCompositionView() = 0;
};

// The registered services, or nullptr.
EditViewServices* GetEditViewServices();
// Registers services (nullptr removes them); returns the ones replaced.
EditViewServices* SetEditViewServices(EditViewServices* services);

// Called first by the file commands New, recent file, Open, Save and Save As: when the current
// screen is a question (3), activity (10) or branching question (12) screen in composition mode
// (not 0), the main frame leaves composition mode; otherwise nothing happens.
void ExitCompositionBeforeFileCommand();
} // namespace kv
