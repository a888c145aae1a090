// The main window's font boxes as the text editors fill them: the face and size of a selection.
// The main window registers the sink; without one nothing happens.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::app {
using SelectionFontSink = void (*)(const CString& face, int points);
void SetSelectionFontSink(SelectionFontSink sink);
// Puts the face and the size (points) into the font boxes of the toolbars.
void ShowSelectionFont(const CString& face, int points);
} // namespace kv::app
