// Font descriptions and a pango context shared by measuring and drawing rich text. User space
// is points: a context at 72 dots per inch with hinting off, so that measures do not depend on
// the device's resolution.
#pragma once

#include "platform/rtf/Formats.h"

#include <pango/pango.h>

namespace kv::rtf {

// A new font description for a character format (sizes of sub- and superscripts reduced).
PangoFontDescription* NewFontDescription(const CharFormat& f);
// The shared measuring context (owned by the library).
PangoContext* MeasuringContext();
// Size in twips at which a format is drawn (sub- and superscripts are smaller).
int DrawnSize(const CharFormat& f);

} // namespace kv::rtf
