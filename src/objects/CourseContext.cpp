/*
 * Holds the current course as a plain pointer that is swapped, not owned; callers can restore the
 * returned one.
 */
#include "objects/CourseContext.h"

namespace kv {
namespace {
CourseContext* g_course = nullptr;
}

CourseContext* GetCourseContext() {
    return g_course;
}

CourseContext* SetCourseContext(CourseContext* course) {
    CourseContext* previous = g_course;
    g_course = course;
    return previous;
}
} // namespace kv
