// The drag loop under the trackers: a session holds the mouse capture for one window, hands the
// tracker the mouse and key input of the drag one event at a time (dispatching everything else),
// and shows the tracker's outlines as an overlay the window redraws over its own painting.
//
// The window layer installs the factory that runs a nested event loop; tests install one that
// plays a script.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/core/Types.h"

#include <functional>
#include <memory>
#include <vector>

class CDC;
class CWnd;

namespace kv::ui {

// One outline of an overlay, in client coordinates of the tracked window.
struct OverlayShape {
    enum class Kind { Frame, Line };
    Kind kind = Kind::Frame;
    CRect rect;         // Frame: the outer edge
    CSize border{1, 1}; // Frame: thickness of the vertical and horizontal sides
    CPoint from;        // Line: end points
    CPoint to;

    static OverlayShape Frame(const CRect& r, CSize b = CSize(1, 1));
    static OverlayShape Line(CPoint a, CPoint b);
    bool operator==(const OverlayShape& o) const;
};

// The pixels a shape can touch.
CRect OverlayBounds(const OverlayShape& shape);
// Draws the shapes in alternating black and white dashes, visible on any background.
void DrawOverlayShapes(CDC& dc, const std::vector<OverlayShape>& shapes);

struct TrackEvent {
    enum class Type { MouseMove, LButtonUp, RButtonDown, KeyDown };
    Type type = Type::MouseMove;
    CPoint point;   // mouse events: client coordinates of the tracked window
    UINT key = 0;   // KeyDown: the virtual key
    UINT flags = 0; // mouse events: MK_* flags
};

class TrackSession {
public:
    virtual ~TrackSession() = default;
    // Waits for the next mouse move, button or key of the drag; false once the capture has left
    // the window. Other messages are dispatched while waiting.
    virtual bool NextEvent(TrackEvent& ev) = 0;
    // Replaces the outlines shown over the window; an empty list removes them.
    virtual void SetOverlay(std::vector<OverlayShape> shapes) = 0;
};

// Makes a session for wnd (outlines clipped to clipTo when given); null when the mouse cannot be
// captured, for instance because another window holds the capture.
using TrackSessionFactory = std::function<std::unique_ptr<TrackSession>(CWnd* wnd, CWnd* clipTo)>;
// Installs the factory; returns the one it replaces.
TrackSessionFactory SetTrackSessionFactory(TrackSessionFactory factory);
std::unique_ptr<TrackSession> BeginTrackSession(CWnd* wnd, CWnd* clipTo);

} // namespace kv::ui
