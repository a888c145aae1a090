#include "shell/widgets/WindowHelpers.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

#include <atomic>

namespace kv::app {
namespace {
std::atomic<WindowLookSource> g_lookSource{nullptr};
} // namespace

void SetWindowLookSource(WindowLookSource source) { g_lookSource.store(source); }

COLORREF MainWindowColour(COLORREF fallback) {
    WindowLookSource source = g_lookSource.load();
    WindowLook look{};
    return source != nullptr && source(look) ? look.colour : fallback;
}

HBRUSH OnCtlColorCommon(CDC* pDC, CWnd*, UINT nCtlColor) {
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
        static CBrush white(RGB(255, 255, 255));
        return static_cast<HBRUSH>(white);
    }
    default: break;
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
} // namespace kv::app
