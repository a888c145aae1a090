/*
 * Chooses the popup's size; with UseDefaultSize set, the stored Width and Height are ignored.
 */
#include "objects/pictures/PictureLink.h"

#include "shell/CoursePage.h"

namespace kv {
int PictureLink::GetWidth() const {
    return UseDefaultSize ? GetCoursePageWidth() : Width;
}

int PictureLink::GetHeight() const {
    return UseDefaultSize ? kDefaultHeight : Height;
}
} // namespace kv
