// A panel drawn from its dialog template and an object's values, with no window: every control at
// its place in the template's font, labels and captions as the template gives them, edits and
// lists holding the values given for their ids, boxes ticked as given.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

#include <map>

class CDC;

namespace kv::qeditors {
struct PanelContent {
    // The plain text shown in a control, by id (in place of the template's text); lines break at
    // '\n' and, in multi-line controls, at the control's width.
    std::map<int, CString> texts;
    // Ticked boxes and chosen radio buttons.
    std::map<int, bool> checks;
    bool valid = true;
};

// Draws the panel of the template over a white ground, its client area's origin at the
// rectangle's top left and clipped to it; marks draws the red cross of an invalid object.
// Returns false when no such template is registered.
bool DrawPanelLikeness(CDC& dc, const RECT& rect, UINT templateId, const PanelContent& content, bool marks);
} // namespace kv::qeditors
