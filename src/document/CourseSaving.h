// The names the Save and Save As commands give a course file, and what those commands ask of the
// program's windows (the save dialog, the title and the recent-file list). The program registers
// a host; without one a save that needs a dialog is cancelled.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
class CourseFileHost {
public:
    virtual ~CourseFileHost() = default;
    // The save-file dialog with the course filter, opened on name; false when cancelled.
    virtual bool AskSavePath(const CString& name, CString& chosen) = 0;
    // The framework document's title ("Untitled" for a course never saved).
    virtual CString CourseTitle() = 0;
    // The course was saved under path and takes it: title, caption and recent-file list.
    virtual void PathTaken(const CString& path) = 0;
};

CourseFileHost* GetCourseFileHost();
// Registers the host (nullptr removes it); returns the one replaced.
CourseFileHost* SetCourseFileHost(CourseFileHost* host);

// The name the save dialog offers an untitled course: the title cut at its first blank, '#', '%',
// ';', '/' or '\', followed by ".ksv".
CString UntitledCourseFileName(const CString& title);
// The path a course chosen in the save dialog is written to: ".ksv" appended unless the path ends
// with it (in any case), and every character of the file name before the extension that is not a
// letter, a digit, a blank or '_' removed. Empty when nothing of the name is left.
CString CleanCourseSavePath(const CString& chosen);
} // namespace kv
