// The extent of one line of text in a font, as the layouts need it. The Edit view measures on a
// device context of the canvas; tests give fixed extents.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

namespace kv::editor {
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // fontHeight as a font's requested height (negative: character height in pixels); weight
    // 400 normal, 700 bold.
    virtual CSize MeasureLine(const CString& text, const CString& face, int fontHeight, int weight) = 0;
};

// -MulDiv(points, 96, 72): the font height of a point size on the canvas.
int FontHeightForPoints(int points);
} // namespace kv::editor
