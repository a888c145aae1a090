/*
 * Joins a page object to the child window that stands for it on the canvas. Mouse messages are
 * translated and sent to the canvas, menu commands act on the window's own object, and the
 * Properties dialog, the move message and the arrow keys each work out a rectangle that ends in
 * ApplyRect, which keeps window, object and selection together. The Kind given at construction
 * switches these abilities on or off. The window does not exist until CreateOnCanvas succeeds, so
 * most methods test the window handle or the canvas pointer first.
 */
#include "editor/windows/EditWindow.h"

#include "dialogs/elements/DlgElementProperties.h"
#include "editor/SelectionGeometry.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/EditorForms.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentBase.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowPos.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/CoursePage.h"

BEGIN_MESSAGE_MAP(CEditWindow, CWnd)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_WM_KEYDOWN()
ON_MESSAGE(WM_MOVE_RESIZE_ELEMENT, &CEditWindow::OnMoveResizeMessage)
END_MESSAGE_MAP()

CEditWindow::CEditWindow(CComponentBase* object, const Kind& kind) : m_pObject(object), m_kind(kind) {}

CEditWindow::~CEditWindow() {
    // By now the derived part is already gone, so messages sent during DestroyWindow reach only
    // this class's handlers and overrides.
    if (m_hWnd) {
        DestroyWindow();
    }
}

BOOL CEditWindow::CreateOnCanvas(CScrollViewEx* canvas, const RECT& rect, bool topmost) {
    // The canvas is remembered even if creation then fails, so a set canvas pointer does not prove
    // that there is a window.
    m_pCanvas = canvas;
    if (canvas == nullptr || canvas->m_hWnd == nullptr) {
        return FALSE;
    }
    // WS_VISIBLE is missing on purpose of the style: the window stays hidden until ShowOnCanvas or
    // ApplyRect shows it.
    return CreateEx(topmost ? WS_EX_TOPMOST : 0, nullptr, u"", WS_CHILD, rect, canvas, 1);
}

void CEditWindow::MoveOnCanvas(const RECT& rect) {
    if (m_hWnd) {
        MoveWindow(&rect, TRUE);
        Invalidate(TRUE);
    }
}

void CEditWindow::ShowOnCanvas(BOOL show) {
    if (!m_hWnd) {
        return;
    }
    if (show) {
        // The zeros are ignored because of SWP_NOMOVE and SWP_NOSIZE. The call shows the window
        // and also raises it above its sibling windows on the canvas.
        SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    } else {
        ShowWindow(SW_HIDE);
    }
}

void CEditWindow::DrawPreview(CDC*, const CRect&) {}

void CEditWindow::PrepareMenu(CMenu&) {}

BOOL CEditWindow::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_pCanvas != nullptr &&
        m_pCanvas->m_hWnd != nullptr) {
        CWnd* focus = GetFocus();
        // The key is taken only when the focus is in this window or one of its children; otherwise
        // Escape goes on to the base class and keeps its usual meaning.
        if (focus != nullptr && (focus == this || IsChild(focus))) {
            m_pCanvas->SetFocus();
            return TRUE;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

// Mouse forwarding: the canvas selects, drags and resizes.

void CEditWindow::Forward(UINT message, UINT flags, CPoint point) {
    CWnd* parent = GetParent();
    if (parent == nullptr) {
        return;
    }
    // The point goes from this window's client area to the screen and then to the parent's client
    // area. With the window at (100, 40) on the canvas, a click at (10, 5) arrives as (110, 45).
    ClientToScreen(&point);
    parent->ScreenToClient(&point);
    // Packs x into the low 16 bits and y into the high ones. The mask matters for a negative x, as
    // in a drag past the left edge: -1 becomes 0xFFFF instead of overwriting y with sign bits.
    parent->SendMessage(message, flags, static_cast<LPARAM>((point.y << 16) | (point.x & 0xFFFF)));
}

void CEditWindow::OnLButtonDown(UINT nFlags, CPoint point) {
    // SendMessage returns only when the canvas has dealt with the press, so the window's own
    // default handling comes after it. The move and release handlers keep the same order.
    if (m_kind.forwarded & kForwardDown) {
        Forward(WM_LBUTTONDOWN, nFlags, point);
    }
    Default();
}

void CEditWindow::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_kind.forwarded & kForwardMove) {
        Forward(WM_MOUSEMOVE, nFlags, point);
    }
    Default();
}

void CEditWindow::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_kind.forwarded & kForwardUp) {
        Forward(WM_LBUTTONUP, nFlags, point);
    }
    Default();
}

void CEditWindow::SelectOwnObject() {
    if (CWnd* parent = GetParent()) {
        // Sent rather than posted, so the parent has handled it before the menu opens in
        // OnRButtonDown. The object travels as a bare pointer in lParam.
        parent->SendMessage(0x13A2, 0, reinterpret_cast<LPARAM>(m_pObject));
    }
}

void CEditWindow::OnRButtonDown(UINT nFlags, CPoint point) {
    // A kind that asks for a menu but has menu id 0 is treated like one without a menu.
    if (m_kind.rightButton == RightButton::Default || m_kind.menu == 0) {
        Default();
        return;
    }
    if (m_kind.rightButton == RightButton::SelectThenMenu) {
        SelectOwnObject();
    }
    kv::editor::RegisterWindowMenus();
    CMenu menu;
    if (!menu.LoadMenu(m_kind.menu)) {
        Default();
        return;
    }
    // The popup is the first submenu of the loaded menu and belongs to it, so destroying the menu
    // at the end frees both.
    CMenu* popup = menu.GetSubMenu(0);
    PrepareMenu(*popup);
    CRect window;
    GetWindowRect(&window);
    // Adds the window's screen corner to the client point: a click at (12, 8) in a window at (200,
    // 150) opens the menu at (212, 158). This holds because the window is created without border
    // or caption, so client area and window share a corner. The chosen command comes back to this
    // window's OnCommand.
    popup->TrackPopupMenu(0, point.x + window.left, point.y + window.top, this);
    (void)nFlags;
    Default();
    menu.DestroyMenu();
}

// The menu's shared items.

BOOL CEditWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(static_cast<DWORD>(wParam));
    const kv::editor::WindowCommandIds& c = m_kind.commands;
    // A zero lParam means a menu item or accelerator; notifications from child controls carry a
    // window handle and go to the base class. Id 0 is left out so that a command id of 0 in the
    // kind can never match.
    if (lParam == 0 && id != 0) {
        if (id == c.cut) {
            OnCutObject();
            return TRUE;
        }
        if (id == c.copy) {
            OnCopyObject();
            return TRUE;
        }
        if (id == c.paste) {
            return TRUE; // pasting is the canvas's
        }
        if (id == c.bringToTop) {
            RunLayerCommand(&CScrollViewEx::BringToTop);
            return TRUE;
        }
        if (id == c.sendToBack) {
            RunLayerCommand(&CScrollViewEx::SendToBack);
            return TRUE;
        }
        if (id == c.bringForward) {
            RunLayerCommand(&CScrollViewEx::BringForward);
            return TRUE;
        }
        if (id == c.sendBackward) {
            RunLayerCommand(&CScrollViewEx::SendBackward);
            return TRUE;
        }
        // A kind whose properties placement is None lets the command pass on to the base class
        // instead of opening the dialog.
        if (id == c.properties && m_kind.properties != Placement::None) {
            OnProperties();
            return TRUE;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

// The window's own object is the one that moves, selected first when the menu did not select it.
void CEditWindow::RunLayerCommand(void (CScrollViewEx::*operation)()) {
    if (m_pCanvas == nullptr) {
        return;
    }
    if (m_pCanvas->GetSelectedComponent() != m_pObject) {
        // The layer operations take no argument and so cannot be told which object to move; the
        // selection has to be right before they run.
        m_pCanvas->OnSelectComponent(0, reinterpret_cast<LPARAM>(m_pObject));
    }
    (m_pCanvas->*operation)();
    m_pCanvas->Invalidate(TRUE);
}

void CEditWindow::OnCopyObject() {
    if (m_pCanvas != nullptr && m_pCanvas->GetEditView() != nullptr) {
        m_pCanvas->GetEditView()->Clipboard().CopyComponent(m_pObject, TRUE);
    }
}

void CEditWindow::OnCutObject() {
    if (m_pCanvas == nullptr || m_pCanvas->GetEditView() == nullptr) {
        return;
    }
    // The copy comes before the delete request, so the clipboard is filled while the object surely
    // still exists.
    m_pCanvas->GetEditView()->Clipboard().CopyComponent(m_pObject, TRUE);
    // Deleting the object deletes this window: the canvas does it once this handler has returned.
    m_pCanvas->PostMessage(kv::editor::WM_DELETE_COMPONENT_LATER, 0, reinterpret_cast<LPARAM>(m_pObject));
}

// Moves and resizes.

void CEditWindow::ApplyRect(const CRect& rect) {
    // The selection frame is removed before the move and made anew by OnSelectComponent at the
    // end, so it never surrounds the old rectangle. The object is told its position after the
    // window has been moved.
    if (m_pCanvas != nullptr) {
        m_pCanvas->RemoveTracker(TRUE);
    }
    SetWindowPos(&wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW);
    m_pObject->SetPosition(rect, TRUE);
    if (m_pCanvas != nullptr) {
        m_pCanvas->OnSelectComponent(0, reinterpret_cast<LPARAM>(m_pObject));
    }
}

void CEditWindow::OnProperties() {
    // Kept so that Cancel can go back to it: target starts as this rectangle, and ApplyRect runs
    // after either answer. It thus also undoes a move made while the dialog was open.
    const CRect start = m_pObject->GetRect();
    CDlgElementProperties dialog;
    dialog.m_pTargetWnd = this;
    dialog.m_nTop = start.top;
    dialog.m_nLeft = start.left;
    dialog.m_nWidth = start.Width();
    dialog.m_nHeight = start.Height();
    CRect target = start;
    if (dialog.DoModal() == IDOK) {
        // Read again after the dialog, so a position-only kind keeps the size the object has now.
        // An object of 80 by 30 with left 50 and top 20 gets the rectangle (50, 20, 130, 50),
        // whatever width and height were typed.
        const CRect now = m_pObject->GetRect();
        target = m_kind.properties == Placement::PositionOnly
                     ? CRect(dialog.m_nLeft, dialog.m_nTop, dialog.m_nLeft + now.Width(),
                             dialog.m_nTop + now.Height())
                     : CRect(dialog.m_nLeft, dialog.m_nTop, dialog.m_nLeft + dialog.m_nWidth,
                             dialog.m_nTop + dialog.m_nHeight);
    }
    ApplyRect(target);
}

LRESULT CEditWindow::OnMoveResize(WPARAM, LPARAM lParam) {
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
    if (pos == nullptr || m_kind.moveResize == Placement::None) {
        return 0;
    }
    // For a position-only kind cx and cy are ignored and the present size is kept. Placement::Size
    // applies position and size together: x 10, y 20, cx 100, cy 40 gives (10, 20, 110, 60).
    const CRect now = m_pObject->GetRect();
    const CRect target = m_kind.moveResize == Placement::PositionOnly
                             ? CRect(pos->x, pos->y, pos->x + now.Width(), pos->y + now.Height())
                             : CRect(pos->x, pos->y, pos->x + pos->cx, pos->y + pos->cy);
    ApplyRect(target);
    return 0;
}

LRESULT CEditWindow::OnMoveResizeMessage(WPARAM wParam, LPARAM lParam) {
    // Tested here as well as in OnMoveResize because the answers differ: the message falls through
    // to default handling, while a direct call returns 0.
    if (m_kind.moveResize == Placement::None) {
        return Default();
    }
    return OnMoveResize(wParam, lParam);
}

BOOL CEditWindow::NudgeByKey(UINT key, UINT repeat) {
    if (!m_kind.arrowKeys || !CanNudge()) {
        return FALSE;
    }
    // Made signed before it is negated; an unsigned count would wrap round. A held key that
    // reports a repeat count of 3 moves the object 3 pixels in one step.
    const int n = static_cast<int>(repeat);
    int dx = 0;
    int dy = 0;
    switch (key) {
    case VK_LEFT:
        dx = -n;
        break;
    case VK_RIGHT:
        dx = n;
        break;
    case VK_UP:
        dy = -n;
        break;
    case VK_DOWN:
        dy = n;
        break;
    default:
        // FALSE tells OnKeyDown to give the key its default handling, so typing and other keys are
        // not swallowed.
        return FALSE;
    }
    // The offset keeps the size and may leave the page for a moment: an object at left 2 moved by
    // 5 to the left stands at -3 until KeepInPage corrects it, before anything is applied.
    CRect moved = m_pObject->GetRect();
    moved.OffsetRect(dx, dy);
    // As the canvas's own arrow keys do, the object stays inside the page.
    moved = kv::editor::KeepInPage(moved, SIZE{kv::GetCoursePageWidth(), kv::GetCoursePageHeight()});
    ApplyRect(moved);
    return TRUE;
}

void CEditWindow::OnKeyDown(UINT nChar, UINT nRepCnt, UINT) {
    if (!NudgeByKey(nChar, nRepCnt)) {
        Default();
    }
}
