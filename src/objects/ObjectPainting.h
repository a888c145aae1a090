// Painting every kind shares, through platform/gfx: centred labels and the placeholder of an object
// whose own look the canvas cannot show (media, a question without its panel).
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

class CDC;

namespace kv {
// One line of text centred in the area, in the face and LOGFONT height given (an empty face or a
// zero height: the default GUI font), on a transparent background.
void PaintCentredText(CDC& dc, const RECT& area, const CString& text, const CString& face, int fontHeight,
                      COLORREF colour);

// A sunken frame on the 3-D face colour with the label centred in it.
void PaintPlaceholder(CDC& dc, const RECT& box, const CString& label);

// The words an author reads for a kind ("Multiple choice", "Video"); empty for codes without a kind.
CString ComponentKindLabel(int code);
} // namespace kv
