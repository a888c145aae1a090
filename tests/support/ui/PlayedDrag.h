// A drag of the trackers played from a list of events, as the mouse would give them.
#pragma once

#include "platform/ui/tracker/TrackSession.h"

#include <utility>
#include <vector>

namespace kvtest {
class PlayedDrag : public kv::ui::TrackSession {
public:
    explicit PlayedDrag(std::vector<kv::ui::TrackEvent> events) : m_events(std::move(events)) {}
    bool NextEvent(kv::ui::TrackEvent& ev) override {
        if (m_next >= m_events.size()) {
            return false;
        }
        ev = m_events[m_next++];
        return true;
    }
    void SetOverlay(std::vector<kv::ui::OverlayShape>) override {}

private:
    std::vector<kv::ui::TrackEvent> m_events;
    size_t m_next = 0;
};
} // namespace kvtest
