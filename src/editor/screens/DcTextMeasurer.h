// Text measured as the canvas measures it: one line drawn for its extent on a device context.
#pragma once

#include "editor/screens/TextMeasurer.h"

class CDC;

namespace kv::editor {
// The extent of one line of text in the font on the device context (left as it was).
CSize MeasureLineOnDC(CDC& dc, const CString& text, const CString& face, int fontHeight, int weight);

// Measures on a memory device context of its own (headless callers).
class OffscreenTextMeasurer : public TextMeasurer {
public:
    CSize MeasureLine(const CString& text, const CString& face, int fontHeight, int weight) override;
};
} // namespace kv::editor
