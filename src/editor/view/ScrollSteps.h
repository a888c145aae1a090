// The position a scroll bar of the editor moves to: lines of 6 pixels, pages of the client size,
// never above 0 and never beyond the scroll limit less one.
#pragma once

#include "platform/base/core/Types.h"

namespace kv::editor {
constexpr int kScrollLine = 6;

// code: the scroll code of WM_HSCROLL / WM_VSCROLL; now: the bar's position; limit: its scroll
// limit; page: the client width or height; thumb: the position of a thumb code.
int ScrollBarTarget(UINT code, int now, int limit, int page, int thumb);
} // namespace kv::editor
