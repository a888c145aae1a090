// The light windows of one canvas as the canvas keeps them: a rectangle in the canvas's client
// coordinates, visibility, enabled state and transparency, in z-order (first = bottom). The
// canvas paints them bottom to top and gives mouse input to the topmost one under the pointer.
#pragma once

#include "platform/base/core/Geometry.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace kv::ui {

class LightLayer {
public:
    using Key = const void*;

    // A new window goes on top, hidden.
    void Add(Key key, const CRect& rect);
    void Remove(Key key);
    bool Contains(Key key) const;

    void SetRect(Key key, const CRect& rect);
    CRect Rect(Key key) const; // empty for an unknown window
    void SetVisible(Key key, bool visible);
    bool IsVisible(Key key) const;
    void SetEnabled(Key key, bool enabled);
    bool IsEnabled(Key key) const;
    void SetTransparent(Key key, bool transparent);
    bool IsTransparent(Key key) const;

    // Z-order.
    void BringToTop(Key key);
    void SendToBottom(Key key);
    // Places key just below other (the system's "insert after" order); unknown other: no change.
    void PlaceBelow(Key key, Key other);
    std::vector<Key> BottomToTop() const;
    // The window above key (or the topmost when key is null), null at the top.
    Key Above(Key key) const;

    // The topmost shown and enabled window whose rectangle holds the point, or null.
    Key HitTest(CPoint point) const;
    // The shown windows that overlap the area, bottom to top.
    std::vector<Key> Overlapping(const CRect& area) const;

private:
    struct Entry {
        Key key = nullptr;
        CRect rect;
        bool visible = false;
        bool enabled = true;
        bool transparent = false;
    };
    Entry* Find(Key key);
    const Entry* Find(Key key) const;
    int IndexOf(Key key) const;
    // Brings the positions of the entries from the given one up to date.
    void Reindex(std::size_t from);
    std::vector<Entry> m_entries;                     // bottom first
    std::unordered_map<Key, std::size_t> m_positions; // where each key stands in m_entries
};

} // namespace kv::ui
