// Target boxes of a part-identification picture, from the editor's picture control into the
// published picture: the centre scales with the picture, the size by no less than a quarter.
#pragma once

#include "platform/base/core/Geometry.h"

namespace kv::qeditors {
struct PublishedPicture {
    bool reduceToFit = false;
    // Whether the screen has its picture area.
    bool hasArea = false;
    // The picture fitted into the area, and its own size.
    int fittedWidth = 0;
    int fittedHeight = 0;
    int width = 0;
    int height = 0;
    // The picture's left edge inside the control (centred when narrower than the control).
    int offset = 0;
};

// The box unchanged without reduce to fit, without an area or for a picture of no size.
RECT PublishedTargetRect(const RECT& box, const PublishedPicture& picture);
} // namespace kv::qeditors
