/*
 * Wraps an optional object window whose system window is created late, so that callers need no
 * null tests of their own.
 */
#include "objects/media/MediaEditWindow.h"

#include "objects/ComponentBase.h"

namespace kv::media {
void MediaEditWindow::Make(CComponentBase* owner, CScrollViewEx* canvas) {
    if (canvas == nullptr || owner == nullptr) {
        return;
    }
    // Owner and canvas are plain pointers that must outlive their use here.
    m_owner = owner;
    m_canvas = canvas;
    m_window = kv::MakeObjectWindow(owner->GetType(), owner);
}

CWnd* MediaEditWindow::Ensure() {
    // The owner is called back only when a window was really created, not on later calls.
    if (m_owner != nullptr &&
        kv::CreateWindowIfMissing(m_window.get(), m_canvas, m_owner->GetRect(), false)) {
        m_owner->UpdateData(FALSE);
    }
    return Get();
}

void MediaEditWindow::Move(const RECT& rect) {
    if (Get() != nullptr) {
        m_window->MoveObjectWindow(rect);
    }
}

void MediaEditWindow::Show(BOOL show) {
    // Hiding never creates a window just to hide it.
    if ((show ? Ensure() : Get()) != nullptr) {
        m_window->ShowObjectWindow(show);
    }
}

void MediaEditWindow::Invalidate() {
    if (Get() != nullptr) {
        m_window->InvalidateObjectWindow();
    }
}

void MediaEditWindow::Properties() {
    if (Ensure() != nullptr) {
        m_window->ShowWindowProperties();
    }
}

CWnd* MediaEditWindow::Get() const {
    return kv::SystemWindowOf(m_window.get());
}
} // namespace kv::media
