/*
 * Offers a drag to the aspect rule first and leaves what the rule declines to the stock tracker.
 */
#include "dialogs/controls/AspectKeeperRectTracker.h"

#include "dialogs/layout/ImageLayout.h"

CAspectKeeperRectTracker::CAspectKeeperRectTracker(LPCRECT rect, UINT style)
    : CRectTracker(rect, style), m_startRect(*rect) {}

void CAspectKeeperRectTracker::AdjustRect(int nHandle, LPRECT lpRect) {
    CRect r(*lpRect);
    kv::dialogs::AspectRule rule{m_keepAspect != FALSE, m_aspectRatio, m_startRect};
    if (kv::dialogs::AdjustAspectRect(rule, nHandle, r)) {
        *lpRect = r;
    } else {
        CRectTracker::AdjustRect(nHandle, lpRect);
    }
}

// Mask 0x0F leaves the four corner handles; 0xFF adds the four edge ones.
UINT CAspectKeeperRectTracker::GetHandleMask() const {
    return m_cornerOnly > 0 ? 0x0F : 0xFF;
}
