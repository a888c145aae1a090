/*
 * Draws handles on the two ends of a line and lets the mouse drag one end or the whole line. Track
 * asks HitTest which part was hit, then runs its own event loop until the drag ends, writing
 * straight into the end points. SetRect has to supply the bounds beforehand, since ClampEnds pulls
 * both ends into them.
 */
#include "dialogs/controls/LineTracker.h"

#include "dialogs/layout/LineGeometry.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/desktop/Cursors.h"
#include "platform/ui/tracker/TrackSession.h"
#include "platform/ui/window/Wnd.h"

using kv::dialogs::ClampToBounds;

CLineTracker::CLineTracker(int x1, int y1, int x2, int y2)
    : m_cursorNWSE(kv::ui::LoadStandardCursor(IDC_SIZENWSE)),
      m_cursorNESW(kv::ui::LoadStandardCursor(IDC_SIZENESW)),
      m_cursorMove(kv::ui::LoadStandardCursor(IDC_SIZEALL)), m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2) {}

void CLineTracker::Draw(CDC* pDC) const {
    CBrush black(RGB(0, 0, 0));
    CBrush* old = pDC->SelectObject(&black);
    // Rectangle leaves out the right and bottom edges, so an end at x = 50 covers 47 to 52.
    pDC->Rectangle(m_x1 - 3, m_y1 - 3, m_x1 + 3, m_y1 + 3);
    pDC->Rectangle(m_x2 - 3, m_y2 - 3, m_x2 + 3, m_y2 + 3);
    pDC->SelectObject(old);
}

int CLineTracker::HitTest(int x, int y) const {
    return kv::dialogs::HitTestLine(CPoint(m_x1, m_y1), CPoint(m_x2, m_y2), CPoint(x, y));
}

void CLineTracker::ClampEnds() {
    CPoint a = ClampToBounds(CPoint(m_x1, m_y1), m_bounds);
    CPoint b = ClampToBounds(CPoint(m_x2, m_y2), m_bounds);
    m_x1 = a.x;
    m_y1 = a.y;
    m_x2 = b.x;
    m_y2 = b.y;
}

int CLineTracker::Track(CWnd* window, int x, int y, CWnd* clipWindow) {
    int part = HitTest(x, y);
    // A window that already holds the capture is in the middle of its own mouse handling, so no
    // drag is started.
    if (part < 0 || CWnd::GetCapture()) {
        return 0;
    }
    std::unique_ptr<kv::ui::TrackSession> session = kv::ui::BeginTrackSession(window, clipWindow);
    if (!session) {
        return 0;
    }
    CPoint last(x, y);
    int result = 1;
    kv::ui::TrackEvent ev;
    while (session->NextEvent(ev)) {
        if (ev.type == kv::ui::TrackEvent::Type::MouseMove ||
            ev.type == kv::ui::TrackEvent::Type::LButtonUp) {
            // Both ends are brought within the bounds before the move is applied, and again after
            // it.
            ClampEnds();
            if (part == 0) {
                m_x1 = ev.point.x;
                m_y1 = ev.point.y;
            } else if (part == 1) {
                m_x2 = ev.point.x;
                m_y2 = ev.point.y;
            } else {
                // The whole line moves by the step since the last event, so last must advance each
                // time. An end drag takes the mouse position directly and does not need it.
                int dx = ev.point.x - last.x;
                int dy = ev.point.y - last.y;
                m_x1 += dx;
                m_y1 += dy;
                m_x2 += dx;
                m_y2 += dy;
                last = ev.point;
            }
            ClampEnds();
            session->SetOverlay({kv::ui::OverlayShape::Line(CPoint(m_x1, m_y1), CPoint(m_x2, m_y2))});
            if (ev.type == kv::ui::TrackEvent::Type::LButtonUp) {
                result = 1;
                break;
            }
        } else if ((ev.type == kv::ui::TrackEvent::Type::KeyDown && ev.key == VK_ESCAPE) ||
                   ev.type == kv::ui::TrackEvent::Type::RButtonDown) {
            result = 0;
            break;
        }
    }
    // An empty overlay removes the rubber line, whichever way the loop ended.
    session->SetOverlay({});
    return result;
}
