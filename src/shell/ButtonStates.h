// Button pictures hold their three states stacked (normal, over, inactive); a published button
// shows one of them, chosen by the style sheet.
#pragma once

#include "platform/base/core/Geometry.h"

namespace kv {
// A part whose box has the whole picture's shape is published at one state's size, from the
// part's top left; any other box stays as it is.
CRect OneStateBox(const CRect& part, const CSize& picture);
} // namespace kv
