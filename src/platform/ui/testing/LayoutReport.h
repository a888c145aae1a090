// The shown windows as a file, for tests that drive the program through the X server and find its
// controls by their place: with KV_LAYOUT_REPORT naming a file, each time "<file>.request" appears
// the program writes its visible windows to the file, one JSON object a line, and removes the
// request. Without the variable nothing runs.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

namespace kv::ui {
// One line of the report: {"id":..,"class":"..","text":"..","x":..,"y":..,"width":..,"height":..,
// "enabled":..,"focus":..,"top":".."} in screen pixels; top is the title of the window's
// top-level window.
std::vector<CString> LayoutLines();
// Watches for requests when the variable is set (the program's main loop calls it once).
void StartLayoutReport();
} // namespace kv::ui
