// What page objects ask of the course they belong to: screens by id and the course options that
// new questions take. The course document registers itself as the current course.
#pragma once

#include "platform/base/core/Types.h"

namespace kv {
class ComponentScreen;

class CourseContext {
public:
    // The screen with that id in the main, popup and glossary lists or the background screen.
    virtual ComponentScreen* FindCourseScreen(int id) = 0;
    // The course options that new questions play the correct-answer and wrong-answer sounds.
    virtual BOOL PlaysCorrectAnswerSound() const = 0;
    virtual BOOL PlaysWrongAnswerSound() const = 0;

protected:
    ~CourseContext() = default;
};

// The current course, or nullptr.
CourseContext* GetCourseContext();
// Makes a course current (nullptr: none); returns the previous one.
CourseContext* SetCourseContext(CourseContext* course);
} // namespace kv
