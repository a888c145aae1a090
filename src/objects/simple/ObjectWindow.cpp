/*
 * Keeps two pieces of program-wide state, a table of window makers indexed by type code and the
 * canvas zoom, and wraps the null checks around creating an object's window.
 */
#include "objects/simple/ObjectWindow.h"

#include "objects/ComponentTypes.h"

#include <array>
#include <cstddef>

namespace kv {
namespace {
std::array<ObjectWindowMaker, kHighestComponentType + 1>& Makers() {
    // Built on first use, so a registration made during static initialisation finds a ready table
    // of null makers. The extra slot makes the highest type code a valid index.
    static std::array<ObjectWindowMaker, kHighestComponentType + 1> makers{};
    return makers;
}

float& Zoom() {
    static float zoom = 1.0f;
    return zoom;
}
} // namespace

ObjectWindowMaker RegisterObjectWindow(int typeCode, ObjectWindowMaker maker) {
    if (typeCode < 0 || typeCode > kHighestComponentType) {
        return nullptr;
    }
    ObjectWindowMaker& slot = Makers()[static_cast<std::size_t>(typeCode)];
    // A null result means either an empty slot or a type code out of range.
    ObjectWindowMaker previous = slot;
    slot = maker;
    return previous;
}

std::unique_ptr<ObjectWindow> MakeObjectWindow(int typeCode, CComponentBase* owner) {
    if (typeCode < 0 || typeCode > kHighestComponentType) {
        return nullptr;
    }
    ObjectWindowMaker maker = Makers()[static_cast<std::size_t>(typeCode)];
    return maker ? maker(owner) : nullptr;
}

bool CreateWindowIfMissing(ObjectWindow* window, CScrollViewEx* canvas, const RECT& rect, bool topmost) {
    // False also covers a window that already exists, so callers must check for the system window
    // separately.
    return window != nullptr && canvas != nullptr && window->GetWindow() == nullptr &&
           window->CreateObjectWindow(canvas, rect, topmost) && window->GetWindow() != nullptr;
}

CWnd* SystemWindowOf(ObjectWindow* window) {
    return window != nullptr ? window->GetWindow() : nullptr;
}

float GetCanvasZoomFactor() {
    return Zoom();
}

void SetCanvasZoomFactor(float zoom) {
    Zoom() = zoom;
}
} // namespace kv
