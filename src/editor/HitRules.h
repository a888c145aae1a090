// Which page object a press on the canvas takes, and which kinds the plain click of the group
// selection passes over.
#pragma once

#include "platform/base/core/Geometry.h"

#include <functional>
#include <optional>
#include <vector>

class CComponentBase;
class CMetaMPage;

namespace kv::editor {
// True when a question, branching-question or activity screen in composition mode lets presses
// through the object (its question or activity object, hidden while the author composes).
bool PassedOverInComposition(const CMetaMPage* screen, int type);

// The rectangle an object takes in the coordinates of the press (its edit window, or the area the
// canvas draws it in), or none for an object tested by its own hit test (a line).
using WindowRectOf = std::function<std::optional<CRect>(CComponentBase&)>;

// The object a press at point takes: the shown objects from the top of the z-order down; an object
// when the point lies in its rectangle (unless passed over in composition mode), a line when its
// own hit test accepts the point (lines are tested in page coordinates: point + scroll).
CComponentBase* HitTestShown(const std::vector<CComponentBase*>& shown, const CMetaMPage* screen,
                             const POINT& point, const POINT& scroll, const WindowRectOf& windowRect);

// The kinds a plain click of the group selection never takes (questions and activities).
bool SkippedByGroupClick(int type);
} // namespace kv::editor
