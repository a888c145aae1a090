/*
 * Supplies dialogs with the main window's colours and mirrors child controls in right-to-left
 * windows. The colour functions ask the callback held in g_lookSource on every call, so they give
 * the fallback colour or a null brush until one is registered. For mirroring, the style comes
 * first, then MirrorChildControls, whose returned width the caller keeps and passes to
 * KeepMirroredChildren at each change of width.
 */
#include "shell/widgets/WindowHelpers.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "platform/ui/window/Wnd.h"

#include <atomic>

namespace kv::app {
namespace {
std::atomic<WindowLookSource> g_lookSource{nullptr};
} // namespace

void SetWindowLookSource(WindowLookSource source) {
    g_lookSource.store(source);
}

COLORREF MainWindowColour(COLORREF fallback) {
    WindowLookSource source = g_lookSource.load();
    WindowLook look{};
    return source != nullptr && source(look) ? look.colour : fallback;
}

HBRUSH OnCtlColorCommon(CDC* pDC, CWnd*, UINT nCtlColor) {
    // The pointer is read once into a local, so a change of source between the null test and the
    // call can't matter.
    WindowLookSource source = g_lookSource.load();
    WindowLook look{};
    if (!source || !pDC || !source(look) || !look.brush) {
        return nullptr;
    }
    pDC->SetBkColor(look.colour);
    if (!look.brush->GetSafeHandle()) {
        look.brush->CreateSolidBrush(look.colour);
    }
    switch (nCtlColor) {
    case CTLCOLOR_DLG:
    case CTLCOLOR_SCROLLBAR:
    case CTLCOLOR_STATIC:
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->SetBkColor(look.colour);
        break;
    case CTLCOLOR_EDIT:
    case CTLCOLOR_LISTBOX: {
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->SetBkColor(RGB(255, 255, 255));
        // Static because the returned handle must stay valid after this function returns.
        static CBrush white(RGB(255, 255, 255));
        return static_cast<HBRUSH>(white);
    }
    default:
        break;
    }
    return static_cast<HBRUSH>(*look.brush);
}

void SetRightToLeftLayout(CWnd* pWnd, BOOL bRightToLeft) {
    if (!pWnd || !pWnd->m_hWnd) {
        return;
    }
    if (bRightToLeft) {
        pWnd->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    } else {
        pWnd->ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    }
}

int MirrorChildControls(CWnd& window) {
    if ((window.GetExStyle() & WS_EX_LAYOUTRTL) == 0) {
        return 0;
    }
    CRect client;
    window.GetClientRect(&client);
    for (CWnd* child = window.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect r;
        child->GetWindowRect(&r);
        window.ScreenToClient(&r);
        // In a client 300 wide, a child from 10 to 90 moves to 300 - 90 = 210. A second call would
        // move it back.
        child->MoveWindow(client.Width() - r.right, r.top, r.Width(), r.Height(), FALSE);
    }
    return client.Width();
}

void KeepMirroredChildren(CWnd& window, int& mirroredWidth, int newWidth) {
    if (mirroredWidth == 0 || newWidth == mirroredWidth) {
        return;
    }
    const int dx = newWidth - mirroredWidth;
    for (CWnd* child = window.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect r;
        child->GetWindowRect(&r);
        window.ScreenToClient(&r);
        child->MoveWindow(r.left + dx, r.top, r.Width(), r.Height(), FALSE);
    }
    // Recorded last, so the next change is measured from the positions just set: 300 to 340 shifts
    // by 40 once.
    mirroredWidth = newWidth;
}
} // namespace kv::app
