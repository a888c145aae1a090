// What the picture kinds show on the canvas and in thumbnails: an owned device bitmap, painted
// stretched into the object's rectangle, and the captions drawn into placeholder pictures.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/image/CxImage.h"

#include <memory>

class CDC;

namespace kv {
// A device bitmap the object owns; freed when replaced or destroyed.
class DisplayBitmap {
public:
    DisplayBitmap() = default;
    ~DisplayBitmap() { Reset(); }
    DisplayBitmap(const DisplayBitmap&) = delete;
    DisplayBitmap& operator=(const DisplayBitmap&) = delete;

    void Reset(HBITMAP bitmap = nullptr);
    // Shows a bitmap that owner keeps alive (held until replaced), not freed here.
    void Share(std::shared_ptr<const void> owner, HBITMAP bitmap);
    HBITMAP Get() const { return m_bitmap; }
    explicit operator bool() const { return m_bitmap != nullptr; }
    // The bitmap's size, (0, 0) without one.
    CSize Size() const;

private:
    HBITMAP m_bitmap = nullptr;
    std::shared_ptr<const void> m_owner;
};

// Paints the bitmap stretched into the rectangle; nothing without a bitmap.
void PaintBitmap(CDC* dc, HBITMAP bitmap, const RECT& at);

// Pixels per inch of the screen that captions are measured for.
constexpr int kScreenPixelsPerInch = 96;
// The font height of a size in points at the screen's resolution: -(points x 96 / 72).
int CaptionFontHeight(int points);
// The character set of caption fonts: the profile value lfCharSet of section TextTool.
BYTE CaptionCharset(int defaultValue);

// A caption: black unless said, not opaque; height is the font height (negative: pixels).
CXTEXTINFO CaptionText(const CString& text, const CString& face, int height, int weight, BYTE charset,
                       long align, bool smooth = true, COLORREF colour = 0);

// A picture of width x height filled with fill, framed in the colour with a one-pixel line along
// each edge when frame is true. False, and no picture, for a side of 0 or above 4096 pixels.
bool MakeFilledPicture(CxImage& picture, int width, int height, COLORREF fill, bool frame,
                       COLORREF frameColour = 0);
} // namespace kv
