// Free functions of the drawing interface: object creation and deletion, regions, system colours and
// metrics, and the pixel access that the image toolkit and the window layer use.
#pragma once

#include "platform/gfx/GdiTypes.h"

#include <cstdint>
#include <functional>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

BOOL DeleteObject(HGDIOBJ h);
inline BOOL DeleteObject(HBITMAP h) {
    return DeleteObject(kv::gdi::ToObj(h));
}
inline BOOL DeleteObject(HPEN h) {
    return DeleteObject(kv::gdi::ToObj(h));
}
inline BOOL DeleteObject(HBRUSH h) {
    return DeleteObject(kv::gdi::ToObj(h));
}
inline BOOL DeleteObject(HFONT h) {
    return DeleteObject(kv::gdi::ToObj(h));
}
inline BOOL DeleteObject(HRGN h) {
    return DeleteObject(kv::gdi::ToObj(h));
}
HGDIOBJ GetStockObject(int index);
DWORD GetObjectType(HGDIOBJ h);
// Fills a LOGPEN, LOGBRUSH, LOGFONT or BITMAP record; returns the bytes written (the record size when
// buffer is null), 0 for an invalid handle.
int GetObject(HGDIOBJ h, int size, void* buffer);

HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* lp);
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb);
HFONT CreateFontIndirect(const LOGFONT* lf);
// Monochrome (bpp 1, bits word-aligned rows, set bits white) or 32-bit (BGRA rows) bitmaps;
// bits may be null (black).
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* r);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgnIndirect(const RECT* r);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int w, int h);
HRGN CreatePolygonRgn(const POINT* pts, int count, int fillMode);
int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode);
BOOL SetRectRgn(HRGN h, int left, int top, int right, int bottom);
int OffsetRgn(HRGN h, int dx, int dy);
int GetRgnBox(HRGN h, RECT* box);
BOOL PtInRegion(HRGN h, int x, int y);
BOOL RectInRegion(HRGN h, const RECT* r);
BOOL EqualRgn(HRGN a, HRGN b);

// System colours (COLOR_*) and metrics (SM_*): a fixed table (SysColors.h) the window layer may refine.
DWORD GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);
int GetSystemMetrics(int index);

namespace kv::gfx {
// Pixels of a bitmap as straight (not premultiplied) BGRA rows, top row first, 4 bytes a pixel.
struct BitmapPixels {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::vector<std::uint8_t> bgra;
};
// A new 32-bit bitmap (with an alpha channel when pixels.hasAlpha); null for an empty picture.
HBITMAP CreateBitmapFromPixels(const BitmapPixels& pixels);
// A new opaque 32-bit bitmap from rows of 3 bytes a pixel (blue, green, red), top row first and
// width * 3 bytes each; null for an empty picture.
HBITMAP CreateOpaqueBitmapFromBgr(int width, int height, const std::uint8_t* bgr);
BOOL ReadBitmapPixels(HBITMAP h, BitmapPixels& out);
// The bitmap's cairo image surface (borrowed; valid while the handle lives), or null.
cairo_surface_t* BitmapSurface(HBITMAP h);

// Bitmap resources of the program (CBitmap::LoadBitmap): the application registers the loader.
using BitmapResourceLoader = std::function<HBITMAP(UINT id)>;
void SetBitmapResourceLoader(BitmapResourceLoader loader);
HBITMAP LoadBitmapResource(UINT id);

// Number of live handles (for leak checks in tests).
size_t LiveObjectCount();
} // namespace kv::gfx
