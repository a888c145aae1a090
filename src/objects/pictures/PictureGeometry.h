// Sizes and offsets of rectangles read from course files, which may hold any values: computed
// in 64 bits and held within the int range, so no sum or difference overflows.
#pragma once

#include "platform/base/core/Geometry.h"

#include <climits>
#include <cmath>

namespace kv {
inline int ClampToInt(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    return v >= static_cast<double>(INT_MAX)   ? INT_MAX
           : v <= static_cast<double>(INT_MIN) ? INT_MIN
                                               : static_cast<int>(v);
}

inline int ClampToInt(long long v) {
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

inline int RectWidth(const RECT& r) {
    return ClampToInt(static_cast<long long>(r.right) - r.left);
}

inline int RectHeight(const RECT& r) {
    return ClampToInt(static_cast<long long>(r.bottom) - r.top);
}

inline int AddClamped(int a, long long b) {
    return ClampToInt(static_cast<long long>(a) + b);
}
} // namespace kv
