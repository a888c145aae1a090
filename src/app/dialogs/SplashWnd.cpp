/*
 * Shows at most one splash window, which owns itself on the heap. ShowSplashScreen creates it and
 * starts a timer; the timer or the program then calls HideSplashScreen, whose DestroyWindow leads
 * to PostNcDestroy and the deletion. The destructor clears the static pointer, so a further hide
 * finds nothing to destroy. EnableSplashScreen has to come first, because the flag starts as
 * FALSE.
 */
#include "app/dialogs/SplashWnd.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"

IMPLEMENT_DYNAMIC(CSplashWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplashWnd, CWnd)
ON_WM_PAINT()
ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CSplashWnd::c_bShowSplashWnd = FALSE;
CSplashWnd* CSplashWnd::c_pSplashWnd = nullptr;

CSplashWnd::~CSplashWnd() {
    if (c_pSplashWnd == this) {
        c_pSplashWnd = nullptr;
    }
}

void CSplashWnd::EnableSplashScreen(BOOL bEnable) {
    c_bShowSplashWnd = bEnable;
}

BOOL CSplashWnd::ShowSplashScreen(UINT timeoutMs, UINT bitmapId, CWnd* pParentWnd) {
    if (!c_bShowSplashWnd || c_pSplashWnd) {
        return FALSE;
    }
    auto* splash = new CSplashWnd;
    // Set before the bitmap is loaded; if that fails, the destructor resets it.
    c_pSplashWnd = splash;
    if (!splash->m_bitmap.LoadBitmap(bitmapId)) {
        delete splash;
        return FALSE;
    }
    BITMAP bm{};
    splash->m_bitmap.GetBitmap(&bm);
    if (!splash->CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, bm.bmWidth, bm.bmHeight),
                          pParentWnd, 0)) {
        delete splash;
        return FALSE;
    }
    splash->CenterWindow();
    // Paints at once, without waiting for the message loop to deliver WM_PAINT.
    splash->UpdateWindow();
    splash->SetTimer(1, timeoutMs);
    return TRUE;
}

void CSplashWnd::HideSplashScreen() {
    if (c_pSplashWnd) {
        c_pSplashWnd->DestroyWindow();
    }
    // Repaints the part of the main window that the splash covered.
    if (CWnd* main = AfxGetMainWnd(); main && main->m_hWnd) {
        main->UpdateWindow();
    }
}

void CSplashWnd::PostNcDestroy() {
    delete this;
}

void CSplashWnd::OnPaint() {
    // Created before any early return, since it validates the window; otherwise WM_PAINT would
    // keep coming.
    CPaintDC dc(this);
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc)) {
        return;
    }
    BITMAP bm{};
    m_bitmap.GetBitmap(&bm);
    CBitmap* old = memory.SelectObject(&m_bitmap);
    dc.BitBlt(0, 0, bm.bmWidth, bm.bmHeight, &memory, 0, 0, SRCCOPY);
    // The bitmap must leave the memory DC before that DC is destroyed.
    memory.SelectObject(old);
}

void CSplashWnd::OnTimer(UINT_PTR) {
    // This deletes the object, so nothing may use its members afterwards. The timer ends with its
    // window.
    HideSplashScreen();
}
