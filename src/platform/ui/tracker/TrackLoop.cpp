/*
 * Runs a drag as a nested event loop while one window holds the mouse capture. An input filter
 * turns mouse and key messages into TrackEvents and queues them; NextEvent hands them out,
 * dispatching other work while the queue is empty. The constructor takes the capture, the filter
 * and the active loop, and the destructor gives them back.
 */
#include "platform/ui/tracker/TrackLoop.h"

#include "platform/ui/tracker/InputFilters.h"
#include "platform/ui/tracker/WindowOverlay.h"
#include "platform/ui/window/NativePeer.h"

#include <wx/evtloop.h>

#include <deque>

namespace kv::ui {

namespace {

class LoopTrackSession : public TrackSession {
public:
    LoopTrackSession(CWnd* wnd, CWnd* clipTo)
        : m_wnd(wnd), m_hwnd(wnd->m_hWnd), m_serial(wnd->m_hWnd->serial) {
        m_wnd->SetCapture();
        // Stale paint must not disturb the outlines.
        m_wnd->UpdateWindow();
        if (clipTo && IsWindow(clipTo->m_hWnd)) {
            clipTo->UpdateWindow();
        }
        m_filter = AddInputFilter(kDragLoopFilterPriority, [this](MSG& m) { return Take(m); });
        m_activator = std::make_unique<wxEventLoopActivator>(&m_loop);
    }

    // The window may have been destroyed during the drag, so the overlay and capture are touched
    // only while it is alive.
    ~LoopTrackSession() override {
        m_activator.reset();
        RemoveInputFilter(m_filter);
        if (Alive()) {
            SetWindowOverlay(m_hwnd, {});
            // Another window may have taken the capture meanwhile and must keep it.
            if (CWnd::GetCapture() == m_wnd) {
                ReleaseCapture();
            }
        }
    }

    bool NextEvent(TrackEvent& ev) override {
        for (;;) {
            // Queued events go out before the capture is checked, so a button-up that arrived just
            // before the capture was lost still reaches the tracker.
            if (!m_events.empty()) {
                ev = m_events.front();
                m_events.pop_front();
                return true;
            }
            if (!Alive() || CWnd::GetCapture() != m_wnd) {
                return false;
            }
            if (wxTheApp) {
                wxTheApp->ProcessPendingEvents();
            }
            // The pending events may have filled the queue. The wait is limited to 20 ms so that a
            // lost capture or a destroyed window is noticed even without input.
            if (m_events.empty()) {
                m_loop.DispatchTimeout(20);
            }
        }
    }

    void SetOverlay(std::vector<OverlayShape> shapes) override {
        if (Alive()) {
            SetWindowOverlay(m_hwnd, std::move(shapes));
        }
    }

private:
    bool Alive() const { return IsLive(m_hwnd, m_serial); }

    // The drag's input: every mouse message goes to the tracked window, as with the capture.
    bool Take(MSG& m) {
        if (!Alive()) {
            return false;
        }
        if (IsClientMouseMessage(m.message)) {
            // The message may have been meant for another window, so the point is worked out from
            // the screen position.
            CPoint p = m.pt;
            m_wnd->ScreenToClient(&p);
            TrackEvent ev;
            ev.point = p;
            ev.flags = static_cast<UINT>(m.wParam);
            switch (m.message) {
            case WM_MOUSEMOVE:
                ev.type = TrackEvent::Type::MouseMove;
                break;
            case WM_LBUTTONUP:
                ev.type = TrackEvent::Type::LButtonUp;
                break;
            case WM_RBUTTONDOWN:
                ev.type = TrackEvent::Type::RButtonDown;
                break;
            default:
                return true; // other buttons are swallowed while dragging
            }
            m_events.push_back(ev);
            return true;
        }
        if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
            TrackEvent ev;
            ev.type = TrackEvent::Type::KeyDown;
            ev.key = static_cast<UINT>(m.wParam);
            m_events.push_back(ev);
            return true;
        }
        return false;
    }

    CWnd* m_wnd;
    HWND m_hwnd;
    std::uint64_t m_serial;
    int m_filter = 0;
    wxGUIEventLoop m_loop;
    // Refers to m_loop, so it is declared after it and destroyed before it.
    std::unique_ptr<wxEventLoopActivator> m_activator;
    std::deque<TrackEvent> m_events;
};

} // namespace

std::unique_ptr<TrackSession> MakeLoopTrackSession(CWnd* wnd, CWnd* clipTo) {
    // Any existing capture refuses the drag, even one held by wnd itself.
    if (!wnd || !IsWindow(wnd->m_hWnd) || CWnd::GetCapture() != nullptr || !wxTheApp) {
        return nullptr;
    }
    return std::make_unique<LoopTrackSession>(wnd, clipTo);
}

} // namespace kv::ui
