// The default insert point of a copied or pasted object on the current course page:
// (int(width scale x 36), int(height scale x 60) + int(height scale x 32)), that is (36, 92) on a
// base-size course, with the scales page width / 1008 and page height / 680.
#pragma once

#include "platform/base/core/Geometry.h"

namespace kv {
CPoint DefaultInsertPoint();
} // namespace kv
