// An edit window as its page object sees it: the object's window interface over CEditWindow.
#pragma once

#include "editor/windows/EditWindow.h"
#include "objects/simple/ObjectWindow.h"

// Interface is the window class that the page object calls. The overrides below pass those calls
// on to CEditWindow, so a derived window replaces just the ones that differ.
template <class Interface> class CObjectEditWindow : public CEditWindow, public Interface {
public:
    using CEditWindow::CEditWindow;

    BOOL CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) override {
        return CreateOnCanvas(parent, rect, topmost);
    }
    // Null until the window has been created.
    CWnd* GetWindow() override { return m_hWnd ? this : nullptr; }
    void MoveObjectWindow(const RECT& rect) override { MoveOnCanvas(rect); }
    void ShowObjectWindow(BOOL show) override { ShowOnCanvas(show); }
    void InvalidateObjectWindow() override {
        if (m_hWnd) {
            Invalidate(TRUE);
        }
    }
    void ExchangeData() override {}
    // A kind without a placement for Properties ignores the call.
    void ShowWindowProperties() override {
        if (GetKind().properties != Placement::None) {
            OnProperties();
        }
    }
};
