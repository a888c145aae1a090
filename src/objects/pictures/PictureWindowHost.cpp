/*
 * Stands between a picture object and its edit window, which may not exist. The window object
 * comes first and its system window at the first Show; until then, showing, moving and bitmap
 * calls pass without effect.
 */
#include "objects/pictures/PictureWindow.h"

#include "objects/ComponentBase.h"

namespace kv {
void BitmapWindowHost::Make(CComponentBase* owner, CScrollViewEx* canvas) {
    if (owner == nullptr || canvas == nullptr) {
        return;
    }
    std::unique_ptr<ObjectWindow> made = MakeObjectWindow(owner->GetType(), owner);
    // A window of another kind stays in made and is freed there; release comes only after the cast
    // succeeds.
    if (auto* window = dynamic_cast<BitmapWindow*>(made.get())) {
        made.release();
        m_window.reset(window);
        m_canvas = canvas;
    }
}

void BitmapWindowHost::Show(const RECT& rect, HBITMAP bitmap) {
    CreateWindowIfMissing(m_window.get(), m_canvas, rect, false);
    if (Get() == nullptr) {
        return;
    }
    m_window->SetPictureBitmap(bitmap);
    m_window->MoveObjectWindow(rect);
    m_window->ShowObjectWindow(TRUE);
}

void BitmapWindowHost::Hide() {
    if (Get() != nullptr) {
        m_window->ShowObjectWindow(FALSE);
        // Drops the handle so that the object may free its bitmap while the window is hidden.
        m_window->SetPictureBitmap(nullptr);
    }
}

void BitmapWindowHost::Move(const RECT& rect) {
    if (Get() != nullptr) {
        m_window->MoveObjectWindow(rect);
    }
}

void BitmapWindowHost::SetBitmap(HBITMAP bitmap) {
    if (Get() != nullptr) {
        m_window->SetPictureBitmap(bitmap);
    }
}

void BitmapWindowHost::SetDisplayModes(const PictureDisplayModes& modes) {
    // Needs only the window object, so modes set before the first Show are kept by it.
    if (m_window) {
        m_window->SetDisplayModes(modes);
    }
}

CWnd* BitmapWindowHost::Get() const {
    return SystemWindowOf(m_window.get());
}
} // namespace kv
