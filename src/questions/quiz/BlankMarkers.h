// The blank markers of a paragraph question's text as the publisher converts it: each "****"
// made one run of its own, so that no format change splits a marker in the converted markup.
#pragma once

#include "platform/rtf/RichEditModel.h"

namespace kv {
// Searches the text forward for "****" and gives every marker found the plain format (Arial,
// 12 points, black, no bold, italic, underline or strike-out); the search goes on after the
// marker's four characters, so markers do not overlap. The selection is left on the last marker.
void HighlightBlanks(rtf::RichEditModel& questionText);
} // namespace kv
