#include "dialogs/controls/ImageStatic.h"

#include "dialogs/layout/ImageLayout.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/Paint.h"

BEGIN_MESSAGE_MAP(CImageStatic, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

CImageStatic::CImageStatic() {
    m_kenBurns.LoadBitmap(IDB_KENBURNS_BADGE);
    m_mask.LoadBitmap(IDB_BADGE_MASK);
    m_flipCard.LoadBitmap(IDB_FLIPCARD_BADGE);
    m_magnifier.LoadBitmap(IDB_MAGNIFIER_BADGE);
}

void CImageStatic::SetStretch(BOOL stretch) {
    m_stretch = stretch;
    if (m_hWnd) {
        Invalidate();
    }
}

void CImageStatic::SetImage(HBITMAP picture) {
    m_picture = picture;
    if (m_hWnd) {
        Invalidate();
    }
}

void CImageStatic::OnPaint() {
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
        dc.FillSolidRect(&client, RGB(255, 255, 255));
        dc.SetStretchBltMode(COLORONCOLOR);
    }
    if (m_stretch) {
        dc.StretchBlt(0, 0, cw, ch, &source, 0, 0, w, h, SRCCOPY);
    } else if (m_tile) {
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
        DrawBadge(dc, client, m_kenBurns);
    } else if (m_flipCardBadge) {
        DrawBadge(dc, client, m_flipCard);
    } else if (m_magnifierBadge) {
        DrawBadge(dc, client, m_magnifier);
    }
}

void CImageStatic::DrawBadge(CDC& dc, const CRect& client, CBitmap& badge) {
    if (!badge.GetSafeHandle() || !m_mask.GetSafeHandle()) {
        return;
    }
    CDC source;
    source.CreateCompatibleDC(&dc);
    const int x = client.right - kBadgeSize;
    const int y = client.bottom - kBadgeSize;
    CBitmap* old = source.SelectObject(&m_mask);
    dc.BitBlt(x, y, kBadgeSize, kBadgeSize, &source, 0, 0, MERGEPAINT);
    source.SelectObject(&badge);
    dc.BitBlt(x, y, kBadgeSize, kBadgeSize, &source, 0, 0, SRCAND);
    source.SelectObject(old);
}
