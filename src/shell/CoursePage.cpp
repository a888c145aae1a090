#include "shell/CoursePage.h"

namespace kv {
namespace {
int g_pageWidth = kBasePageWidth;
int g_pageHeight = kBasePageHeight;
} // namespace

int GetCoursePageWidth() { return g_pageWidth; }

int GetCoursePageHeight() { return g_pageHeight; }

void SetCoursePageSize(int width, int height) {
    g_pageWidth = width;
    g_pageHeight = height;
}
} // namespace kv
