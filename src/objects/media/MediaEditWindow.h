// The edit window of a media object on the canvas: made from the screen editor's registered
// maker for the object's type code when the object is made for a canvas, its system window when
// the object is first shown or asked for it; without a maker (tests, headless tools) there is
// none and every call does nothing.
#pragma once

#include "objects/simple/ObjectWindow.h"

#include <memory>

class CComponentBase;
class CScrollViewEx;
class CWnd;

namespace kv::media {
class MediaEditWindow {
public:
    // Makes the window for the canvas (nothing without a canvas or a maker); its system window
    // is made by Ensure.
    void Make(CComponentBase* owner, CScrollViewEx* canvas);
    // The system window, made hidden at the owner's rectangle when there is none yet; the owner
    // then puts its values into the window (UpdateData with FALSE).
    CWnd* Ensure();
    void Move(const RECT& rect);
    // Showing makes the system window first.
    void Show(BOOL show);
    void Invalidate();
    void Properties();
    // The system window, or nullptr while it has not been made.
    CWnd* Get() const;
    kv::ObjectWindow* Window() const { return m_window.get(); }

private:
    std::unique_ptr<kv::ObjectWindow> m_window;
    CComponentBase* m_owner = nullptr;
    CScrollViewEx* m_canvas = nullptr;
};
} // namespace kv::media
