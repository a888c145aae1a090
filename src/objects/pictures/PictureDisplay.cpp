/*
 * Holds the device bitmap a picture object shows, paints it, and builds the placeholder pictures
 * and captions used in its place. A holder either owns its bitmap or borrows one kept alive by a
 * shared owner, and the presence of that owner decides who frees the handle. Painting reads the
 * bitmap's true size from GDI and scales it to the target rectangle. Failures end quietly: a size
 * of (0, 0), nothing painted, or false.
 */
#include "objects/pictures/PictureDisplay.h"

#include "objects/pictures/PictureGeometry.h"
#include "platform/base/settings/Profile.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/gfx/Gdi.h"

#include <algorithm>

namespace kv {
void DisplayBitmap::Reset(HBITMAP bitmap) {
    // Only an owned handle is deleted. Passing the bitmap already held keeps it alive, and a
    // borrowed one is left to its owner.
    if (m_bitmap != nullptr && m_bitmap != bitmap && !m_owner) {
        ::DeleteObject(m_bitmap);
    }
    // With the owner gone, the new handle counts as owned and will be deleted here later.
    m_owner.reset();
    m_bitmap = bitmap;
}

void DisplayBitmap::Share(std::shared_ptr<const void> owner, HBITMAP bitmap) {
    // Lets go of the old bitmap while m_owner still tells whether it was borrowed; setting the new
    // owner first would leak an owned one.
    Reset();
    m_owner = std::move(owner);
    m_bitmap = bitmap;
}

CSize DisplayBitmap::Size() const {
    BITMAP bm{};
    if (m_bitmap == nullptr || ::GetObject(kv::gdi::ToObj(m_bitmap), sizeof bm, &bm) == 0) {
        return CSize(0, 0);
    }
    return CSize(bm.bmWidth, bm.bmHeight);
}

void PaintBitmap(CDC* dc, HBITMAP bitmap, const RECT& at) {
    if (dc == nullptr || bitmap == nullptr) {
        return;
    }
    BITMAP bm{};
    if (::GetObject(kv::gdi::ToObj(bitmap), sizeof bm, &bm) == 0) {
        return;
    }
    CDC memory;
    if (!memory.CreateCompatibleDC(dc)) {
        return;
    }
    HGDIOBJ old = memory.SelectObject(kv::gdi::ToObj(bitmap));
    dc->SetStretchBltMode(HALFTONE);
    dc->StretchBlt(at.left, at.top, RectWidth(at), RectHeight(at), &memory, 0, 0, bm.bmWidth, bm.bmHeight,
                   SRCCOPY);
    // The bitmap must leave the memory DC before that DC goes, since GDI cannot delete a bitmap
    // that is still selected.
    memory.SelectObject(old);
}

int CaptionFontHeight(int points) {
    // The product comes before the division, so 10 points give 960 / 72 = 13 and a height of -13.
    return -(points * kScreenPixelsPerInch / 72);
}

BYTE CaptionCharset(int defaultValue) {
    return static_cast<BYTE>(GetProfileInt(u"TextTool", u"lfCharSet", defaultValue));
}

CXTEXTINFO CaptionText(const CString& text, const CString& face, int height, int weight, BYTE charset,
                       long align, bool smooth, COLORREF colour) {
    CXTEXTINFO info;
    CxImage::InitTextInfo(&info);
    info.lfont.lfHeight = height;
    info.lfont.lfWeight = weight;
    info.lfont.lfCharSet = charset;
    // Longer names are cut to LF_FACESIZE - 1 characters, leaving room for the closing zero.
    const int n = std::min(face.GetLength(), LF_FACESIZE - 1);
    for (int i = 0; i < n; ++i) {
        info.lfont.lfFaceName[i] = face[i];
    }
    info.lfont.lfFaceName[n] = 0;
    info.fcolor = colour;
    info.align = align;
    info.smooth = smooth ? 1 : 0;
    info.opaque = 0;
    info.text = text;
    return info;
}

bool MakeFilledPicture(CxImage& picture, int width, int height, COLORREF fill, bool frame,
                       COLORREF frameColour) {
    // Placeholders stand for objects on a page; a damaged record's giant rectangle gets none.
    constexpr int kMaxSide = 4096;
    // The sides are checked before Create, so an oversized record never reaches the allocation.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        !picture.Create(width, height, 24, CXIMAGE_FORMAT_BMP)) {
        picture.Destroy();
        return false;
    }
    picture.Fill(CxImage::ToQuad(fill));
    if (frame) {
        // The last column and row are one less than the size: a width of 100 puts the right edge
        // at 99.
        const long r = width - 1;
        const long b = height - 1;
        picture.DrawLine(0, 0, r, 0, frameColour);
        picture.DrawLine(0, b, r, b, frameColour);
        picture.DrawLine(0, 0, 0, b, frameColour);
        picture.DrawLine(r, 0, r, b, frameColour);
    }
    return true;
}
} // namespace kv
