#include "objects/media/MediaEditWindow.h"

#include "objects/ComponentBase.h"

namespace kv::media {
void MediaEditWindow::Make(CComponentBase* owner, CScrollViewEx* canvas, const RECT& rect) {
    if (canvas == nullptr || owner == nullptr) {
        return;
    }
    m_window = kv::MakeObjectWindow(owner->GetType(), owner);
    if (m_window) {
        m_window->CreateObjectWindow(canvas, rect, false);
    }
}

void MediaEditWindow::Move(const RECT& rect) {
    if (Get() != nullptr) {
        m_window->MoveObjectWindow(rect);
    }
}

void MediaEditWindow::Show(BOOL show) {
    if (Get() != nullptr) {
        m_window->ShowObjectWindow(show);
    }
}

void MediaEditWindow::Invalidate() {
    if (Get() != nullptr) {
        m_window->InvalidateObjectWindow();
    }
}

void MediaEditWindow::Properties() {
    if (Get() != nullptr) {
        m_window->ShowWindowProperties();
    }
}

CWnd* MediaEditWindow::Get() const {
    return m_window ? m_window->GetWindow() : nullptr;
}
} // namespace kv::media
