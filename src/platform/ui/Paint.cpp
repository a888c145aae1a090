#include "platform/ui/Paint.h"

#include "platform/ui/NativePeer.h"
#include "platform/ui/View.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {
    if (kv::ui::PaintSession* p = pWnd ? kv::ui::CurrentPaint(pWnd->m_hWnd) : nullptr) {
        m_rcPaint = p->update;
    } else if (pWnd) {
        pWnd->GetClientRect(&m_rcPaint);
    }
}

CPaintDC::~CPaintDC() = default;

namespace kv::ui {
void SetViewportScroll(CDC*, const CPoint&) {}

// Views draw once the drawing layer's device context is attached to the paint pass.
void DrawView(CView*, CPaintDC&) {}
} // namespace kv::ui
