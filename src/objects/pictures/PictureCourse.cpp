/*
 * Keeps a plain pointer to the registered course and forwards requests to it, falling back to
 * defaults, a local counter or no action without one. The course is not owned here, so it must be
 * unregistered before it is destroyed.
 */
#include "objects/pictures/PictureCourse.h"

namespace kv {
namespace {
PictureCourse* g_course = nullptr;
int g_topicCounter = 0;
} // namespace

PictureCourse* GetPictureCourse() {
    return g_course;
}

PictureCourse* SetPictureCourse(PictureCourse* course) {
    PictureCourse* previous = g_course;
    g_course = course;
    // Handing back the previous course lets a caller restore it afterwards.
    return previous;
}

int ButtonStateHeight(const PictureButton& button, int pictureHeight) {
    // A height of 90 gives 30; below 3 the full height is kept, since dividing would give 0.
    return button.ThemePicture && pictureHeight >= 3 ? pictureHeight / 3 : pictureHeight;
}

PictureCourseOptions CurrentPictureOptions() {
    return g_course ? g_course->GetPictureOptions() : PictureCourseOptions{};
}

int TakeTopicPictureNumber() {
    return g_course ? g_course->TakeTopicPictureNumber() : g_topicCounter++;
}

void ResetTopicPictureCounter() {
    g_topicCounter = 0;
}

void StoreTopBarHeight(int height) {
    if (g_course) {
        g_course->SetTopBarHeight(height);
    }
}

void StoreQBarHeight(int height) {
    if (g_course) {
        g_course->SetQBarHeight(height);
    }
}
const ButtonsFromXML* CurrentButtonSet(int which) {
    return g_course ? g_course->GetButtonSet(which) : nullptr;
}
} // namespace kv
