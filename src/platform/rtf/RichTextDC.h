// Drawing the two rich text facades into a device context of platform/gfx: a window, a memory
// picture or a PDF page. Rectangles are logical units of the context, taken as pixels of 96 dots
// per inch, so that text scales with the context's mapping like everything else drawn there.
#pragma once

#include "platform/base/core/Geometry.h"

class CDC;

namespace kv::rtf {

class RichEditModel;
class RichTextControl;

// The visible part of the view (scrolling and selection as the model has them) at rect.
void DrawRichEdit(CDC& dc, const RichEditModel& model, const CRect& rect);
// The text from cpMin that fits the rectangle (laid out at its width); answers the first
// character that did not fit. Nothing is drawn unless render is set.
long FormatRichEditRange(CDC& dc, const RichEditModel& model, const CRect& rect, long cpMin, long cpMax,
                         bool render);
// The whole content of the control at rect's top left, clipped to rect.
void DrawRichText(CDC& dc, const RichTextControl& control, const CRect& rect);

} // namespace kv::rtf
