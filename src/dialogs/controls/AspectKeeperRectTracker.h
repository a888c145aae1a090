// The canvas's rectangle tracker whose corner drags keep a width-to-height ratio, or which only
// moves the rectangle when keep-aspect is off.
#pragma once

#include "platform/ui/tracker/RectTracker.h"

class CAspectKeeperRectTracker : public CRectTracker {
public:
    CAspectKeeperRectTracker(LPCRECT rect, UINT style);
    void SetAspectRatio(double ratio, int cornerOnly) {
        m_aspectRatio = ratio;
        m_cornerOnly = cornerOnly;
    }
    void AdjustRect(int nHandle, LPRECT lpRect) override;
    UINT GetHandleMask() const override;

    double m_aspectRatio = 0.0;
    int m_cornerOnly = 0;
    BOOL m_keepAspect = TRUE;
    CRect m_startRect;
};
