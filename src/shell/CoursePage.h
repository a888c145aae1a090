// The course page size the application holds: the base page of 1008 by 680 pixels until a
// course sets its own size when it is created, loaded or resized.
#pragma once

#include "platform/base/core/Geometry.h"

namespace kv {
constexpr int kBasePageWidth = 1008;
constexpr int kBasePageHeight = 680;

int GetCoursePageWidth();
int GetCoursePageHeight();
void SetCoursePageSize(int width, int height);

// The themes draw a frame at the page's edges: question and activity areas keep 3 pixels from
// its left edge and 1 from its right.
constexpr int kFrameInsetLeft = 3;
constexpr int kFrameInsetRight = 1;
// The rectangle moved, then cut where it is still too large, to lie inside the course page's
// frame: between the insets across, within the page down.
CRect InsidePageFrame(CRect r);
} // namespace kv
