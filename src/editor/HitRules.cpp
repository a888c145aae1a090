/*
 * Decides which object a press on the canvas reaches by walking the shown objects from the top
 * down and testing a rectangle or a line's own shape. On certain screens in composition mode some
 * types let the press through to what lies beneath. Both type lists hold the same values, but one
 * depends on the screen and the other does not.
 */
#include "editor/HitRules.h"

#include "document/MetaMPage.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "objects/simple/ComponentLine.h"

namespace kv::editor {
bool PassedOverInComposition(const CMetaMPage* screen, int type) {
    if (screen == nullptr || !screen->CompositionMode) {
        return false;
    }
    if (screen->Type != 3 && screen->Type != 12 && screen->Type != 10) {
        return false;
    }
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 18:
    case 24:
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
    case 44:
    case 49:
        return true;
    default:
        return false;
    }
}

CComponentBase* HitTestShown(const std::vector<CComponentBase*>& shown, const CMetaMPage* screen,
                             const POINT& point, const POINT& scroll, const WindowRectOf& windowRect) {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        CComponentBase* object = *it;
        if (object == nullptr) {
            continue;
        }
        // A rectangle takes precedence: a line that has one is not asked for its own hit test. A
        // miss or a passed-over object continues the search below it.
        if (const std::optional<CRect> window = windowRect(*object)) {
            if (window->PtInRect(point) && !PassedOverInComposition(screen, object->GetType())) {
                return object;
            }
        } else if (auto* line = dynamic_cast<CComponentLine*>(object)) {
            // With the canvas scrolled by (0, 300), a press at (10, 20) is tested at (10, 320).
            if (line->HitTest(CPoint(point.x + scroll.x, point.y + scroll.y))) {
                return object;
            }
        }
    }
    return nullptr;
}

bool SkippedByGroupClick(int type) {
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 49:
    case 4:
    case 18:
    case 24:
    case 30:
    case 44:
    case 29:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
        return true;
    default:
        return false;
    }
}
} // namespace kv::editor
