#include "GfxTestSupport.h"

#include <gtest/gtest.h>

using kvtest::Canvas;

namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A 2 x 2 checkerboard: black at (0, 0) and (1, 1).
void Checker(Canvas& c) {
    c.dc.SetPixel(0, 0, kBlack);
    c.dc.SetPixel(1, 0, kWhite);
    c.dc.SetPixel(0, 1, kWhite);
    c.dc.SetPixel(1, 1, kBlack);
}
} // namespace

TEST(Blit, StretchBltOfACheckerboard) {
    Canvas src(2, 2);
    Checker(src);
    Canvas dst(8, 8);
    dst.dc.SetStretchBltMode(COLORONCOLOR);
    ASSERT_TRUE(dst.dc.StretchBlt(0, 0, 8, 8, &src.dc, 0, 0, 2, 2, SRCCOPY));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            bool black = (x < 4) == (y < 4);
            EXPECT_EQ(dst.Px(x, y), black ? kBlack : kWhite) << x << "," << y;
        }
    }
    // Halftone smooths the cell borders but keeps the corners.
    Canvas soft(8, 8);
    soft.dc.SetStretchBltMode(HALFTONE);
    soft.dc.StretchBlt(0, 0, 8, 8, &src.dc, 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(soft.Px(0, 0), kBlack);
    COLORREF mid = soft.Px(3, 0);
    EXPECT_GT(GetRValue(mid), 0);
    EXPECT_LT(GetRValue(mid), 255);
    // A negative width mirrors.
    Canvas mir(2, 2);
    mir.dc.StretchBlt(1, 0, -2, 2, &src.dc, 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(mir.Px(0, 0), kWhite);
    EXPECT_EQ(mir.Px(1, 0), kBlack);
}

TEST(Blit, StretchBltKeepsToItsRectangleOriginAndClip) {
    constexpr COLORREF kGrey = RGB(90, 90, 90);
    // From the source's second and third pixels (white, black) into 6 x 2 at (1, 1) with the origin
    // moved by (2, 3): device (3, 4) .. (9, 6), clipped at device x 7 (white up to 6, black from 6).
    Canvas src(4, 1);
    src.dc.SetPixel(0, 0, RGB(255, 0, 0));
    src.dc.SetPixel(1, 0, kWhite);
    src.dc.SetPixel(2, 0, kBlack);
    src.dc.SetPixel(3, 0, RGB(0, 0, 255));
    for (const int mode : {COLORONCOLOR, HALFTONE}) {
        Canvas dst(12, 10);
        dst.dc.FillSolidRect(0, 0, 12, 10, kGrey);
        dst.dc.SetViewportOrg(2, 3);
        dst.dc.IntersectClipRect(-2, -3, 5, 7);
        dst.dc.SetStretchBltMode(mode);
        ASSERT_TRUE(dst.dc.StretchBlt(1, 1, 6, 2, &src.dc, 1, 0, 2, 1, SRCCOPY));
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 12; ++x) {
                const COLORREF got = dst.Px(x, y);
                if (x < 3 || x >= 7 || y < 4 || y >= 6) {
                    EXPECT_EQ(got, kGrey) << mode << ": " << x << "," << y;
                } else if (mode == COLORONCOLOR) {
                    EXPECT_EQ(got, x < 6 ? kWhite : kBlack) << x << "," << y;
                } else {
                    EXPECT_NE(got, kGrey) << x << "," << y;
                }
            }
        }
    }
    // Within one bitmap, overlapping: the source is read as it was before the copy.
    Canvas one(4, 1);
    one.dc.SetPixel(0, 0, kBlack);
    one.dc.SetPixel(1, 0, kWhite);
    one.dc.SetStretchBltMode(COLORONCOLOR);
    ASSERT_TRUE(one.dc.StretchBlt(0, 0, 4, 1, &one.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(one.Px(0, 0), kBlack);
    EXPECT_EQ(one.Px(1, 0), kBlack);
    EXPECT_EQ(one.Px(2, 0), kWhite);
    EXPECT_EQ(one.Px(3, 0), kWhite);
}

TEST(Blit, RasterOperationsCombineSourceAndDestination) {
    struct Case {
        DWORD rop;
        COLORREF src, dst, expect;
    };
    const Case cases[] = {
        {SRCCOPY, RGB(1, 2, 3), RGB(200, 100, 50), RGB(1, 2, 3)},
        {SRCAND, RGB(0xF0, 0x0F, 0xFF), RGB(0x3C, 0x3C, 0x3C), RGB(0x30, 0x0C, 0x3C)},
        {SRCPAINT, RGB(0xF0, 0x0F, 0x00), RGB(0x0C, 0x30, 0x00), RGB(0xFC, 0x3F, 0x00)},
        {SRCINVERT, RGB(0xFF, 0x0F, 0x00), RGB(0x0F, 0x0F, 0x55), RGB(0xF0, 0x00, 0x55)},
        {MERGEPAINT, RGB(0xFF, 0x00, 0xF0), RGB(0x00, 0x00, 0x0F), RGB(0x00, 0xFF, 0x0F)},
        {NOTSRCCOPY, RGB(0, 255, 16), RGB(9, 9, 9), RGB(255, 0, 239)},
        {SRCERASE, RGB(0xFF, 0xFF, 0x00), RGB(0x0F, 0xF0, 0xFF), RGB(0xF0, 0x0F, 0x00)},
    };
    for (const Case& k : cases) {
        Canvas src(4, 4), dst(4, 4);
        src.dc.FillSolidRect(0, 0, 4, 4, k.src);
        dst.dc.FillSolidRect(0, 0, 4, 4, k.dst);
        ASSERT_TRUE(dst.dc.BitBlt(1, 1, 2, 2, &src.dc, 0, 0, k.rop));
        EXPECT_EQ(dst.Px(1, 1), k.expect) << std::hex << k.rop;
        EXPECT_EQ(dst.Px(0, 0), k.dst) << std::hex << k.rop;
    }
}

TEST(Blit, PatBltWithBrushesAndInversion) {
    Canvas c(8, 8);
    CBrush b(RGB(0x0F, 0xF0, 0x00));
    c.dc.SelectObject(&b);
    c.dc.FillSolidRect(0, 0, 8, 8, RGB(0xFF, 0xFF, 0x0F));
    c.dc.PatBlt(0, 0, 4, 4, PATINVERT);
    EXPECT_EQ(c.Px(1, 1), RGB(0xF0, 0x0F, 0x0F));
    c.dc.PatBlt(4, 4, 4, 4, DSTINVERT);
    EXPECT_EQ(c.Px(5, 5), RGB(0, 0, 0xF0));
    c.dc.PatBlt(4, 0, 4, 4, PATCOPY);
    EXPECT_EQ(c.Px(5, 1), RGB(0x0F, 0xF0, 0x00));
    c.dc.PatBlt(0, 4, 4, 4, BLACKNESS);
    EXPECT_EQ(c.Px(1, 5), RGB(0, 0, 0));
}

TEST(Blit, BadgeMaskedWithMergePaintThenAnd) {
    // A badge shows through a mask: white mask parts keep the picture, black parts take the badge.
    Canvas pic(4, 1), mask(4, 1), badge(4, 1);
    pic.dc.FillSolidRect(0, 0, 4, 1, RGB(100, 150, 200));
    mask.dc.SetPixel(0, 0, kBlack);
    mask.dc.SetPixel(1, 0, kBlack);
    badge.dc.SetPixel(0, 0, RGB(255, 0, 0));
    badge.dc.SetPixel(1, 0, RGB(0, 255, 0));
    pic.dc.BitBlt(0, 0, 4, 1, &mask.dc, 0, 0, MERGEPAINT);
    pic.dc.BitBlt(0, 0, 4, 1, &badge.dc, 0, 0, SRCAND);
    EXPECT_EQ(pic.Px(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(pic.Px(1, 0), RGB(0, 255, 0));
    EXPECT_EQ(pic.Px(2, 0), RGB(100, 150, 200));
}

TEST(Blit, TransparentBltLeavesOutTheKeyColour) {
    Canvas src(2, 1), dst(4, 2);
    src.dc.SetPixel(0, 0, RGB(255, 255, 255));
    src.dc.SetPixel(1, 0, RGB(9, 8, 7));
    dst.dc.FillSolidRect(0, 0, 4, 2, RGB(1, 1, 1));
    ASSERT_TRUE(dst.dc.TransparentBlt(0, 0, 4, 2, &src.dc, 0, 0, 2, 1, RGB(255, 255, 255)));
    EXPECT_EQ(dst.Px(0, 0), RGB(1, 1, 1));
    EXPECT_EQ(dst.Px(1, 1), RGB(1, 1, 1));
    EXPECT_EQ(dst.Px(2, 0), RGB(9, 8, 7));
    EXPECT_EQ(dst.Px(3, 1), RGB(9, 8, 7));
}

TEST(Blit, MonochromeSourcesTakeTextAndBackgroundColours) {
    const unsigned char bits[2] = {0x80, 0x00}; // first pixel white (set), second black
    CBitmap mono;
    ASSERT_TRUE(mono.CreateBitmap(2, 1, 1, 1, bits));
    CDC monoDc;
    monoDc.CreateCompatibleDC(nullptr);
    monoDc.SelectObject(&mono);
    Canvas dst(2, 1);
    dst.dc.SetTextColor(RGB(10, 20, 30));
    dst.dc.SetBkColor(RGB(200, 210, 220));
    dst.dc.BitBlt(0, 0, 2, 1, &monoDc, 0, 0, SRCCOPY);
    EXPECT_EQ(dst.Px(0, 0), RGB(200, 210, 220));
    EXPECT_EQ(dst.Px(1, 0), RGB(10, 20, 30));
}

TEST(Blit, AlphaBitmapsComposeOverTheDestination) {
    kv::gfx::BitmapPixels px;
    px.width = 2;
    px.height = 1;
    px.hasAlpha = true;
    px.bgra = {0, 0, 255, 255, /* opaque red */ 0, 0, 255, 0 /* transparent */};
    HBITMAP h = kv::gfx::CreateBitmapFromPixels(px);
    ASSERT_NE(h, nullptr);
    CBitmap bmp;
    bmp.Attach(kv::gdi::ToObj(h));
    CDC src;
    src.CreateCompatibleDC(nullptr);
    CBitmap* old = src.SelectObject(&bmp);
    Canvas dst(2, 1);
    dst.dc.FillSolidRect(0, 0, 2, 1, RGB(0, 0, 255));
    dst.dc.BitBlt(0, 0, 2, 1, &src, 0, 0, SRCCOPY);
    EXPECT_EQ(dst.Px(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(dst.Px(1, 0), RGB(0, 0, 255));
    src.SelectObject(old);
    kv::gfx::BitmapPixels back;
    ASSERT_TRUE(kv::gfx::ReadBitmapPixels(bmp, back));
    ASSERT_EQ(back.bgra.size(), 8u);
    EXPECT_TRUE(back.hasAlpha);
    EXPECT_EQ(std::vector<uint8_t>(back.bgra.begin(), back.bgra.begin() + 4),
              std::vector<uint8_t>({0, 0, 255, 255}));
    EXPECT_EQ(back.bgra[7], 0); // a transparent pixel keeps no colour
}
