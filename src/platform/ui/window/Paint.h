// Device contexts of windows, on the drawing layer's CDC: CPaintDC inside WM_PAINT (it draws on the
// paint pass of the window), CClientDC and CWindowDC for drawing and measuring outside it.
#pragma once

#include "platform/gfx/CDC.h"
#include "platform/ui/window/Wnd.h"

#include <memory>

class CView;

struct PAINTSTRUCT {
    CDC* hdc = nullptr;
    BOOL fErase = FALSE;
    RECT rcPaint;
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;
    // The area to repaint, in client coordinates.
    PAINTSTRUCT m_ps;

private:
    void* m_cr = nullptr;
    std::unique_ptr<CDC> m_scratch;
};

// Draws on a window's client area outside WM_PAINT (and measures text with its font).
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

class CWindowDC : public CClientDC {
public:
    explicit CWindowDC(CWnd* pWnd) : CClientDC(pWnd) {}
};

namespace kv::ui {
// Prepares the paint device context and calls the view's OnDraw.
void DrawView(CView* view, CPaintDC& dc);
// Moves a device context's origin for a scrolled view.
void SetViewportScroll(CDC* pDC, const CPoint& scroll);
} // namespace kv::ui
