// CxImage: the picture, files, pixels, transparency, geometry, colour depth and mixing.
#include "platform/image/CxImage.h"

#include "platform/gfx/Gdi.h"
#include "platform/gfx/GfxFile.h"
#include "platform/image/Quantise.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <new>
#include <stdexcept>

using kv::image::Raster;

namespace kv::image {

// Implements the picture class on top of Raster: loading and saving, pixel access, transparency,
// geometry, depth changes and blending. Pixels lie in top-down rows, as one index byte or as blue,
// green, red triples; an optional alpha plane has one byte a pixel. A transparent key is on when
// transIndex is 0 or more: it is the index in a palette picture, and a mere flag beside transColor
// in a 24-bit one. Decode finds the codec and passes its result through Adopt, and Encode
// dispatches the other way. Operations that create new colours convert with To24 first.
bool Raster::Allocate(int w, int h, int bitsPerPixel) {
    // Checked before any field changes, so a refused size or depth leaves the raster as it was.
    if (!SizeAllowed(w, h) ||
        (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24)) {
        return false;
    }
    width = w;
    height = h;
    bpp = bitsPerPixel;
    pixels.assign(static_cast<size_t>(Stride()) * h, 0);
    palette.clear();
    if (Indexed()) {
        int n = 1 << bpp;
        for (int i = 0; i < n; ++i) {
            // Builds an even grey ramp from 0 to 255: steps of 17 with 16 entries, just black and
            // white with 2.
            BYTE v = static_cast<BYTE>(i * 255 / (n - 1));
            palette.push_back({v, v, v, 0});
        }
    }
    alpha.clear();
    transIndex = -1;
    return true;
}

// The caller must keep x and y inside the picture. An index without a palette entry gives black.
// rgbReserved carries the alpha, 255 when there is no plane; the transparent key is not considered
// here.
RGBQUAD Raster::Color(int x, int y) const {
    RGBQUAD q{};
    size_t i = static_cast<size_t>(y) * width + x;
    if (Indexed()) {
        BYTE idx = pixels[i];
        if (idx < palette.size()) {
            q = palette[idx];
        }
    } else {
        const std::uint8_t* p = &pixels[i * 3];
        q = {p[0], p[1], p[2], 0};
    }
    q.rgbReserved = alpha.empty() ? 255 : alpha[i];
    return q;
}

// Converts a palette picture to 24 bits in place and does nothing for one already there. The alpha
// plane stays valid because the number of pixels does not change.
void To24(Raster& r) {
    if (!r.Indexed() || !r.Valid()) {
        return;
    }
    std::vector<std::uint8_t> out(static_cast<size_t>(r.width) * r.height * 3);
    bool trans = r.transIndex >= 0 && r.transIndex < static_cast<long>(r.palette.size());
    // Taken now because the palette is cleared before the key is stored.
    RGBQUAD key = trans ? r.palette[static_cast<size_t>(r.transIndex)] : RGBQUAD{};
    for (size_t i = 0; i < r.pixels.size(); ++i) {
        BYTE idx = r.pixels[i];
        RGBQUAD q = idx < r.palette.size() ? r.palette[idx] : RGBQUAD{};
        out[i * 3] = q.rgbBlue;
        out[i * 3 + 1] = q.rgbGreen;
        out[i * 3 + 2] = q.rgbRed;
    }
    r.pixels = std::move(out);
    r.bpp = 24;
    r.palette.clear();
    if (trans) {
        // A 24-bit picture has no index to point at, so the key lives on as a colour and
        // transIndex becomes the flag.
        r.transColor = key;
        r.transIndex = 0;
    }
}

// Turns the transparent key into an alpha plane: 0 where a pixel matches, 255 elsewhere. An
// existing plane wins and is left alone. The key fields stay set.
void KeyToAlpha(Raster& r) {
    if (!r.alpha.empty() || r.transIndex < 0 || !r.Valid()) {
        return;
    }
    const size_t count = static_cast<size_t>(r.width) * r.height;
    r.alpha.assign(count, 255);
    if (r.Indexed()) {
        for (size_t i = 0; i < count; ++i) {
            if (r.pixels[i] == r.transIndex) {
                r.alpha[i] = 0;
            }
        }
        return;
    }
    const RGBQUAD key = r.transColor;
    for (size_t i = 0; i < count; ++i) {
        if (r.pixels[i * 3] == key.rgbBlue && r.pixels[i * 3 + 1] == key.rgbGreen &&
            r.pixels[i * 3 + 2] == key.rgbRed) {
            r.alpha[i] = 0;
        }
    }
}

} // namespace kv::image

namespace {
// Brightness with weights adding up to 1000, where 500 rounds to nearest: white stays 255, and
// pure red gives (76245 + 500) / 1000 = 76.
int Luma(const RGBQUAD& q) {
    return (q.rgbRed * 299 + q.rgbGreen * 587 + q.rgbBlue * 114 + 500) / 1000;
}
// Leaves out rgbReserved, since Raster::Color puts the alpha there and equal colours would
// otherwise differ.
bool SameRgb(const RGBQUAD& a, const RGBQUAD& b) {
    return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
}
} // namespace

// Copies the picture, its type and its JPEG quality, but not the error text. The unnamed flag has
// no effect.
CxImage::CxImage(const CxImage& src, bool copyPixels, bool, bool copyAlpha) {
    m_r = src.m_r;
    m_type = src.m_type;
    m_jpegQuality = src.m_jpegQuality;
    if (!copyPixels) {
        // Size, depth and palette stay; the pixels become index 0 or black.
        std::fill(m_r.pixels.begin(), m_r.pixels.end(), 0);
    }
    if (!copyAlpha) {
        m_r.alpha.clear();
    }
}

CxImage& CxImage::operator=(const CxImage& src) {
    // Crop and Expand assign *this to *dst, which may be the same object.
    if (this != &src) {
        m_r = src.m_r;
        m_type = src.m_type;
        m_jpegQuality = src.m_jpegQuality;
        m_error = src.m_error;
    }
    return *this;
}

// Replaces the picture with a zeroed one of the given size. On failure the old picture is gone as
// well and the object is empty.
bool CxImage::Create(DWORD width, DWORD height, DWORD bpp, DWORD type) {
    Raster r;
    // Limits the values before the casts, as a DWORD above the int range would turn negative:
    // 0xFFFFFFFF is passed on as 1073741824.
    if (!r.Allocate(static_cast<int>(std::min<DWORD>(width, 1u << 30)),
                    static_cast<int>(std::min<DWORD>(height, 1u << 30)), static_cast<int>(bpp))) {
        Destroy();
        m_error = "invalid picture size or depth";
        return false;
    }
    m_r = std::move(r);
    m_type = type;
    return true;
}

// The error text survives, so callers that want to report a failure may set it after this call.
// The JPEG quality is kept too.
void CxImage::Destroy() {
    m_r = Raster{};
    m_type = CXIMAGE_FORMAT_UNKNOWN;
}

// Writes the same value to each byte: an index in a palette picture, a grey in a 24-bit one. The
// alpha plane is not touched.
void CxImage::Clear(BYTE value) {
    std::fill(m_r.pixels.begin(), m_r.pixels.end(), value);
}

void CxImage::Fill(RGBQUAD c) {
    if (m_r.Indexed()) {
        // A palette picture cannot hold an arbitrary colour, so SetPixelColor picks the nearest
        // entry for each pixel.
        for (long y = 0; y < m_r.height; ++y) {
            for (long x = 0; x < m_r.width; ++x) {
                SetPixelColor(x, y, c);
            }
        }
        return;
    }
    for (size_t i = 0; i + 2 < m_r.pixels.size(); i += 3) {
        m_r.pixels[i] = c.rgbBlue;
        m_r.pixels[i + 1] = c.rgbGreen;
        m_r.pixels[i + 2] = c.rgbRed;
    }
}

// Last gate for a decoded picture. Other methods index the alpha plane by pixel number without
// testing its length, so a plane of the wrong size is refused here and the object is left empty.
bool CxImage::Adopt(Raster&& r, DWORD type) {
    if (!r.Valid() || (!r.alpha.empty() && r.alpha.size() != static_cast<size_t>(r.width) * r.height)) {
        Destroy();
        m_error = "the decoder gave an inconsistent picture";
        return false;
    }
    m_r = std::move(r);
    m_type = type;
    return true;
}

// Guesses the format from the first bytes. The order matters: distinct signatures are tested
// first, and the loose header checks for PCX and Targa come last, where they cannot claim a file
// that has a real signature.
DWORD CxImage::DetectType(const BYTE* d, size_t n) {
    // The length is passed separately because several signatures contain zero bytes, and it is
    // compared with n before anything is read.
    auto starts = [&](const char* magic, size_t len) { return n >= len && std::memcmp(d, magic, len) == 0; };
    if (starts("BM", 2)) {
        return CXIMAGE_FORMAT_BMP;
    }
    if (starts("GIF87a", 6) || starts("GIF89a", 6)) {
        return CXIMAGE_FORMAT_GIF;
    }
    if (starts("\xFF\xD8\xFF", 3)) {
        return CXIMAGE_FORMAT_JPG;
    }
    if (starts("\x89PNG\r\n\x1A\n", 8)) {
        return CXIMAGE_FORMAT_PNG;
    }
    if (starts("II*\0", 4) || starts("MM\0*", 4)) {
        return CXIMAGE_FORMAT_TIF;
    }
    if (starts("\0\0\0\x0CjP  ", 8) || starts("\xFF\x4F\xFF\x51", 4)) {
        return CXIMAGE_FORMAT_JP2;
    }
    if (starts("\x8AMNG\r\n\x1A\n", 8)) {
        return CXIMAGE_FORMAT_MNG;
    }
    if (starts("\xD7\xCD\xC6\x9A", 4) || starts("\x01\0\x09\0", 4) || starts("\x02\0\x09\0", 4)) {
        return CXIMAGE_FORMAT_WMF;
    }
    // Enhanced metafiles share the WMF type; Decode tells the two apart with the same test at
    // offset 40, for which 44 bytes are needed.
    if (n >= 44 && starts("\x01\0\0\0", 4) && std::memcmp(d + 40, " EMF", 4) == 0) {
        return CXIMAGE_FORMAT_WMF;
    }
    // The leading bytes are weak evidence, so the two count bytes must not both be zero.
    if (starts("\0\0\x01\0", 4) && n >= 22 && d[4] + d[5] > 0) {
        return CXIMAGE_FORMAT_ICO;
    }
    if (n >= 128 && d[0] == 0x0A && d[1] <= 5 && d[2] <= 1) {
        return CXIMAGE_FORMAT_PCX;
    }
    // Targa has no signature: a plausible header.
    if (n >= 18 && d[1] <= 1 &&
        (d[2] == 1 || d[2] == 2 || d[2] == 3 || d[2] == 9 || d[2] == 10 || d[2] == 11) &&
        (d[16] == 8 || d[16] == 15 || d[16] == 16 || d[16] == 24 || d[16] == 32) && (d[12] | d[13]) &&
        (d[14] | d[15])) {
        return CXIMAGE_FORMAT_TGA;
    }
    return CXIMAGE_FORMAT_UNKNOWN;
}

namespace {
// Running totals of calls to Decode and Encode, failed ones included; atomic so that calls on
// several threads are not lost.
std::atomic<long> g_cxImageDecodes{0};
std::atomic<long> g_cxImageEncodes{0};
} // namespace

long CxImage::DecodeCount() {
    return g_cxImageDecodes.load();
}
long CxImage::EncodeCount() {
    return g_cxImageEncodes.load();
}

// Loads a picture from memory. The old picture and error are dropped first, so a failed load
// leaves an empty object with the reason in m_error.
bool CxImage::Decode(const BYTE* data, size_t size, DWORD type) {
    ++g_cxImageDecodes;
    Destroy();
    m_error.clear();
    if (!data || size == 0) {
        m_error = "empty file";
        return false;
    }
    auto decode = [&](DWORD t, Raster& r, std::string& err) -> bool {
        using namespace kv::image;
        switch (t) {
        case CXIMAGE_FORMAT_BMP:
            return DecodeBmp(data, size, r, err);
        case CXIMAGE_FORMAT_GIF:
            return DecodeGif(data, size, r, err);
        case CXIMAGE_FORMAT_JPG:
            return DecodeJpeg(data, size, r, err);
        case CXIMAGE_FORMAT_PNG:
            return DecodePng(data, size, r, err);
        case CXIMAGE_FORMAT_ICO:
            return DecodeIco(data, size, r, err);
        case CXIMAGE_FORMAT_TIF:
            return DecodeTiff(data, size, r, err);
        case CXIMAGE_FORMAT_TGA:
            return DecodeTga(data, size, r, err);
        case CXIMAGE_FORMAT_PCX:
            return DecodePcx(data, size, r, err);
        case CXIMAGE_FORMAT_JP2:
            return DecodeJp2(data, size, r, err);
        case CXIMAGE_FORMAT_MNG:
            return DecodeMng(data, size, r, err);
        case CXIMAGE_FORMAT_WMF:
            // The length is tested again because a caller can ask for this type with data of any
            // size.
            if (size >= 44 && std::memcmp(data + 40, " EMF", 4) == 0) {
                return DecodeEmf(data, size, r, err);
            }
            return DecodeWmf(data, size, r, err);
        default:
            err = "unknown picture format";
            return false;
        }
    };
    // A picture too large for the memory left fails its load instead of ending the program.
    auto run = [&](DWORD t, Raster& r, std::string& err) -> bool {
        try {
            return decode(t, r, err);
        } catch (const std::bad_alloc&) {
            // Frees whatever the decoder had built. A vector asked for more than its maximum
            // throws length_error rather than bad_alloc, so both are treated as lack of memory.
            r = Raster{};
            err = "not enough memory for the picture";
        } catch (const std::length_error&) {
            r = Raster{};
            err = "not enough memory for the picture";
        }
        return false;
    };
    DWORD detected = DetectType(data, size);
    std::string err;
    Raster r;
    // The requested type is tried if the signature agrees or nothing was recognised. Asked for PNG
    // with data that starts like a JPEG, this block is skipped and the detected JPEG decoder runs
    // below.
    if (type != CXIMAGE_FORMAT_UNKNOWN && (detected == type || detected == CXIMAGE_FORMAT_UNKNOWN)) {
        if (run(type, r, err)) {
            return Adopt(std::move(r), type);
        }
        m_error = err;
        // With no signature found there is no second format to try, so the error of the requested
        // decoder stands.
        if (detected == CXIMAGE_FORMAT_UNKNOWN) {
            return false;
        }
    }
    if (detected == CXIMAGE_FORMAT_UNKNOWN) {
        m_error = "unknown picture format";
        return false;
    }
    Raster r2;
    if (run(detected, r2, err)) {
        return Adopt(std::move(r2), detected);
    }
    m_error = err;
    return false;
}

bool CxImage::Load(const CString& file, DWORD type) {
    std::vector<unsigned char> bytes;
    if (!kv::gfx::ReadWholeFile(file, bytes, size_t(512) << 20)) {
        // Emptied here as well, so an unreadable file has the same effect on the object as a
        // damaged one.
        Destroy();
        m_error = "cannot read the file";
        return false;
    }
    return Decode(bytes.data(), bytes.size(), type);
}

// Writes the picture in the given format into out, replacing its content. The picture itself does
// not change; only the counter and the error text do.
bool CxImage::Encode(std::vector<BYTE>& out, DWORD type) const {
    ++g_cxImageEncodes;
    out.clear();
    std::string err;
    // Encode is const for callers, yet has to record why it failed.
    auto& self = const_cast<CxImage&>(*this);
    if (!IsValid()) {
        self.m_error = "empty picture";
        return false;
    }
    bool ok = false;
    // BMP, TIFF, TGA and JPEG-2000 have no transparent colour but an alpha channel: the key goes
    // into one.
    auto keyed = [this] {
        // The key is applied to a copy, so the picture keeps its key and gains no alpha plane.
        kv::image::Raster r = m_r;
        kv::image::KeyToAlpha(r);
        return r;
    };
    // With an alpha plane present KeyToAlpha would do nothing, so the copy is made only when there
    // is a key and no plane.
    const bool hasKey = m_r.alpha.empty() && m_r.transIndex >= 0;
    switch (type) {
    case CXIMAGE_FORMAT_BMP:
        ok = kv::image::EncodeBmp(hasKey ? keyed() : m_r, out, err);
        break;
    case CXIMAGE_FORMAT_GIF:
        ok = kv::image::EncodeGif(m_r, out, err);
        break;
    case CXIMAGE_FORMAT_JPG:
        ok = kv::image::EncodeJpeg(m_r, m_jpegQuality, out, err);
        break;
    case CXIMAGE_FORMAT_PNG:
        // PNG gets the raster unchanged, as EncodePng writes a key itself as a tRNS chunk.
        ok = kv::image::EncodePng(m_r, out, err);
        break;
    case CXIMAGE_FORMAT_TIF:
        ok = kv::image::EncodeTiff(hasKey ? keyed() : m_r, out, err);
        break;
    case CXIMAGE_FORMAT_TGA:
        ok = kv::image::EncodeTga(hasKey ? keyed() : m_r, out, err);
        break;
    case CXIMAGE_FORMAT_JP2:
        ok = kv::image::EncodeJp2(hasKey ? keyed() : m_r, out, err);
        break;
    default:
        err = "this format cannot be written";
        break;
    }
    // Stored on success too; err starts empty, so a message from an earlier call is wiped unless
    // the encoder set one.
    self.m_error = err;
    return ok;
}

bool CxImage::Save(const CString& file, DWORD type) const {
    std::vector<BYTE> out;
    // Encoding finishes in memory before the file is touched, so a picture that cannot be encoded
    // leaves an existing file alone.
    if (!Encode(out, type)) {
        return false;
    }
    if (!kv::gfx::WriteWholeFile(file, out.data(), out.size())) {
        const_cast<CxImage*>(this)->m_error = "cannot write the file";
        return false;
    }
    return true;
}

// Points outside the picture give a colour of zeros. rgbReserved holds the alpha on request and 0
// otherwise.
RGBQUAD CxImage::GetPixelColor(long x, long y, bool getAlpha) const {
    if (!IsValid() || !IsInside(x, y)) {
        return {};
    }
    RGBQUAD q = m_r.Color(static_cast<int>(x), static_cast<int>(y));
    if (!getAlpha) {
        q.rgbReserved = 0;
    }
    return q;
}

// Sets one pixel and ignores points outside, which lets DrawLine run past the edges.
void CxImage::SetPixelColor(long x, long y, RGBQUAD c, bool setAlpha) {
    if (!IsValid() || !IsInside(x, y)) {
        return;
    }
    size_t i = static_cast<size_t>(y) * m_r.width + x;
    if (m_r.Indexed()) {
        // The nearest palette entry.
        int best = 0, bestD = 1 << 30;
        // Smallest sum of squared channel differences; on a tie the earlier entry stays. Grey 100
        // against black and white gives 30000 and 72075, so black is chosen. The largest possible
        // sum, 195075, is far below the starting value.
        for (size_t k = 0; k < m_r.palette.size(); ++k) {
            const RGBQUAD& p = m_r.palette[k];
            int d = (p.rgbRed - c.rgbRed) * (p.rgbRed - c.rgbRed) +
                    (p.rgbGreen - c.rgbGreen) * (p.rgbGreen - c.rgbGreen) +
                    (p.rgbBlue - c.rgbBlue) * (p.rgbBlue - c.rgbBlue);
            if (d < bestD) {
                bestD = d;
                best = static_cast<int>(k);
            }
        }
        m_r.pixels[i] = static_cast<BYTE>(best);
    } else {
        m_r.pixels[i * 3] = c.rgbBlue;
        m_r.pixels[i * 3 + 1] = c.rgbGreen;
        m_r.pixels[i * 3 + 2] = c.rgbRed;
    }
    if (setAlpha) {
        // A new plane starts at 255, so the other pixels remain opaque.
        AlphaCreate();
        m_r.alpha[i] = c.rgbReserved;
    }
}

void CxImage::SetPixelColor(long x, long y, COLORREF c) {
    SetPixelColor(x, y, ToQuad(c));
}

// Also returns 0 for a point outside and for a 24-bit picture, which a caller cannot tell from a
// real index 0.
BYTE CxImage::GetPixelIndex(long x, long y) const {
    if (!IsValid() || !IsInside(x, y) || !m_r.Indexed()) {
        return 0;
    }
    return m_r.pixels[static_cast<size_t>(y) * m_r.width + x];
}

void CxImage::SetPixelIndex(long x, long y, BYTE index) {
    // An index without a palette entry is ignored rather than stored.
    if (IsValid() && IsInside(x, y) && m_r.Indexed() && index < m_r.palette.size()) {
        m_r.pixels[static_cast<size_t>(y) * m_r.width + x] = index;
    }
}

RGBQUAD CxImage::GetPaletteColor(BYTE index) const {
    return index < m_r.palette.size() ? m_r.palette[index] : RGBQUAD{};
}

// Recolours at once the pixels that use this entry, since they hold only its index.
bool CxImage::SetPaletteColor(BYTE index, RGBQUAD c) {
    if (index >= m_r.palette.size()) {
        return false;
    }
    m_r.palette[index] = c;
    return true;
}

// In a palette picture with a key this is the colour of the transparent entry. Otherwise it is
// transColor, which may be a background colour with no key set, as DecodePng stores one there.
RGBQUAD CxImage::GetTransColor() const {
    if (m_r.Indexed() && m_r.transIndex >= 0 && m_r.transIndex < static_cast<long>(m_r.palette.size())) {
        return m_r.palette[static_cast<size_t>(m_r.transIndex)];
    }
    return m_r.transColor;
}

// True for alpha 0 or for a pixel matching the key; an alpha of 1 does not count. There is no
// bounds check, so the caller must keep x and y inside.
bool CxImage::Transparent(long x, long y) const {
    size_t i = static_cast<size_t>(y) * m_r.width + x;
    if (!m_r.alpha.empty() && m_r.alpha[i] == 0) {
        return true;
    }
    if (m_r.transIndex < 0) {
        return false;
    }
    if (m_r.Indexed()) {
        return m_r.pixels[i] == m_r.transIndex;
    }
    return SameRgb(m_r.Color(static_cast<int>(x), static_cast<int>(y)), m_r.transColor);
}

// Makes sure there is an alpha plane. An existing one is kept with its values, so repeated calls
// are harmless.
bool CxImage::AlphaCreate() {
    if (!IsValid()) {
        return false;
    }
    if (m_r.alpha.empty()) {
        m_r.alpha.assign(static_cast<size_t>(m_r.width) * m_r.height, 255);
    }
    return true;
}

// Gives 0 outside the picture but 255 inside one that has no alpha plane.
BYTE CxImage::AlphaGet(long x, long y) const {
    if (!IsValid() || !IsInside(x, y)) {
        return 0;
    }
    return m_r.alpha.empty() ? 255 : m_r.alpha[static_cast<size_t>(y) * m_r.width + x];
}

void CxImage::AlphaSet(long x, long y, BYTE a) {
    if (IsValid() && IsInside(x, y) && AlphaCreate()) {
        m_r.alpha[static_cast<size_t>(y) * m_r.width + x] = a;
    }
}

// Takes the alpha from a picture of the same size with a grey palette; on any mismatch nothing
// changes.
bool CxImage::AlphaSet(const CxImage& mask) {
    if (!IsValid() || !mask.IsValid() || mask.m_r.width != m_r.width || mask.m_r.height != m_r.height ||
        !mask.IsGrayScale()) {
        return false;
    }
    AlphaCreate();
    for (int y = 0; y < m_r.height; ++y) {
        for (int x = 0; x < m_r.width; ++x) {
            // The grey is looked up through the mask's palette, so the shade counts and not the
            // index. Red serves for all three channels because IsGrayScale found them equal.
            m_r.alpha[static_cast<size_t>(y) * m_r.width + x] = mask.m_r.Color(x, y).rgbRed;
        }
    }
    return true;
}

// Flattens the picture onto transColor and drops the alpha plane.
void CxImage::AlphaStrip() {
    if (!IsValid() || m_r.alpha.empty()) {
        return;
    }
    // Blending yields colours the palette may not have. This also has to come before transColor is
    // read, because To24 puts the colour of a transparent entry there.
    kv::image::To24(m_r);
    RGBQUAD bg = m_r.transColor;
    for (size_t i = 0; i < m_r.alpha.size(); ++i) {
        int a = m_r.alpha[i];
        std::uint8_t* p = &m_r.pixels[i * 3];
        // Weighted mean, with 127 added for rounding: 200 at alpha 128 over 0 gives (25600 + 127)
        // / 255 = 100.
        p[0] = static_cast<std::uint8_t>((p[0] * a + bg.rgbBlue * (255 - a) + 127) / 255);
        p[1] = static_cast<std::uint8_t>((p[1] * a + bg.rgbGreen * (255 - a) + 127) / 255);
        p[2] = static_cast<std::uint8_t>((p[2] * a + bg.rgbRed * (255 - a) + 127) / 255);
    }
    m_r.alpha.clear();
}

// Cuts out a rectangle whose right and bottom edges are not included, into dst or in place.
bool CxImage::Crop(long left, long top, long right, long bottom, CxImage* dst) {
    if (!IsValid()) {
        return false;
    }
    // Edges outside are pulled in: on a picture 100 wide, 90 to 150 gives the last 10 columns. If
    // nothing remains, the call fails and changes nothing.
    left = std::clamp<long>(left, 0, m_r.width);
    right = std::clamp<long>(right, 0, m_r.width);
    top = std::clamp<long>(top, 0, m_r.height);
    bottom = std::clamp<long>(bottom, 0, m_r.height);
    if (right <= left || bottom <= top) {
        return false;
    }
    // Copied whole to carry over depth, palette and key; the size and planes are then replaced.
    // Width and height must be set before Stride() is asked, as it depends on the raster's fields.
    Raster out = m_r;
    out.width = static_cast<int>(right - left);
    out.height = static_cast<int>(bottom - top);
    int bytes = m_r.Indexed() ? 1 : 3;
    out.pixels.assign(static_cast<size_t>(out.Stride()) * out.height, 0);
    if (!m_r.alpha.empty()) {
        out.alpha.assign(static_cast<size_t>(out.width) * out.height, 255);
    }
    for (int y = 0; y < out.height; ++y) {
        std::memcpy(
            &out.pixels[static_cast<size_t>(y) * out.Stride()],
            &m_r.pixels[static_cast<size_t>(y + top) * m_r.Stride() + static_cast<size_t>(left) * bytes],
            static_cast<size_t>(out.width) * bytes);
        if (!m_r.alpha.empty()) {
            std::memcpy(&out.alpha[static_cast<size_t>(y) * out.width],
                        &m_r.alpha[static_cast<size_t>(y + top) * m_r.width + left],
                        static_cast<size_t>(out.width));
        }
    }
    // The result is built in out first and moved at the end, because source and target can be the
    // same picture.
    CxImage& target = dst ? *dst : *this;
    if (dst) {
        *dst = *this;
    }
    target.m_r = std::move(out);
    return true;
}

// Adds borders of the given widths filled with canvas. The result has 24 bits even for a palette
// picture, because canvas need not be in the palette.
bool CxImage::Expand(long left, long top, long right, long bottom, RGBQUAD canvas, CxImage* dst) {
    if (!IsValid() || left < 0 || top < 0 || right < 0 || bottom < 0) {
        return false;
    }
    long nw = m_r.width + left + right, nh = m_r.height + top + bottom;
    // The enlarged size has to pass the same limit as a new picture, since the result of Allocate
    // below is not tested.
    if (!kv::image::SizeAllowed(nw, nh)) {
        return false;
    }
    // Converted in a copy, so that the original keeps its palette when the result goes to dst.
    CxImage src(*this);
    kv::image::To24(src.m_r);
    Raster out;
    out.Allocate(static_cast<int>(nw), static_cast<int>(nh), 24);
    out.transIndex = src.m_r.transIndex;
    out.transColor = src.m_r.transColor;
    for (size_t i = 0; i < out.pixels.size(); i += 3) {
        out.pixels[i] = canvas.rgbBlue;
        out.pixels[i + 1] = canvas.rgbGreen;
        out.pixels[i + 2] = canvas.rgbRed;
    }
    if (!src.m_r.alpha.empty()) {
        // The border is opaque; only the area under the old picture gets its alpha back below.
        out.alpha.assign(static_cast<size_t>(nw) * nh, 255);
    }
    for (int y = 0; y < src.m_r.height; ++y) {
        std::memcpy(&out.pixels[static_cast<size_t>(y + top) * out.Stride() + static_cast<size_t>(left) * 3],
                    &src.m_r.pixels[static_cast<size_t>(y) * src.m_r.Stride()],
                    static_cast<size_t>(src.m_r.width) * 3);
        if (!src.m_r.alpha.empty()) {
            std::memcpy(&out.alpha[static_cast<size_t>(y + top) * nw + left],
                        &src.m_r.alpha[static_cast<size_t>(y) * src.m_r.width],
                        static_cast<size_t>(src.m_r.width));
        }
    }
    CxImage& target = dst ? *dst : *this;
    if (dst) {
        *dst = *this;
    }
    target.m_r = std::move(out);
    return true;
}

// Grows to a total size with the picture held in the top left corner. It refuses to shrink, as the
// border widths would be negative.
bool CxImage::Expand(long newx, long newy, RGBQUAD canvas, CxImage* dst) {
    if (!IsValid() || newx < m_r.width || newy < m_r.height) {
        return false;
    }
    return Expand(0, 0, newx - m_r.width, newy - m_r.height, canvas, dst);
}

// Fits the picture into newx by newy, centred on canvas. A larger picture is scaled down with its
// proportions kept; a smaller one is not enlarged.
bool CxImage::Thumbnail(long newx, long newy, RGBQUAD canvas, CxImage* dst) {
    if (!IsValid() || !kv::image::SizeAllowed(newx, newy)) {
        return false;
    }
    CxImage pic(*this);
    long w = m_r.width, h = m_r.height;
    if (w > newx || h > newy) {
        // The tighter side decides: 400 by 200 into 100 by 100 gives k = 0.25 and 100 by 50. The
        // lower limit of 1 keeps a very thin picture from vanishing: 1000 by 1 becomes 100 by 1.
        double k = std::min(static_cast<double>(newx) / w, static_cast<double>(newy) / h);
        long fw = std::max(1L, static_cast<long>(w * k)), fh = std::max(1L, static_cast<long>(h * k));
        if (!pic.Resample2(fw, fh, IM_BICUBIC, OM_REPEAT)) {
            return false;
        }
    }
    kv::image::To24(pic.m_r);
    // Half of the free space goes left and above; the rest, with the odd pixel, goes right and
    // below. For 100 by 50 in 100 by 100, l is 0 and t is 25.
    long l = (newx - static_cast<long>(pic.m_r.width)) / 2,
         t = (newy - static_cast<long>(pic.m_r.height)) / 2;
    if (!pic.Expand(l, t, newx - pic.m_r.width - l, newy - pic.m_r.height - t, canvas)) {
        return false;
    }
    if (dst) {
        *dst = pic;
    } else {
        *this = pic;
    }
    return true;
}

// Turns the picture upside down in place by swapping row y with row height - 1 - y. The middle row
// of an odd height stays, and alpha rows move with their pixels.
bool CxImage::Flip() {
    if (!IsValid()) {
        return false;
    }
    int s = m_r.Stride();
    for (int y = 0; y < m_r.height / 2; ++y) {
        std::swap_ranges(m_r.pixels.begin() + static_cast<ptrdiff_t>(y) * s,
                         m_r.pixels.begin() + static_cast<ptrdiff_t>(y + 1) * s,
                         m_r.pixels.begin() + static_cast<ptrdiff_t>(m_r.height - 1 - y) * s);
        if (!m_r.alpha.empty()) {
            std::swap_ranges(m_r.alpha.begin() + static_cast<ptrdiff_t>(y) * m_r.width,
                             m_r.alpha.begin() + static_cast<ptrdiff_t>(y + 1) * m_r.width,
                             m_r.alpha.begin() + static_cast<ptrdiff_t>(m_r.height - 1 - y) * m_r.width);
        }
    }
    return true;
}

// Swaps left and right in place. Three-byte pixels are exchanged byte for byte at the same
// position within the pixel, so blue, green and red keep their order.
bool CxImage::Mirror() {
    if (!IsValid()) {
        return false;
    }
    int bytes = m_r.Indexed() ? 1 : 3;
    for (int y = 0; y < m_r.height; ++y) {
        for (int x = 0; x < m_r.width / 2; ++x) {
            int xr = m_r.width - 1 - x;
            for (int b = 0; b < bytes; ++b) {
                std::swap(m_r.pixels[static_cast<size_t>(y) * m_r.Stride() + x * bytes + b],
                          m_r.pixels[static_cast<size_t>(y) * m_r.Stride() + xr * bytes + b]);
            }
            if (!m_r.alpha.empty()) {
                std::swap(m_r.alpha[static_cast<size_t>(y) * m_r.width + x],
                          m_r.alpha[static_cast<size_t>(y) * m_r.width + xr]);
            }
        }
    }
    return true;
}

// Raises the depth without changing what is seen. The current depth succeeds as a no-op; a lower
// one, or one Raster does not have, fails.
bool CxImage::IncreaseBpp(DWORD bpp) {
    if (!IsValid() || bpp < static_cast<DWORD>(m_r.bpp)) {
        return false;
    }
    if (bpp == static_cast<DWORD>(m_r.bpp)) {
        return true;
    }
    if (bpp == 24) {
        kv::image::To24(m_r);
        return true;
    }
    if (bpp == 4 || bpp == 8) {
        // More palette entries; the pixels keep their indexes.
        m_r.bpp = static_cast<int>(bpp);
        // From 1 to 4 bits the two existing entries stay in front and 14 black ones follow.
        m_r.palette.resize(static_cast<size_t>(1) << bpp, RGBQUAD{});
        return true;
    }
    return false;
}

// Rebuilds the picture with a palette of at most 2^bpp colours. Asking for the depth it already
// has is allowed and makes a new palette.
bool CxImage::DecreaseBpp(DWORD bpp, bool errorDiffusion) {
    if (!IsValid() || (bpp != 1 && bpp != 4 && bpp != 8) || bpp > static_cast<DWORD>(m_r.bpp)) {
        return false;
    }
    size_t maxColors = static_cast<size_t>(1) << bpp;
    CxImage src(*this);
    kv::image::To24(src.m_r);
    const Raster& s = src.m_r;
    bool keyed = s.transIndex >= 0;
    // The picture's own colours when they fit (one entry kept for transparency), else a palette made
    // for the picture by median cut.
    std::map<std::uint32_t, BYTE> index;
    std::vector<RGBQUAD> palette;
    // A key takes entry 0, so at 4 bits 15 entries remain for the other colours.
    size_t room = keyed ? maxColors - 1 : maxColors;
    bool exact = true;
    // Collects the distinct colours and gives up at the first one that does not fit. The break
    // leaves the inner loop, and the test of exact ends the outer one.
    for (int y = 0; y < s.height && exact; ++y) {
        for (int x = 0; x < s.width; ++x) {
            RGBQUAD q = s.Color(x, y);
            if (keyed && SameRgb(q, s.transColor)) {
                continue;
            }
            std::uint32_t key = (q.rgbRed << 16) | (q.rgbGreen << 8) | q.rgbBlue;
            if (index.count(key)) {
                continue;
            }
            if (palette.size() >= room) {
                exact = false;
                break;
            }
            // Shifted by one when entry 0 is the key, so the first other colour gets index 1.
            index[key] = static_cast<BYTE>(palette.size() + (keyed ? 1 : 0));
            palette.push_back({q.rgbBlue, q.rgbGreen, q.rgbRed, 0});
        }
    }
    Raster out;
    out.Allocate(s.width, s.height, static_cast<int>(bpp));
    // Allocate filled in a grey ramp, which has to go before the real entries are added in index
    // order.
    out.palette.clear();
    if (keyed) {
        out.palette.push_back(s.transColor);
        out.transIndex = 0;
    }
    out.transColor = s.transColor;
    if (exact) {
        out.palette.insert(out.palette.end(), palette.begin(), palette.end());
    }
    std::vector<bool> skip;
    if (!exact && keyed) {
        // Marks the pixels of the key colour for both calls below; it stays empty when there is no
        // key.
        skip.resize(static_cast<size_t>(s.width) * s.height);
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                skip[static_cast<size_t>(y) * s.width + x] = SameRgb(s.Color(x, y), s.transColor);
            }
        }
    }
    if (!exact) {
        std::vector<RGBQUAD> adaptive = kv::image::MedianCutPalette(s, room, skip);
        out.palette.insert(out.palette.end(), adaptive.begin(), adaptive.end());
    }
    if (exact) {
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                RGBQUAD q = s.Color(x, y);
                bool clear = keyed && SameRgb(q, s.transColor);
                // The lookup finds an entry for each pixel, as the counting pass saw these same
                // colours and did not stop early.
                out.pixels[static_cast<size_t>(y) * s.width + x] =
                    clear ? 0 : index[(q.rgbRed << 16) | (q.rgbGreen << 8) | q.rgbBlue];
            }
        }
    } else {
        // Transparent pixels stay on index 0 (the pixels start at 0).
        kv::image::MapToPalette(s, out.palette, keyed ? 1 : 0, errorDiffusion, skip, out.pixels);
    }
    // Fills the unused entries with black, so the palette has the full length for its depth.
    out.palette.resize(maxColors, RGBQUAD{});
    out.alpha = s.alpha;
    m_r = std::move(out);
    return true;
}

// Converts to 8-bit grey. Allocate's palette has grey i at entry i, so the brightness can be
// stored directly as the index.
bool CxImage::GrayScale() {
    if (!IsValid()) {
        return false;
    }
    Raster out;
    out.Allocate(m_r.width, m_r.height, 8);
    for (int y = 0; y < m_r.height; ++y) {
        for (int x = 0; x < m_r.width; ++x) {
            out.pixels[static_cast<size_t>(y) * m_r.width + x] =
                static_cast<std::uint8_t>(Luma(m_r.Color(x, y)));
        }
    }
    out.alpha = m_r.alpha;
    // Read before m_r is replaced. The key follows its pixels to their grey: a pure red key
    // becomes index 76.
    if (m_r.transIndex >= 0) {
        RGBQUAD key = GetTransColor();
        out.transIndex = Luma(key);
        out.transColor = out.palette[static_cast<size_t>(out.transIndex)];
    }
    m_r = std::move(out);
    return true;
}

// True for a palette made only of greys, in whatever order. A 24-bit picture is refused even if
// its pixels are all grey.
bool CxImage::IsGrayScale() const {
    if (!IsValid() || !m_r.Indexed()) {
        return false;
    }
    for (const RGBQUAD& q : m_r.palette) {
        if (q.rgbRed != q.rgbGreen || q.rgbGreen != q.rgbBlue) {
            return false;
        }
    }
    return true;
}

void CxImage::DrawLine(long x0, long y0, long x1, long y1, RGBQUAD color, bool setAlpha) {
    if (!IsValid()) {
        return;
    }
    // dy is kept negative, so err holds the balance of both directions in one number. The end
    // points may lie outside the picture, as SetPixelColor skips such points.
    long dx = std::labs(x1 - x0), dy = -std::labs(y1 - y0);
    long sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    long err = dx + dy;
    // Bresenham, both end points included; stops once the line has left the picture for good.
    for (long guard = 0; guard <= dx - dy + 1; ++guard) {
        SetPixelColor(x0, y0, color, setAlpha);
        if (x0 == x1 && y0 == y1) {
            break;
        }
        // Both tests use the same e2, which allows a diagonal step. From (0,0) to (2,1), err
        // starts at 1: e2 = 2 moves x and y to (1,1), then e2 = 4 moves only x to (2,1).
        long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Paints the area connected to (x, y) through its four sides, blending by opacity. The unnamed
// flag has no effect.
bool CxImage::FloodFill(long x, long y, RGBQUAD color, BYTE tolerance, BYTE opacity, bool) {
    if (!IsValid() || !IsInside(x, y)) {
        return false;
    }
    if (m_r.Indexed()) {
        kv::image::To24(m_r);
    }
    int w = m_r.width, h = m_r.height;
    // Pixels are compared with this starting colour and not with their neighbours, so the fill
    // does not creep along a gradient. With 100 and tolerance 10 a channel may be 90 to 110.
    RGBQUAD seed = m_r.Color(static_cast<int>(x), static_cast<int>(y));
    auto near = [&](int px, int py) {
        RGBQUAD q = m_r.Color(px, py);
        return std::abs(q.rgbRed - seed.rgbRed) <= tolerance &&
               std::abs(q.rgbGreen - seed.rgbGreen) <= tolerance &&
               std::abs(q.rgbBlue - seed.rgbBlue) <= tolerance;
    };
    // The area is marked first and painted afterwards, so painted pixels cannot influence the
    // comparison.
    std::vector<std::uint8_t> done(static_cast<size_t>(w) * h, 0);
    std::deque<std::pair<int, int>> todo{{static_cast<int>(x), static_cast<int>(y)}};
    while (!todo.empty()) {
        auto [px, py] = todo.front();
        todo.pop_front();
        // Neighbours are queued unchecked and sorted out here. One pixel may be queued from
        // several sides; done makes sure it is expanded once, which also ends the loop.
        if (px < 0 || py < 0 || px >= w || py >= h) {
            continue;
        }
        size_t i = static_cast<size_t>(py) * w + px;
        if (done[i] || !near(px, py)) {
            continue;
        }
        done[i] = 1;
        todo.push_back({px + 1, py});
        todo.push_back({px - 1, py});
        todo.push_back({px, py + 1});
        todo.push_back({px, py - 1});
    }
    for (size_t i = 0; i < done.size(); ++i) {
        if (!done[i]) {
            continue;
        }
        std::uint8_t* p = &m_r.pixels[i * 3];
        // At opacity 128, 255 over 0 gives (32640 + 127) / 255 = 128.
        p[0] = static_cast<std::uint8_t>((color.rgbBlue * opacity + p[0] * (255 - opacity) + 127) / 255);
        p[1] = static_cast<std::uint8_t>((color.rgbGreen * opacity + p[1] * (255 - opacity) + 127) / 255);
        p[2] = static_cast<std::uint8_t>((color.rgbRed * opacity + p[2] * (255 - opacity) + 127) / 255);
        if (!m_r.alpha.empty()) {
            // Painting may make a pixel more opaque but not less.
            m_r.alpha[i] = std::max(m_r.alpha[i], opacity);
        }
    }
    return true;
}

// Draws src onto this picture by copying or alpha blending; another op changes nothing. The
// offsets are added to this picture's coordinates to find the source pixel, so a positive xOffset
// skips the first columns of src.
void CxImage::Mix(const CxImage& src, ImageOpType op, long xOffset, long yOffset, bool mixAlpha) {
    if (!IsValid() || !src.IsValid() || (op != OpSrcCopy && op != OpSrcBlend)) {
        return;
    }
    if (m_r.Indexed()) {
        kv::image::To24(m_r);
    }
    if (mixAlpha) {
        AlphaCreate();
    }
    int w = m_r.width, h = m_r.height;
    for (int yb = 0; yb < h; ++yb) { // rows counted from the bottom
        // With yOffset 0 the bottom rows coincide: for heights 10 and 4, yb 0 pairs row 9 here
        // with row 3 of src, and from yb 4 on there is no source row.
        long syb = yb + yOffset;
        if (syb < 0 || syb >= src.m_r.height) {
            continue;
        }
        int y = h - 1 - yb; // top-down row of this picture
        int sy = src.m_r.height - 1 - static_cast<int>(syb);
        for (int x = 0; x < w; ++x) {
            long sx = x + xOffset;
            if (sx < 0 || sx >= src.m_r.width) {
                continue;
            }
            // Leaves the target as it is. The range tests above must come first, as Transparent
            // does not check its arguments.
            if (src.Transparent(sx, sy)) {
                continue;
            }
            RGBQUAD s = src.m_r.Color(static_cast<int>(sx), sy);
            size_t i = static_cast<size_t>(y) * w + x;
            std::uint8_t* d = &m_r.pixels[i * 3];
            // With 255 the formulas below reduce to the source value, so copying and blending
            // share them.
            int a = op == OpSrcBlend ? s.rgbReserved : 255;
            d[0] = static_cast<std::uint8_t>((s.rgbBlue * a + d[0] * (255 - a) + 127) / 255);
            d[1] = static_cast<std::uint8_t>((s.rgbGreen * a + d[1] * (255 - a) + 127) / 255);
            d[2] = static_cast<std::uint8_t>((s.rgbRed * a + d[2] * (255 - a) + 127) / 255);
            if (mixAlpha) {
                m_r.alpha[i] = static_cast<std::uint8_t>(std::max<int>(m_r.alpha[i], a));
            }
        }
    }
}

// Builds a bitmap from the picture, or returns null when there is none. The parameter is not used.
HBITMAP CxImage::MakeBitmap(const void*) const {
    if (!IsValid()) {
        return nullptr;
    }
    if (!m_r.Indexed() && m_r.alpha.empty() && m_r.transIndex < 0) {
        // Opaque colour pixels, the usual picture: straight into the bitmap.
        return kv::gfx::CreateOpaqueBitmapFromBgr(m_r.width, m_r.height, m_r.pixels.data());
    }
    kv::gfx::BitmapPixels px;
    px.width = m_r.width;
    px.height = m_r.height;
    px.hasAlpha = IsTransparent();
    px.bgra.resize(static_cast<size_t>(px.width) * px.height * 4);
    for (int y = 0; y < m_r.height; ++y) {
        for (int x = 0; x < m_r.width; ++x) {
            RGBQUAD q = m_r.Color(x, y);
            std::uint8_t* d = &px.bgra[(static_cast<size_t>(y) * px.width + x) * 4];
            d[0] = q.rgbBlue;
            d[1] = q.rgbGreen;
            d[2] = q.rgbRed;
            // A bitmap has no key colour, so pixels matching the key get alpha 0 here.
            d[3] = Transparent(x, y) ? 0 : q.rgbReserved;
        }
    }
    return kv::gfx::CreateBitmapFromPixels(px);
}

// Takes over a bitmap's pixels as a 24-bit picture; if they cannot be read or the size is refused,
// the object is left empty.
bool CxImage::CreateFromHBITMAP(HBITMAP bitmap) {
    kv::gfx::BitmapPixels px;
    if (!kv::gfx::ReadBitmapPixels(bitmap, px) || !kv::image::SizeAllowed(px.width, px.height)) {
        Destroy();
        m_error = "not a bitmap";
        return false;
    }
    Raster r;
    r.Allocate(px.width, px.height, 24);
    bool anyAlpha = false;
    for (size_t i = 0; i < static_cast<size_t>(px.width) * px.height; ++i) {
        r.pixels[i * 3] = px.bgra[i * 4];
        r.pixels[i * 3 + 1] = px.bgra[i * 4 + 1];
        r.pixels[i * 3 + 2] = px.bgra[i * 4 + 2];
        // An alpha plane is made only if at least one pixel is not fully opaque, so an opaque
        // bitmap keeps MakeBitmap's direct path.
        anyAlpha = anyAlpha || (px.hasAlpha && px.bgra[i * 4 + 3] != 255);
    }
    if (anyAlpha) {
        r.alpha.resize(static_cast<size_t>(px.width) * px.height);
        for (size_t i = 0; i < r.alpha.size(); ++i) {
            r.alpha[i] = px.bgra[i * 4 + 3];
        }
    }
    return Adopt(std::move(r), CXIMAGE_FORMAT_BMP);
}
