#include "objects/InsertPoint.h"

#include "app/helpers/CoursePage.h"

namespace kv {
CPoint DefaultInsertPoint() {
    const float widthScale = static_cast<float>(GetCoursePageWidth()) / static_cast<float>(kBasePageWidth);
    const float heightScale = static_cast<float>(GetCoursePageHeight()) / static_cast<float>(kBasePageHeight);
    return CPoint(static_cast<int>(widthScale * 36.0f),
                  static_cast<int>(heightScale * 60.0f) + static_cast<int>(heightScale * 32.0f));
}
} // namespace kv
