// The splash window shown while the program starts: a borderless picture centred on the screen
// that closes by itself after its time-out unless the program hides it first.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/window/Wnd.h"

class CSplashWnd : public CWnd {
    DECLARE_DYNAMIC(CSplashWnd)

public:
    ~CSplashWnd() override;

    static void EnableSplashScreen(BOOL bEnable = TRUE);
    // FALSE (nothing shown) when not enabled, when one is up, or when the bitmap cannot be
    // loaded or the window made.
    static BOOL ShowSplashScreen(UINT timeoutMs, UINT bitmapId, CWnd* pParentWnd);
    static void HideSplashScreen();
    // The splash window that is up; null when none is.
    static CSplashWnd* Current() { return c_pSplashWnd; }

    CBitmap m_bitmap;

protected:
    CSplashWnd() = default;
    void PostNcDestroy() override;
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    static BOOL c_bShowSplashWnd;
    static CSplashWnd* c_pSplashWnd;
};
