/*
 * Holds the windows in one vector ordered bottom to top, with a hash map from key to vector index
 * beside it. Lookups go through the map, and each change of order edits the vector and then
 * renumbers the map from the lowest index that shifted, so the two must be changed together.
 * Setters and reordering calls ignore an unknown key, while queries answer it with an empty
 * rectangle, false or null. Painting order reads the vector forwards and hit testing reads it
 * backwards.
 */
#include "platform/ui/canvas/LightLayer.h"

#include <algorithm>

namespace kv::ui {

int LightLayer::IndexOf(Key key) const {
    const auto found = m_positions.find(key);
    return found == m_positions.end() ? -1 : static_cast<int>(found->second);
}

// Entries below from must already have correct positions. Keys that have left the vector are not
// dropped here, so Remove erases its own.
void LightLayer::Reindex(std::size_t from) {
    for (std::size_t i = from; i < m_entries.size(); ++i) {
        m_positions[m_entries[i].key] = i;
    }
}

LightLayer::Entry* LightLayer::Find(Key key) {
    const int i = IndexOf(key);
    return i < 0 ? nullptr : &m_entries[static_cast<size_t>(i)];
}

const LightLayer::Entry* LightLayer::Find(Key key) const {
    const int i = IndexOf(key);
    return i < 0 ? nullptr : &m_entries[static_cast<size_t>(i)];
}

void LightLayer::Add(Key key, const CRect& rect) {
    if (!key || Contains(key)) {
        return;
    }
    Entry e;
    e.key = key;
    e.rect = rect;
    m_entries.push_back(e);
    m_positions[key] = m_entries.size() - 1;
}

void LightLayer::Remove(Key key) {
    const int i = IndexOf(key);
    if (i >= 0) {
        // With A, B, C in the vector, removing B erases index 1 and Reindex(1) moves C from 2 to
        // 1, while A keeps 0.
        m_entries.erase(m_entries.begin() + i);
        m_positions.erase(key);
        Reindex(static_cast<std::size_t>(i));
    }
}

bool LightLayer::Contains(Key key) const {
    return IndexOf(key) >= 0;
}

void LightLayer::SetRect(Key key, const CRect& rect) {
    if (Entry* e = Find(key)) {
        e->rect = rect;
    }
}

CRect LightLayer::Rect(Key key) const {
    const Entry* e = Find(key);
    return e ? e->rect : CRect();
}

void LightLayer::SetVisible(Key key, bool visible) {
    if (Entry* e = Find(key)) {
        e->visible = visible;
    }
}

bool LightLayer::IsVisible(Key key) const {
    const Entry* e = Find(key);
    return e && e->visible;
}

void LightLayer::SetEnabled(Key key, bool enabled) {
    if (Entry* e = Find(key)) {
        e->enabled = enabled;
    }
}

bool LightLayer::IsEnabled(Key key) const {
    const Entry* e = Find(key);
    return e && e->enabled;
}

void LightLayer::SetTransparent(Key key, bool transparent) {
    if (Entry* e = Find(key)) {
        e->transparent = transparent;
    }
}

bool LightLayer::IsTransparent(Key key) const {
    const Entry* e = Find(key);
    return e && e->transparent;
}

void LightLayer::BringToTop(Key key) {
    const int i = IndexOf(key);
    if (i < 0) {
        return;
    }
    // Copied out first, because the erase destroys the element and shifts those above it.
    Entry e = m_entries[static_cast<size_t>(i)];
    m_entries.erase(m_entries.begin() + i);
    m_entries.push_back(e);
    Reindex(static_cast<std::size_t>(i));
}

void LightLayer::SendToBottom(Key key) {
    const int i = IndexOf(key);
    if (i < 0) {
        return;
    }
    Entry e = m_entries[static_cast<size_t>(i)];
    m_entries.erase(m_entries.begin() + i);
    m_entries.insert(m_entries.begin(), e);
    // The insertion at the front shifts everything that stood below the window, so the renumbering
    // starts at 0.
    Reindex(0);
}

void LightLayer::PlaceBelow(Key key, Key other) {
    const int i = IndexOf(key);
    if (i < 0 || key == other || IndexOf(other) < 0) {
        return;
    }
    Entry e = m_entries[static_cast<size_t>(i)];
    m_entries.erase(m_entries.begin() + i);
    // The erase lowers other by one when key stood below it, so the map must be right again before
    // other is looked up. In A, B, C, placing A below C gives B, C with C at 1, and the insert
    // makes B, A, C.
    Reindex(static_cast<std::size_t>(i));
    const int at = IndexOf(other);
    m_entries.insert(m_entries.begin() + at, e);
    // Both the old and the new place shift entries, so the lower one is the start. Placing C below
    // A in A, B, C has i = 2 and at = 0, and all three are renumbered.
    Reindex(static_cast<std::size_t>(std::min(i, at)));
}

std::vector<LightLayer::Key> LightLayer::BottomToTop() const {
    std::vector<Key> keys;
    for (const Entry& e : m_entries) {
        keys.push_back(e.key);
    }
    return keys;
}

LightLayer::Key LightLayer::Above(Key key) const {
    if (!key) {
        return m_entries.empty() ? nullptr : m_entries.back().key;
    }
    const int i = IndexOf(key);
    // The topmost window and an unknown key both give null, so null alone does not prove that the
    // key is in the layer.
    if (i < 0 || i + 1 >= static_cast<int>(m_entries.size())) {
        return nullptr;
    }
    return m_entries[static_cast<size_t>(i + 1)].key;
}

LightLayer::Key LightLayer::HitTest(CPoint point) const {
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        // Hidden and disabled windows let the pointer through to what lies beneath.
        if (it->visible && it->enabled && it->rect.PtInRect(point)) {
            return it->key;
        }
    }
    return nullptr;
}

std::vector<LightLayer::Key> LightLayer::Overlapping(const CRect& area) const {
    std::vector<Key> keys;
    for (const Entry& e : m_entries) {
        CRect overlap;
        // Disabled windows count here, unlike in HitTest, since they are still painted.
        if (e.visible && overlap.IntersectRect(e.rect, area)) {
            keys.push_back(e.key);
        }
    }
    return keys;
}

} // namespace kv::ui
