// The edit window of a simple page object on the canvas, as the object sees it. The screen editor
// registers a maker per type code; without one (tests, headless tools) an object has no window and
// works on its own members alone.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

#include <memory>

class CComponentBase;
class CScrollViewEx;
class CWnd;

namespace kv {
class ObjectWindow {
public:
    virtual ~ObjectWindow() = default;
    // Creates the system window hidden as a child of the canvas (WS_CHILD alone, no name, the
    // rectangle, identifier 1), then, with topmost, adds the extended style WS_EX_TOPMOST.
    virtual BOOL CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) = 0;
    // The system window, or nullptr while it has not been created.
    virtual CWnd* GetWindow() = 0;
    // Moves the window to the rectangle with repainting and invalidates it whole.
    virtual void MoveObjectWindow(const RECT& rect) = 0;
    // Brings the window to the top and shows it, or hides it.
    virtual void ShowObjectWindow(BOOL show) = 0;
    virtual void InvalidateObjectWindow() = 0;
    // The window's own data exchange (UpdateData with TRUE).
    virtual void ExchangeData() = 0;
    // The window's properties command.
    virtual void ShowWindowProperties() = 0;
};

// Windows that show a caption: the button, the link and the media object.
class CaptionWindow : public ObjectWindow {
public:
    virtual void SetCaption(const CString& caption) = 0;
    virtual CString GetCaption() const = 0;
    // The caption font: a face and a character height in pixels (a negative LOGFONT height).
    virtual void SetCaptionFont(const CString& face, int height) = 0;
    // The caption's extent in the caption font, measured in a device context of the window.
    virtual CSize MeasureCaption(const CString& caption) = 0;
};

struct ShapeStyle;

// The windows of the rectangle and the ellipse, which keep a copy of the five shape values.
class ShapeWindow : public ObjectWindow {
public:
    // Takes the values and invalidates the window.
    virtual void SetShapeStyle(const ShapeStyle& style) = 0;
};

using ObjectWindowMaker = std::unique_ptr<ObjectWindow> (*)(CComponentBase* owner);

// Registers the window maker of a type code; returns the maker it replaces.
ObjectWindowMaker RegisterObjectWindow(int typeCode, ObjectWindowMaker maker);
// A new window for the object's kind (not yet created), or nullptr when none is registered.
std::unique_ptr<ObjectWindow> MakeObjectWindow(int typeCode, CComponentBase* owner);
// Creates the window's system window on the canvas when it has none yet (objects make theirs when
// first shown or asked for). True only when this call made it: the object then fills it.
bool CreateWindowIfMissing(ObjectWindow* window, CScrollViewEx* canvas, const RECT& rect, bool topmost);
// The window's system window, or nullptr when there is no window or it is not made yet.
CWnd* SystemWindowOf(ObjectWindow* window);

// The canvas zoom factor that link fonts are scaled by (1.0 until the editor sets it).
float GetCanvasZoomFactor();
void SetCanvasZoomFactor(float zoom);
} // namespace kv
