// A white memory bitmap to draw on, with pixel probes.
#pragma once

#include "platform/gfx/CDC.h"
#include "platform/gfx/GdiObjects.h"

#include <cairo.h>

#include <string>

namespace kvtest {
// Pairs a memory DC with a bitmap filled white, so whatever a test draws through dc lands in
// pixels it can read back. Px decodes one pixel straight from the bitmap's memory, and Ink scans
// with Px for everything that is no longer white. A test must therefore draw in some other colour
// for Ink to notice it.
class Canvas {
public:
    Canvas(int w, int h) : width(w), height(h) {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, w, h);
        // The previous bitmap is kept so the destructor can select it back. Members are destroyed
        // in reverse order, so bitmap goes before dc and must not still be selected then.
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
        dc.SetBkColor(RGB(255, 255, 255));
    }
    ~Canvas() { dc.SelectObject(old); }
    // The bitmap's pixel, whatever the DC's clip region.
    COLORREF Px(int x, int y) const {
        cairo_surface_t* s = kv::gfx::BitmapSurface(bitmap);
        cairo_surface_flush(s);
        // The stride counts bytes, so it is applied before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                      y * cairo_image_surface_get_stride(s));
        uint32_t p = row[x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    // Bounding box of the pixels that are not white; empty when there are none.
    CRect Ink() const {
        // Starts inside out so the first inked pixel sets all four sides: one pixel at (3, 4)
        // gives (3, 4, 4, 5), with right and bottom exclusive.
        CRect box(width, height, 0, 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (Px(x, y) != RGB(255, 255, 255)) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
            }
        }
        return box.IsRectEmpty() ? CRect() : box;
    }
    bool SavePng(const std::string& path) const {
        return cairo_surface_write_to_png(kv::gfx::BitmapSurface(bitmap), path.c_str()) ==
               CAIRO_STATUS_SUCCESS;
    }
    int width, height;
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};
} // namespace kvtest
