// Text drawn onto pictures, through the drawing layer: the text is drawn onto a transparent bitmap of
// the picture's size and composed onto the pixels by its coverage.
#include "platform/gfx/CDC.h"
#include "platform/image/CxImage.h"

#include <cstring>

// Draws a string in two stages, so that the picture's pixels change only after the text layer has
// been drawn and read back. DrawString starts from the defaults of InitTextInfo, overrides font
// and colour, and hands over to DrawStringEx, which does the drawing and blending. A failure to
// create or read the layer returns before any pixel is touched.
void CxImage::InitTextInfo(CXTEXTINFO* info) {
    if (!info) {
        return;
    }
    *info = CXTEXTINFO{};
    info->lfont.lfHeight = -16;
    info->lfont.lfWeight = FW_NORMAL;
    info->lfont.lfCharSet = DEFAULT_CHARSET;
    const char16_t face[] = u"Arial";
    std::memcpy(info->lfont.lfFaceName, face, sizeof(face));
}

bool CxImage::DrawStringEx(long x, long y, const CXTEXTINFO& info) {
    if (!IsValid()) {
        return false;
    }
    if (info.text.IsEmpty()) {
        return true;
    }
    kv::gfx::BitmapPixels blank;
    blank.width = m_r.width;
    blank.height = m_r.height;
    blank.hasAlpha = true;
    blank.bgra.assign(static_cast<size_t>(blank.width) * blank.height * 4, 0);
    CBitmap layer;
    if (!layer.Attach(kv::gdi::ToObj(kv::gfx::CreateBitmapFromPixels(blank)))) {
        return false;
    }
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* old = dc.SelectObject(&layer);
        LOGFONT lf = info.lfont;
        lf.lfQuality = info.smooth ? ANTIALIASED_QUALITY : NONANTIALIASED_QUALITY;
        CFont font;
        font.CreateFontIndirect(&lf);
        CFont* oldFont = dc.SelectObject(&font);
        dc.SetTextColor(info.fcolor);
        dc.SetBkColor(info.bcolor);
        dc.SetBkMode(info.opaque ? OPAQUE : TRANSPARENT);
        UINT h = info.align == static_cast<long>(DT_CENTER)  ? TA_CENTER
                 : info.align == static_cast<long>(DT_RIGHT) ? TA_RIGHT
                                                             : TA_LEFT;
        // With TA_BASELINE, y is the line the letters stand on, so most of the text lies above it.
        dc.SetTextAlign(h | TA_BASELINE);
        dc.TextOut(static_cast<int>(x), static_cast<int>(y), info.text);
        // The old objects go back first because font is destroyed before dc at the end of this
        // block, and GDI objects must not be deleted while selected.
        dc.SelectObject(oldFont);
        dc.SelectObject(old);
    }
    kv::gfx::BitmapPixels drawn;
    if (!kv::gfx::ReadBitmapPixels(layer, drawn)) {
        return false;
    }
    // The blend below steps three bytes per pixel, so indexed pictures must be expanded first.
    kv::image::To24(m_r);
    for (size_t i = 0; i < static_cast<size_t>(m_r.width) * m_r.height; ++i) {
        int a = drawn.bgra[i * 4 + 3];
        if (a == 0) {
            continue;
        }
        std::uint8_t* d = &m_r.pixels[i * 3];
        for (int c = 0; c < 3; ++c) {
            // Adding 127 rounds to nearest: 200 over 101 at coverage 128 gives 38554 / 255 = 151,
            // where plain truncation would give 150.
            d[c] = static_cast<std::uint8_t>((drawn.bgra[i * 4 + c] * a + d[c] * (255 - a) + 127) / 255);
        }
        if (!m_r.alpha.empty()) {
            // Text can raise a pixel's opacity but not lower it: 200 under coverage 128 stays 200.
            m_r.alpha[i] = static_cast<std::uint8_t>(std::max<int>(m_r.alpha[i], a));
        }
    }
    return true;
}

bool CxImage::DrawString(long x, long y, const CString& text, RGBQUAD color, const CString& face, long height,
                         long weight, BYTE italic, BYTE underline, bool setAlpha) {
    CXTEXTINFO info;
    InitTextInfo(&info);
    info.text = text;
    info.fcolor = ToColor(color);
    info.lfont.lfHeight = height;
    info.lfont.lfWeight = weight;
    info.lfont.lfItalic = italic;
    info.lfont.lfUnderline = underline;
    // Without clearing, a shorter name would keep the tail of the default: "Abc" would become
    // "Abcal".
    std::fill(std::begin(info.lfont.lfFaceName), std::end(info.lfont.lfFaceName), 0);
    // Stopping at LF_FACESIZE - 1 keeps the final zero as terminator; longer names are cut.
    for (int i = 0; i < face.GetLength() && i < LF_FACESIZE - 1; ++i) {
        info.lfont.lfFaceName[i] = face[i];
    }
    if (setAlpha) {
        AlphaCreate();
    }
    return DrawStringEx(x, y, info);
}
