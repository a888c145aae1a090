// How a text box's frame looks: the background inside its (rounded) outline and the border with
// a pen per side. The edit window, thumbnails and printing draw it the same way.
#pragma once

#include "objects/textframe/TextboxFormat.h"
#include "platform/base/core/Geometry.h"

#include <vector>

class CDC;

namespace kv::textframe {
// The background (when on) and the border (unless its style is "none") of a box at rect; the
// corners are those drawn for the box's size (CornersForBox).
void PaintTextboxFrame(CDC& dc, const CRect& rect, const TextboxFrame& frame, const TextCorners& corners);

// The border alone: each side with its own thickness and pen, corner arcs with the pen of the top
// side (upper corners) or of the bottom side (lower corners), each stroke inside rect.
void PaintTextboxBorder(CDC& dc, const CRect& rect, const TextboxFrame& frame, const TextCorners& drawn);

// The outline of the box with its rounded corners as a polygon (arcs in short chords).
void TextboxOutline(const CRect& rect, const TextCorners& drawn, std::vector<POINT>& out);
} // namespace kv::textframe
