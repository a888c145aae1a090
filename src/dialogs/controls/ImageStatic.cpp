/*
 * Paints a borrowed bitmap in one of four ways and then lays at most one badge over the bottom
 * right corner. The setters only store state and invalidate an existing window, so they may be
 * called before the window is created. Badge bitmaps come from a cache shared by all instances,
 * which loads each one when it is first needed.
 */
#include "dialogs/controls/ImageStatic.h"

#include "dialogs/layout/ImageLayout.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/window/Paint.h"

#include <map>

BEGIN_MESSAGE_MAP(CImageStatic, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {
// The badge pictures, shared by every image static: each is loaded on its first use and kept for
// the program's run (a picture that did not load is tried again at the next use).
HBITMAP SharedBadge(UINT id) {
    static auto* loaded = new std::map<UINT, HBITMAP>; // never freed: painted until the last window goes
    // Indexing adds a null entry for a new id, and the reference lets the loaded handle be stored
    // straight into the map.
    HBITMAP& bitmap = (*loaded)[id];
    if (bitmap == nullptr) {
        bitmap = kv::gfx::LoadBitmapResource(id);
    }
    return bitmap;
}
} // namespace

CImageStatic::CImageStatic() = default;

void CImageStatic::SetStretch(BOOL stretch) {
    m_stretch = stretch;
    if (m_hWnd) {
        Invalidate();
    }
}

void CImageStatic::SetImage(HBITMAP picture) {
    // Only the handle is kept, so the bitmap must outlive its use here; nothing in this class
    // deletes it.
    m_picture = picture;
    if (m_hWnd) {
        Invalidate();
    }
}

void CImageStatic::OnPaint() {
    // Created before any early return, because it validates the update region; without it Windows
    // would keep sending WM_PAINT.
    CPaintDC dc(this);
    if (!m_picture) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    BITMAP bm{};
    CBitmap* picture = CBitmap::FromHandle(m_picture);
    if (!picture || !picture->GetBitmap(&bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0) {
        return;
    }
    const int w = bm.bmWidth;
    const int h = bm.bmHeight;
    const int cw = client.Width();
    const int ch = client.Height();
    CDC source;
    source.CreateCompatibleDC(&dc);
    CBitmap* old = source.SelectObject(picture);
    if (!m_transparent) {
        // White fills the margins that the aspect-fit case leaves around the picture.
        dc.FillSolidRect(&client, RGB(255, 255, 255));
        dc.SetStretchBltMode(COLORONCOLOR);
    }
    // Stretch wins over tile, and tile over transparent. Stretch starts as TRUE, so the other
    // modes need SetStretch(FALSE) first.
    if (m_stretch) {
        dc.StretchBlt(0, 0, cw, ch, &source, 0, 0, w, h, SRCCOPY);
    } else if (m_tile) {
        // Tiles start at the top left and the last ones are clipped: a 40-pixel picture in a
        // 100-pixel client is drawn at 0, 40 and 80.
        for (int y = 0; y < ch; y += h) {
            for (int x = 0; x < cw; x += w) {
                dc.BitBlt(x, y, w, h, &source, 0, 0, SRCCOPY);
            }
        }
    } else if (m_transparent) {
        dc.TransparentBlt(0, 0, cw, ch, &source, 0, 0, w, h, RGB(255, 255, 255));
    } else {
        CRect r = kv::dialogs::AspectFitRect(w, h, cw, ch);
        dc.StretchBlt(r.left, r.top, r.Width(), r.Height(), &source, 0, 0, w, h, SRCCOPY);
    }
    source.SelectObject(old);
    if (m_kenBurnsBadge) {
        DrawBadge(dc, client, IDB_KENBURNS_BADGE);
    } else if (m_flipCardBadge) {
        DrawBadge(dc, client, IDB_FLIPCARD_BADGE);
    } else if (m_magnifierBadge) {
        DrawBadge(dc, client, IDB_MAGNIFIER_BADGE);
    }
}

void CImageStatic::DrawBadge(CDC& dc, const CRect& client, UINT badgeId) {
    CBitmap* badge = CBitmap::FromHandle(SharedBadge(badgeId));
    CBitmap* mask = CBitmap::FromHandle(SharedBadge(IDB_BADGE_MASK));
    if (badge == nullptr || mask == nullptr) {
        return;
    }
    CDC source;
    source.CreateCompatibleDC(&dc);
    // The badge sits flush with the corner: a client 300 wide puts it at x = 189.
    const int x = client.right - kBadgeSize;
    const int y = client.bottom - kBadgeSize;
    CBitmap* old = source.SelectObject(mask);
    // MERGEPAINT ORs in the inverted mask: black mask pixels turn the target white, white ones
    // leave it alone. SRCAND then puts the badge's colours on that white area, while white badge
    // pixels keep the picture. The two steps must run in this order.
    dc.BitBlt(x, y, kBadgeSize, kBadgeSize, &source, 0, 0, MERGEPAINT);
    source.SelectObject(badge);
    dc.BitBlt(x, y, kBadgeSize, kBadgeSize, &source, 0, 0, SRCAND);
    source.SelectObject(old);
}
