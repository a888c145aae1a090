// The colour modifiers of deck files (lumMod, lumOff, satMod, satOff, tint, shade) applied to a
// colour as the presentation program shows it: luminance and saturation in HSL, tints and shades
// towards white and black in linear RGB.
#pragma once

#include "platform/base/core/Types.h"

#include <string>
#include <utility>
#include <vector>

namespace kv::office {
// A modifier by its element name and its amount as a fraction (val 75000 is 0.75).
using DeckColourModifier = std::pair<std::string, double>;

// The colour after the modifiers, in their order; unknown modifiers (alpha, ...) change nothing.
COLORREF DeckModifiedColour(COLORREF colour, const std::vector<DeckColourModifier>& modifiers);
} // namespace kv::office
