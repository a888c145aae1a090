// Pictures placed in the second text box's text: the scale a new picture gets from the default
// object size of its size class.
#pragma once

#include "platform/base/core/Geometry.h"

namespace kv::richtext {
// 100 per cent unless the picture is wider than the default width (then the width ratio) or,
// failing that, taller than the default height (the height ratio); whole per cent, truncated.
int TextboxPictureScale(CSize picture, CSize defaultSize);
} // namespace kv::richtext
