/*
 * Draws the course name as text and a bitmap by its display modes, both onto a DC the caller
 * supplies. For the bitmap, PpSource holds a temporary memory DC with the picture selected; the
 * painter checks ok() and then blits from that DC, repeatedly when tiling. The font, text colour,
 * background mode and stretch mode set on the caller's DC are put back afterwards.
 */
#include "objects/pictures/PartPainting.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/gfx/Gdi.h"

namespace kv {
namespace {
CSize PpBitmapSize(HBITMAP bitmap) {
    BITMAP bm{};
    if (bitmap == nullptr || ::GetObject(kv::gdi::ToObj(bitmap), sizeof bm, &bm) == 0) {
        return CSize(0, 0);
    }
    return CSize(bm.bmWidth, bm.bmHeight);
}

// The bitmap selected into a memory DC compatible with dc for as long as it lives.
class PpSource {
public:
    PpSource(CDC& dc, HBITMAP bitmap) : m_size(PpBitmapSize(bitmap)) {
        // The size is tested first, so a null or unreadable bitmap (0 x 0) creates no DC; m_ok
        // stays false and the destructor has nothing to undo.
        m_ok = m_size.cx > 0 && m_size.cy > 0 && m_memory.CreateCompatibleDC(&dc);
        if (m_ok) {
            m_old = m_memory.SelectObject(kv::gdi::ToObj(bitmap));
        }
    }
    ~PpSource() {
        if (m_ok) {
            // Deselecting releases the caller's bitmap, which GDI lets into one DC at a time.
            m_memory.SelectObject(m_old);
        }
    }
    PpSource(const PpSource&) = delete;
    PpSource& operator=(const PpSource&) = delete;
    bool ok() const { return m_ok; }
    CDC* dc() { return &m_memory; }
    CSize size() const { return m_size; }

private:
    CDC m_memory;
    CSize m_size;
    HGDIOBJ m_old = nullptr;
    bool m_ok = false;
};
} // namespace

int CourseNameWeight(const CString& weight) {
    if (weight.CompareNoCase(CString(u"lighter")) == 0) {
        return 100;
    }
    if (weight.CompareNoCase(CString(u"bold")) == 0) {
        return 700;
    }
    if (weight.CompareNoCase(CString(u"bolder")) == 0) {
        return 900;
    }
    return 400;
}

CString ShownCourseName(const CString& name) {
    return name.IsEmpty() ? CString(u"Course Name") : name;
}

void PaintCourseName(CDC& dc, CPoint at, const CourseNameLook& look, const CString& suffix) {
    CFont font;
    // 36 points at 96 pixels per inch give -48; the minus sign asks for character height, not cell
    // height. The face is cut to 31 characters because a LOGFONT name holds 32 with its
    // terminator.
    font.CreateFont(-MulDiv(look.Points, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0,
                    CourseNameWeight(look.Weight), FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, 0,
                    CLEARTYPE_QUALITY, 0, look.Face.Left(31));
    CFont* old = dc.SelectObject(&font);
    const int mode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(look.Colour);
    dc.TextOut(at.x, at.y, ShownCourseName(look.Name) + suffix);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(mode);
    dc.SelectObject(old);
}

void PaintPictureByModes(CDC& dc, HBITMAP bitmap, const CRect& rect, const PictureDisplayModes& modes,
                         const CSize& tileArea, bool transparentWhite) {
    PpSource source(dc, bitmap);
    if (!source.ok()) {
        return;
    }
    const CSize size = source.size();
    if (modes.Stretch != 0) {
        const int old = dc.SetStretchBltMode(COLORONCOLOR);
        dc.StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), source.dc(), 0, 0, size.cx, size.cy,
                      SRCCOPY);
        dc.SetStretchBltMode(old);
    } else if (modes.Centre != 0) {
        const CPoint c = rect.CenterPoint();
        dc.BitBlt(c.x - size.cx / 2, c.y - size.cy / 2, size.cx, size.cy, source.dc(), 0, 0, SRCCOPY);
    } else if (modes.Tile != 0) {
        // ok() guarantees steps above zero, so the loops end. A 100-wide picture in a 250-wide
        // area starts at 0, 100 and 200, the last copy reaching 50 past the area.
        for (int y = 0; y < tileArea.cy; y += size.cy) {
            for (int x = 0; x < tileArea.cx; x += size.cx) {
                dc.BitBlt(x, y, size.cx, size.cy, source.dc(), 0, 0, SRCCOPY);
            }
        }
    } else if (transparentWhite) {
        dc.TransparentBlt(rect.left, rect.top, size.cx, size.cy, source.dc(), 0, 0, size.cx, size.cy,
                          RGB(255, 255, 255));
    } else {
        dc.BitBlt(rect.left, rect.top, size.cx, size.cy, source.dc(), 0, 0, SRCCOPY);
    }
}
} // namespace kv
