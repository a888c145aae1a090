/*
 * Manages the edit window that an object owns through m_pWindow. The window object is made in the
 * constructor, but its system window appears only when Show, GetWnd or the properties command asks
 * for it through EnsureSystemWindow. Moving, hiding and data exchange never create one.
 */
#include "objects/simple/WindowedComponent.h"

IMPLEMENT_DYNAMIC(CComponentWindowed, CComponentBase)

CComponentWindowed::CComponentWindowed(int typeCode, CScrollViewEx* parentView)
    : CComponentBase(typeCode), m_pParentView(parentView) {}

CComponentWindowed::~CComponentWindowed() = default;

void CComponentWindowed::MakeEditWindow(bool topmost) {
    m_topmost = topmost;
    m_pWindow = kv::MakeObjectWindow(GetType(), this);
}

bool CComponentWindowed::EnsureSystemWindow() {
    if (kv::CreateWindowIfMissing(m_pWindow.get(), m_pParentView, m_rect, m_topmost)) {
        // A new system window is empty, so the derived class fills it here. An UpdateData override
        // must not call EnsureSystemWindow without need.
        UpdateData(FALSE);
    }
    return HasSystemWindow();
}

bool CComponentWindowed::HasSystemWindow() const {
    return kv::SystemWindowOf(m_pWindow.get()) != nullptr;
}

void CComponentWindowed::MoveWindowToRect() {
    if (HasSystemWindow()) {
        m_pWindow->MoveObjectWindow(m_rect);
    }
}

void CComponentWindowed::SetPosition(const RECT& rect, BOOL repaint) {
    m_rect = rect;
    // Without repaint, an existing window stays where it is until the next MoveWindowToRect.
    if (repaint) {
        MoveWindowToRect();
    }
}

void CComponentWindowed::Show() {
    if (EnsureSystemWindow()) {
        m_pWindow->ShowObjectWindow(TRUE);
    }
}

void CComponentWindowed::Hide() {
    if (HasSystemWindow()) {
        m_pWindow->ShowObjectWindow(FALSE);
    }
}

CWnd* CComponentWindowed::GetWnd() {
    return EnsureSystemWindow() ? m_pWindow->GetWindow() : nullptr;
}

void CComponentWindowed::RunWindowProperties() {
    if (EnsureSystemWindow()) {
        m_pWindow->ShowWindowProperties();
    }
}

void CComponentWindowed::ExchangeWindowData() {
    if (HasSystemWindow()) {
        m_pWindow->ExchangeData();
    }
}
