/*
 * Keeps each window's outlines in one map by handle, where a window without outlines has no entry;
 * setting them invalidates old and new areas, and the window's paint pass reads them back.
 */
#include "platform/ui/tracker/WindowOverlay.h"

#include "platform/ui/window/NativePeer.h"

#include <map>

namespace kv::ui {

namespace {
std::map<HWND, std::vector<OverlayShape>>& Overlays() {
    static std::map<HWND, std::vector<OverlayShape>> m;
    return m;
}

void Repaint(HWND h, const std::vector<OverlayShape>& shapes) {
    CWnd* w = CWnd::FromHandle(h);
    if (!w) {
        return;
    }
    for (const OverlayShape& s : shapes) {
        CRect r = OverlayBounds(s);
        // One pixel more on each side: bounds from 10 to 20 invalidate 9 to 21.
        r.InflateRect(1, 1);
        w->InvalidateRect(&r, FALSE);
    }
}
} // namespace

void SetWindowOverlay(HWND h, std::vector<OverlayShape> shapes) {
    if (!IsWindow(h)) {
        return;
    }
    auto& all = Overlays();
    auto it = all.find(h);
    if (it != all.end()) {
        if (it->second == shapes) {
            return;
        }
        // Runs before the erase, which frees the vector that it->second refers to.
        Repaint(h, it->second);
        all.erase(it);
    }
    if (!shapes.empty()) {
        Repaint(h, shapes);
        all[h] = std::move(shapes);
    }
    // The map already holds the new shapes, so the paint forced here draws them.
    if (CWnd* w = CWnd::FromHandle(h)) {
        w->UpdateWindow();
    }
}

const std::vector<OverlayShape>& GetWindowOverlay(HWND h) {
    static const std::vector<OverlayShape> none;
    auto it = Overlays().find(h);
    return it == Overlays().end() ? none : it->second;
}

void DrawWindowOverlay(HWND h, CDC& dc) {
    const std::vector<OverlayShape>& shapes = GetWindowOverlay(h);
    if (!shapes.empty()) {
        DrawOverlayShapes(dc, shapes);
    }
}

} // namespace kv::ui
