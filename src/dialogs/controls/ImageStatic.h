// A static control that paints a bitmap it does not own: stretched, tiled, transparent (white
// shows through) or with its aspect kept, with at most one corner badge (the badge pictures are
// loaded once and shared by every image static).
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/controls/Controls.h"

constexpr UINT IDB_KENBURNS_BADGE = 408;
constexpr UINT IDB_BADGE_MASK = 410;
constexpr UINT IDB_FLIPCARD_BADGE = 467;
constexpr UINT IDB_MAGNIFIER_BADGE = 588;
constexpr int kBadgeSize = 111;

class CImageStatic : public CStatic {
public:
    CImageStatic();
    void SetStretch(BOOL stretch);
    void SetImage(HBITMAP picture);
    HBITMAP GetImage() const { return m_picture; }

    BOOL m_kenBurnsBadge = FALSE;
    BOOL m_flipCardBadge = FALSE;
    BOOL m_magnifierBadge = FALSE;
    BOOL m_tile = FALSE;
    BOOL m_transparent = FALSE;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void DrawBadge(CDC& dc, const CRect& client, UINT badgeId);
    BOOL m_stretch = TRUE;
    HBITMAP m_picture = nullptr;
};
