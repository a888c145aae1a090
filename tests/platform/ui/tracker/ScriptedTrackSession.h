// A drag session that plays a script of events and records the overlays it is asked to show.
#pragma once

#include "platform/ui/tracker/TrackSession.h"

#include <deque>
#include <memory>
#include <vector>

namespace kvtest {

struct TrackScript {
    std::deque<kv::ui::TrackEvent> events;
    // Every overlay set during the drags, in order.
    std::vector<std::vector<kv::ui::OverlayShape>> overlays;
    // Windows the sessions were made for.
    std::vector<CWnd*> windows;
    int sessions = 0;
    bool refuse = false; // behave as if another window held the capture

    void Move(int x, int y) { events.push_back({kv::ui::TrackEvent::Type::MouseMove, CPoint(x, y), 0, 0}); }
    void Up(int x, int y) { events.push_back({kv::ui::TrackEvent::Type::LButtonUp, CPoint(x, y), 0, 0}); }
    void RightDown(int x, int y) {
        events.push_back({kv::ui::TrackEvent::Type::RButtonDown, CPoint(x, y), 0, 0});
    }
    void Key(UINT vk) { events.push_back({kv::ui::TrackEvent::Type::KeyDown, CPoint(), vk, 0}); }
};

class ScriptedTrackSession : public kv::ui::TrackSession {
public:
    explicit ScriptedTrackSession(TrackScript& s) : m_script(s) {}
    bool NextEvent(kv::ui::TrackEvent& ev) override {
        if (m_script.events.empty()) {
            return false; // the script ran out: as if the capture was lost
        }
        ev = m_script.events.front();
        m_script.events.pop_front();
        return true;
    }
    void SetOverlay(std::vector<kv::ui::OverlayShape> shapes) override {
        m_script.overlays.push_back(std::move(shapes));
    }

private:
    TrackScript& m_script;
};

// Installs the script's sessions for the life of the object.
class ScopedTrackScript {
public:
    explicit ScopedTrackScript(TrackScript& s) {
        m_old =
            kv::ui::SetTrackSessionFactory([&s](CWnd* wnd, CWnd*) -> std::unique_ptr<kv::ui::TrackSession> {
                if (s.refuse) {
                    return nullptr;
                }
                ++s.sessions;
                s.windows.push_back(wnd);
                return std::make_unique<ScriptedTrackSession>(s);
            });
    }
    ~ScopedTrackScript() { kv::ui::SetTrackSessionFactory(std::move(m_old)); }

private:
    kv::ui::TrackSessionFactory m_old;
};

} // namespace kvtest
