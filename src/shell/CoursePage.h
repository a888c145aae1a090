// The course page size the application holds: the base page of 1008 by 680 pixels until a
// course sets its own size when it is created, loaded or resized.
#pragma once

namespace kv {
constexpr int kBasePageWidth = 1008;
constexpr int kBasePageHeight = 680;

int GetCoursePageWidth();
int GetCoursePageHeight();
void SetCoursePageSize(int width, int height);
} // namespace kv
