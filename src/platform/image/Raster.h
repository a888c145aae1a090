// The pixels a picture holds, as the codecs and the picture operations exchange them.
#pragma once

#include "platform/base/core/Types.h"

#include <cstdint>
#include <string>
#include <vector>

struct RGBQUAD {
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
    bool operator==(const RGBQUAD&) const = default;
};

namespace kv::image {

// Largest picture accepted (sides and pixel count), so that a damaged header cannot ask for gigabytes.
constexpr int kMaxSide = 32767;
constexpr long long kMaxPixels = 64LL * 1024 * 1024;
inline bool SizeAllowed(long long w, long long h) {
    return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

struct Raster {
    int width = 0;
    int height = 0;
    int bpp = 24;                     // 1, 4 or 8 (indexed, one byte a pixel) or 24 (B, G, R)
    std::vector<std::uint8_t> pixels; // rows top first, Stride() bytes each
    std::vector<RGBQUAD> palette;     // indexed pictures
    std::vector<std::uint8_t> alpha;  // empty, or one byte a pixel, rows top first
    long transIndex = -1;             // indexed: the transparent palette entry; 24-bit: >= 0 means transColor
    RGBQUAD transColor{};             // the transparent (background) colour

    bool Indexed() const { return bpp <= 8; }
    int Stride() const { return Indexed() ? width : width * 3; }
    bool Valid() const {
        return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(Stride()) * height;
    }
    // Allocates black pixels (index 0) and, for indexed pictures, a palette of 2^bpp entries.
    bool Allocate(int w, int h, int bitsPerPixel);
    RGBQUAD Color(int x, int y) const; // alpha in rgbReserved (255 without an alpha channel)
};

// The size a decoder would give a JPEG or PNG file, read from its header alone (a prefix of the
// file is enough); false for other formats and for headers that do not give an allowed size.
bool PeekPictureSize(const std::uint8_t* data, size_t size, int& width, int& height);
bool PeekJpegSize(const std::uint8_t* data, size_t size, int& width, int& height);

// Codecs. Decoders never trust the input: they check every size and offset and fail with a message.
bool DecodeBmp(const std::uint8_t* data, size_t size, Raster& out, std::string& error);
bool EncodeBmp(const Raster& in, std::vector<std::uint8_t>& out, std::string& error);
bool DecodePng(const std::uint8_t* data, size_t size, Raster& out, std::string& error);
bool EncodePng(const Raster& in, std::vector<std::uint8_t>& out, std::string& error);
bool DecodeJpeg(const std::uint8_t* data, size_t size, Raster& out, std::string& error);
bool EncodeJpeg(const Raster& in, int quality, std::vector<std::uint8_t>& out, std::string& error);
bool DecodeGif(const std::uint8_t* data, size_t size, Raster& out, std::string& error);
bool EncodeGif(const Raster& in, std::vector<std::uint8_t>& out, std::string& error);
bool DecodeTiff(const std::uint8_t* data, size_t size, Raster& out, std::string& error);
bool EncodeTiff(const Raster& in, std::vector<std::uint8_t>& out, std::string& error);
bool DecodeJp2(const std::uint8_t* data, size_t size, Raster& out, std::string& error);
bool EncodeJp2(const Raster& in, std::vector<std::uint8_t>& out, std::string& error);
bool DecodeIco(const std::uint8_t* data, size_t size, Raster& out, std::string& error);
bool DecodeTga(const std::uint8_t* data, size_t size, Raster& out, std::string& error);
bool EncodeTga(const Raster& in, std::vector<std::uint8_t>& out, std::string& error);
bool DecodePcx(const std::uint8_t* data, size_t size, Raster& out, std::string& error);
bool DecodeMng(const std::uint8_t* data, size_t size, Raster& out, std::string& error);
// Windows metafiles (WMF through libwmf, EMF through libemf2svg), rendered at their own size.
bool DecodeWmf(const std::uint8_t* data, size_t size, Raster& out, std::string& error);
bool DecodeEmf(const std::uint8_t* data, size_t size, Raster& out, std::string& error);
// A metafile render child that dies of anything but its own limits fails the load; with fatal set
// (the fuzz target does), it also ends this program, after the child's own report on stderr.
void SetMetafileChildFailuresFatal(bool fatal);

// Converts any raster to 24 bits (palette colours expanded; transparency and alpha kept).
void To24(Raster& r);
// Gives a raster with a transparent index or colour and no alpha channel one that is clear
// exactly where the key is (for the formats that have alpha but no key).
void KeyToAlpha(Raster& r);

} // namespace kv::image
