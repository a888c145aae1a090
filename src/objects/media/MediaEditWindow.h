// The edit window of a media object on the canvas: made from the screen editor's registered
// maker for the object's type code when the object is made for a canvas; without a maker (tests,
// headless tools) there is none and every call does nothing.
#pragma once

#include "objects/simple/ObjectWindow.h"

#include <memory>

class CComponentBase;
class CScrollViewEx;
class CWnd;

namespace kv::media {
class MediaEditWindow {
public:
    // Makes the window hidden on the canvas at rect (nothing without a canvas or a maker).
    void Make(CComponentBase* owner, CScrollViewEx* canvas, const RECT& rect);
    void Move(const RECT& rect);
    void Show(BOOL show);
    void Invalidate();
    void Properties();
    CWnd* Get() const;
    kv::ObjectWindow* Window() const { return m_window.get(); }

private:
    std::unique_ptr<kv::ObjectWindow> m_window;
};
} // namespace kv::media
