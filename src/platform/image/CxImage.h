// CxImage: the image toolkit. A picture in memory (1, 4, 8 bits with a palette, or 24 bits), with an
// optional alpha channel and a transparent index or colour; loads and saves files by format code,
// resamples, crops, changes bit depth, mixes pictures and draws lines and text onto them.
//
// Coordinates are pixels with (0, 0) at the top left corner, except for Mix, whose offsets count rows
// from the bottom as the toolkit's callers give them.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/image/Raster.h"

#include <vector>

// Format codes.
constexpr DWORD CXIMAGE_FORMAT_UNKNOWN = 0;
constexpr DWORD CXIMAGE_FORMAT_BMP = 1;
constexpr DWORD CXIMAGE_FORMAT_GIF = 2;
constexpr DWORD CXIMAGE_FORMAT_JPG = 3;
constexpr DWORD CXIMAGE_FORMAT_PNG = 4;
constexpr DWORD CXIMAGE_FORMAT_ICO = 5;
constexpr DWORD CXIMAGE_FORMAT_TIF = 6;
constexpr DWORD CXIMAGE_FORMAT_TGA = 7;
constexpr DWORD CXIMAGE_FORMAT_PCX = 8;
constexpr DWORD CXIMAGE_FORMAT_WMF = 10; // Windows metafiles, WMF and EMF
constexpr DWORD CXIMAGE_FORMAT_JP2 = 11;
constexpr DWORD CXIMAGE_FORMAT_MNG = 12;

// Interpolation methods of Resample2 (and of Resample's mode).
constexpr int IM_NEAREST_NEIGHBOUR = 1;
constexpr int IM_BILINEAR = 2;
constexpr int IM_BICUBIC = 5;
constexpr int IM_LANCZOS = 6;
// Overflow method: positions outside the picture take the nearest edge pixel.
constexpr int OM_REPEAT = 5;

// Mix operations.
// OpSrcCopy (6): copies each source pixel into the picture, except where the source is transparent
//   (alpha 0, or its transparent colour or index).
// OpSrcBlend (9): as OpSrcCopy, and blends by the source's alpha: dst = src * a + dst * (1 - a).
enum ImageOpType { OpSrcCopy = 6, OpSrcBlend = 9 };

// Text drawn onto a picture (DrawStringEx): the font, colours and placement.
struct CXTEXTINFO {
    LOGFONT lfont{};      // face, height (negative: character height in pixels), weight, charset ...
    COLORREF fcolor = 0;  // text colour
    long align = DT_LEFT; // DT_LEFT, DT_CENTER or DT_RIGHT: x is the left end, the middle or the right end
    BYTE smooth = 1;      // anti-aliased
    BYTE opaque = 0;      // fill the text's cell with bcolor first
    COLORREF bcolor = RGB(255, 255, 255);
    CString text;
};

class CxImage {
public:
    CxImage() = default;
    CxImage(DWORD width, DWORD height, DWORD bpp, DWORD type = CXIMAGE_FORMAT_UNKNOWN) {
        Create(width, height, bpp, type);
    }
    CxImage(const CxImage& src, bool copyPixels = true, bool copySelection = true, bool copyAlpha = true);
    CxImage& operator=(const CxImage& src);
    // Loads a file (see Load).
    explicit CxImage(const CString& file, DWORD type = CXIMAGE_FORMAT_UNKNOWN) { Load(file, type); }

    // A black picture; bpp 1, 4, 8 (with a grey palette) or 24.
    bool Create(DWORD width, DWORD height, DWORD bpp, DWORD type = CXIMAGE_FORMAT_UNKNOWN);
    void Destroy();
    bool IsValid() const { return m_r.Valid(); }
    DWORD GetWidth() const { return static_cast<DWORD>(m_r.width); }
    DWORD GetHeight() const { return static_cast<DWORD>(m_r.height); }
    WORD GetBpp() const { return IsValid() ? static_cast<WORD>(m_r.bpp) : 0; }
    DWORD GetType() const { return m_type; }
    const char* GetLastError() const { return m_error.c_str(); }
    // Every byte of the pixels set to value (24 bits: each channel; indexed: the index).
    void Clear(BYTE value = 0);
    // Every pixel set to c, at once (a flood fill of a uniform picture walks every pixel).
    void Fill(RGBQUAD c);

    // Files. Format 0 detects it from the content. A picture whose content is of another format than
    // the one asked for is still loaded. A failed load (a damaged file, or one too large for the
    // memory left) leaves the picture empty and answers false.
    bool Load(const CString& file, DWORD type = CXIMAGE_FORMAT_UNKNOWN);
    bool Decode(const BYTE* data, size_t size, DWORD type = CXIMAGE_FORMAT_UNKNOWN);
    // Formats written: BMP, GIF, JPEG, PNG, TIFF, TGA, JPEG-2000.
    bool Save(const CString& file, DWORD type) const;
    bool Encode(std::vector<BYTE>& out, DWORD type) const;
    static DWORD DetectType(const BYTE* data, size_t size);
    // How many decodes and encodes this process has run (tests see what work a caller did).
    static long DecodeCount();
    static long EncodeCount();
    void SetJpegQuality(BYTE quality) { m_jpegQuality = quality < 1 ? 1 : quality > 100 ? 100 : quality; }
    BYTE GetJpegQuality() const { return m_jpegQuality; }

    // Pixels; reads outside the picture give black, writes outside are ignored.
    bool IsInside(long x, long y) const { return x >= 0 && y >= 0 && x < m_r.width && y < m_r.height; }
    RGBQUAD GetPixelColor(long x, long y, bool getAlpha = true) const;
    void SetPixelColor(long x, long y, RGBQUAD c, bool setAlpha = false);
    void SetPixelColor(long x, long y, COLORREF c);
    BYTE GetPixelIndex(long x, long y) const;
    void SetPixelIndex(long x, long y, BYTE index);
    DWORD GetNumColors() const { return m_r.Indexed() ? static_cast<DWORD>(m_r.palette.size()) : 0; }
    RGBQUAD GetPaletteColor(BYTE index) const;
    bool SetPaletteColor(BYTE index, RGBQUAD c);
    const std::vector<RGBQUAD>& GetPalette() const { return m_r.palette; }

    // Transparency. For indexed pictures the index names the transparent entry; for 24-bit pictures
    // an index >= 0 makes the transparent colour transparent.
    long GetTransIndex() const { return m_r.transIndex; }
    void SetTransIndex(long index) { m_r.transIndex = index; }
    // The palette colour of the transparent index (indexed pictures with one), else the transparent
    // colour, which also serves as the background colour of AlphaStrip.
    RGBQUAD GetTransColor() const;
    void SetTransColor(RGBQUAD c) { m_r.transColor = c; }
    bool IsTransparent() const { return m_r.transIndex >= 0 || !m_r.alpha.empty(); }

    // Alpha channel.
    bool AlphaIsValid() const { return !m_r.alpha.empty(); }
    bool AlphaCreate();
    void AlphaDelete() { m_r.alpha.clear(); }
    BYTE AlphaGet(long x, long y) const;
    void AlphaSet(long x, long y, BYTE a);
    // The alpha channel from a grey-scale picture of the same size (its grey level); false otherwise.
    bool AlphaSet(const CxImage& mask);
    // Mixes every pixel with the transparent (background) colour by its alpha and drops the channel.
    void AlphaStrip();

    // Geometry.
    // Keeps the rectangle [left, right) x [top, bottom); into dst when given.
    bool Crop(long left, long top, long right, long bottom, CxImage* dst = nullptr);
    bool Crop(const RECT& r, CxImage* dst = nullptr) { return Crop(r.left, r.top, r.right, r.bottom, dst); }
    // Adds borders of the canvas colour.
    bool Expand(long left, long top, long right, long bottom, RGBQUAD canvas, CxImage* dst = nullptr);
    // Enlarges the canvas to newx x newy, the picture at the top left.
    bool Expand(long newx, long newy, RGBQUAD canvas, CxImage* dst = nullptr);
    // A newx x newy picture of the canvas colour with this picture centred on it, reduced to fit
    // (keeping its proportions) and never enlarged.
    bool Thumbnail(long newx, long newy, RGBQUAD canvas, CxImage* dst = nullptr);
    // Resampling to newx x newy with an interpolation method (IM_*). Enlarging interpolates (Lanczos
    // with a window radius of 6); reducing averages the source area each new pixel covers unless
    // averaging is disabled; the same size leaves the picture unchanged. Indexed pictures become 24-bit.
    // With an alpha channel, colours are weighted by their alpha (transparent pixels lend no colour).
    bool Resample(long newx, long newy, int mode = IM_BILINEAR, CxImage* dst = nullptr);
    bool Resample2(long newx, long newy, int inMethod = IM_BICUBIC, int ofMethod = OM_REPEAT,
                   CxImage* dst = nullptr, bool disableAveraging = false);
    bool Flip();
    bool Mirror();

    // Colour depth.
    bool IncreaseBpp(DWORD bpp);
    // To 8 bits (or 4, 1) with a palette: the picture's own colours when few enough, else a palette
    // chosen for the picture (median cut), with Floyd-Steinberg error diffusion when asked.
    // Transparent pixels keep a transparent index.
    bool DecreaseBpp(DWORD bpp, bool errorDiffusion = false);
    bool GrayScale();
    bool IsGrayScale() const;

    // Drawing.
    void DrawLine(long x0, long y0, long x1, long y1, RGBQUAD color, bool setAlpha = false);
    void DrawLine(long x0, long y0, long x1, long y1, COLORREF color) {
        DrawLine(x0, y0, x1, y1, ToQuad(color));
    }
    // Fills the area of pixels within tolerance of the colour at (x, y) with color at opacity (255 opaque).
    bool FloodFill(long x, long y, RGBQUAD color, BYTE tolerance = 0, BYTE opacity = 255,
                   bool selectFilledArea = false);
    // Draws text with the reference point (x, y): y is the baseline; x is the left end, middle or right
    // end by info.align. Drawn through the drawing layer.
    bool DrawStringEx(long x, long y, const CXTEXTINFO& info);
    bool DrawString(long x, long y, const CString& text, RGBQUAD color, const CString& face, long height,
                    long weight = FW_NORMAL, BYTE italic = 0, BYTE underline = 0, bool setAlpha = false);
    static void InitTextInfo(CXTEXTINFO* info);
    // Mixes src into this picture: destination pixel (x, row from the bottom y) takes source pixel
    // (x + xOffset, y + yOffset) of src (also counted from its bottom row). mixAlpha also updates this
    // picture's alpha channel.
    void Mix(const CxImage& src, ImageOpType op, long xOffset = 0, long yOffset = 0, bool mixAlpha = false);

    // Device bitmaps.
    // A new bitmap the caller frees with DeleteObject; alpha and transparency become its alpha channel.
    HBITMAP MakeBitmap(const void* dc = nullptr) const;
    bool CreateFromHBITMAP(HBITMAP bitmap);

    static RGBQUAD ToQuad(COLORREF c, BYTE alpha = 0) {
        return RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), alpha};
    }
    static COLORREF ToColor(RGBQUAD q) { return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue); }

    // The raw pixels (the codecs' form).
    const kv::image::Raster& Raw() const { return m_r; }

private:
    bool Adopt(kv::image::Raster&& r, DWORD type);
    bool Transparent(long x, long y) const;
    kv::image::Raster m_r;
    DWORD m_type = CXIMAGE_FORMAT_UNKNOWN;
    BYTE m_jpegQuality = 90;
    std::string m_error;
};
