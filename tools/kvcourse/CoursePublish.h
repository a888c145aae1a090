// The publish subcommand of kvcourse.
#pragma once

namespace kv {
// Publishes the course in a mode ("1" to "6" or standalone, lan, web, lms, app, remote) into the
// folder; an existing folder with files is emptied only with replace. Returns the exit code:
// 0 published, 1 failed, 2 bad arguments.
int PublishCourseCommand(const char* course, const char* mode, const char* folder, bool replace);
} // namespace kv
