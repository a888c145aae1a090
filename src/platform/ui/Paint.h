// Device contexts of windows: CPaintDC inside WM_PAINT, CClientDC and CWindowDC elsewhere.
#pragma once

#include "platform/ui/Wnd.h"

// Begins painting a window for the life of the object (inside OnPaint).
class CPaintDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;
    // The area to repaint, in client coordinates.
    CRect m_rcPaint;

private:
    CWnd* m_pWnd;
};

namespace kv::ui {
// Moves a device context's origin for a scrolled view.
void SetViewportScroll(CDC* pDC, const CPoint& scroll);
} // namespace kv::ui
