// What the simple kinds with an edit window share: the canvas they were made for and the member
// window, through which they move, show, hide and repaint.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/simple/ObjectWindow.h"

#include <memory>

class CComponentWindowed : public CComponentBase {
    DECLARE_DYNAMIC(CComponentWindowed)

public:
    ~CComponentWindowed() override;

    // Stores the rectangle; with repaint, an existing window moves to it and is invalidated.
    void SetPosition(const RECT& rect, BOOL repaint) override;
    void Show() override;
    void Hide() override;
    CWnd* GetWnd() override;

    CScrollViewEx* GetParentView() const { return m_pParentView; }
    kv::ObjectWindow* GetObjectWindow() const { return m_pWindow.get(); }

protected:
    // parentView is nullptr for the default constructor.
    CComponentWindowed(int typeCode, CScrollViewEx* parentView);

    // Makes the member window; its system window (hidden, with WS_EX_TOPMOST when topmost) is
    // made on the parent view when the object is first shown or asked for it. Called at the end
    // of each kind's constructors.
    void MakeEditWindow(bool topmost);
    // Makes the system window when there is a parent view and none yet; the object then puts its
    // values into the window (UpdateData with FALSE). TRUE when the system window exists.
    bool EnsureSystemWindow();
    // TRUE when the system window exists.
    bool HasSystemWindow() const;
    // Moves an existing system window to the rectangle and invalidates it.
    void MoveWindowToRect();
    // The window's properties command, when there is a window.
    void RunWindowProperties();
    // The window's data exchange, when there is a window.
    void ExchangeWindowData();

    CScrollViewEx* m_pParentView;
    std::unique_ptr<kv::ObjectWindow> m_pWindow;

private:
    bool m_topmost = false;
};
