// The two texts a text box's window shows besides the text itself: the effects tooltip and the
// thumbnail's sketch of the text. Where the text goes inside the frame: objects/textframe.
#pragma once

#include "objects/textframe/TextboxFormat.h"
#include "platform/base/strings/CString.h"

namespace kv::richtext {
// "Fade in" for each effect code 6, "Fade out" for each 7, joined by "/"; empty without either.
CString FadeTooltipText(const TextEffects& effects);

// The thumbnail's sketch: every character at an odd position becomes a blank.
CString SketchOfText(const CString& text);
} // namespace kv::richtext
