// A bar shown above a window and all its children while something is dragged across them (the
// splitter's bar): a plain grey strip instead of an inverted pattern drawn into the window.
#pragma once

#include "platform/base/core/Geometry.h"

#include <memory>

class CWnd;

namespace kv::ui {

class GhostBar {
public:
    explicit GhostBar(CWnd* over);
    ~GhostBar();
    GhostBar(const GhostBar&) = delete;
    GhostBar& operator=(const GhostBar&) = delete;
    // Shows the bar at the rectangle (client coordinates of the window it lies over).
    void MoveTo(const CRect& client);
    void Hide();
    bool IsShown() const;
    CRect Rect() const { return m_rect; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    CRect m_rect;
};

} // namespace kv::ui
