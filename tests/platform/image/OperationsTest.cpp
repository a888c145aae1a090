/*
 * Checks the operations that change a CxImage in memory: resampling, cropping, mixing, alpha,
 * colour depth, drawing and conversion to and from bitmaps. Typically Solid makes a uniform 24-bit
 * picture, some pixels are changed, an operation runs, and Px reads the result as a COLORREF to
 * compare with RGB. Many expected values are exact, so a change in rounding or centring shows up
 * as a wrong pixel. Pixel coordinates start at the top left, whereas the vertical offset of Mix
 * counts from the bottom.
 */
#include "platform/gfx/CDC.h"
#include "platform/image/CxImage.h"

#include <gtest/gtest.h>

namespace {
// Both sides must be positive: they are cast to DWORD, so a width of -1 would ask for 4294967295
// columns.
CxImage Solid(int w, int h, COLORREF c) {
    CxImage img(static_cast<DWORD>(w), static_cast<DWORD>(h), 24);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            img.SetPixelColor(x, y, c);
        }
    }
    return img;
}
// Gives the pixel as a COLORREF, since an RGBQUAD can neither be compared with RGB nor passed to
// GetRValue.
COLORREF Px(const CxImage& img, int x, int y) {
    return CxImage::ToColor(img.GetPixelColor(x, y));
}
} // namespace

TEST(Resample, SizesFollowTheRequest) {
    struct Case {
        // The source is w x h and the requested size nw x nh.
        int w, h, nw, nh, method;
    };
    const Case cases[] = {
        // A 100 x 20 line picture scaled by 1.1294118 (truncated): 112 x 22.
        {100, 20, static_cast<int>(100 * 1.1294118), static_cast<int>(20 * 1.1294118), IM_LANCZOS},
        {600, 100, 300, 50, IM_BICUBIC},
        {400, 300, 200, 150, IM_LANCZOS},
        {30, 30, 40, 40, IM_BILINEAR},
        {5, 5, 200, 145, IM_NEAREST_NEIGHBOUR},
        {1, 1, 7, 3, IM_LANCZOS},
    };
    for (const Case& c : cases) {
        CxImage img = Solid(c.w, c.h, RGB(10, 200, 30));
        ASSERT_TRUE(img.Resample2(c.nw, c.nh, c.method, OM_REPEAT));
        EXPECT_EQ(img.GetWidth(), static_cast<DWORD>(c.nw));
        EXPECT_EQ(img.GetHeight(), static_cast<DWORD>(c.nh));
        // A uniform picture stays uniform with every filter.
        EXPECT_EQ(Px(img, c.nw / 2, c.nh / 2), RGB(10, 200, 30));
        // At the last pixel a wide filter reaches past the edge; weights that did not add up to
        // one there would change the colour.
        EXPECT_EQ(Px(img, c.nw - 1, c.nh - 1), RGB(10, 200, 30));
    }
    CxImage img = Solid(4, 4, 0);
    // A zero side is refused, and so is 100000 x 100000, whose 10000000000 pixels do not fit in 32
    // bits. The refusal must leave the old picture in place, as the width of 4 shows.
    EXPECT_FALSE(img.Resample2(0, 5));
    EXPECT_FALSE(img.Resample2(100000, 100000));
    EXPECT_EQ(img.GetWidth(), 4u);
}

TEST(Resample, LanczosEnlargementOfAStepEdgeStaysInRangeAndSymmetric) {
    CxImage img(8, 1, 24);
    for (int x = 0; x < 8; ++x) {
        img.SetPixelColor(x, 0, x < 4 ? RGB(0, 0, 0) : RGB(255, 255, 255));
    }
    ASSERT_TRUE(img.Resample2(40, 1, IM_LANCZOS, OM_REPEAT));
    // Enlarged five times, the edge lies between pixels 19 and 20. Pixels x and 39 - x are equally
    // far from it on opposite sides, so their values must add up to 255.
    for (int x = 0; x < 40; ++x) {
        int v = GetRValue(Px(img, x, 0));
        int mirrored = GetRValue(Px(img, 39 - x, 0));
        EXPECT_EQ(v + mirrored, 255) << x;
    }
    // The sums above would also hold with black and white exchanged, so the two ends are checked
    // for the right side and for staying close to the pure colours.
    EXPECT_LE(GetRValue(Px(img, 0, 0)), 8);
    EXPECT_GE(GetRValue(Px(img, 39, 0)), 247);
    // Results are deterministic.
    CxImage a(8, 1, 24), b(8, 1, 24);
    for (int x = 0; x < 8; ++x) {
        a.SetPixelColor(x, 0, RGB(x * 30, 0, 0));
        b.SetPixelColor(x, 0, RGB(x * 30, 0, 0));
    }
    a.Resample2(37, 5, IM_LANCZOS);
    b.Resample2(37, 5, IM_LANCZOS);
    // Compares the whole pixel store instead of samples, so one differing byte is enough to fail.
    EXPECT_EQ(a.Raw().pixels, b.Raw().pixels);
}

TEST(Resample, AreaReductionAveragesEachBlockExactly) {
    CxImage img(4, 2, 24);
    // The averages come out whole, so no rounding rule matters: red (0 + 100 + 200 + 100) / 4 =
    // 100, green (0 + 10 + 30 + 0) / 4 = 10, blue (0 + 1 + 3 + 0) / 4 = 1.
    const COLORREF block[4] = {RGB(0, 0, 0), RGB(100, 10, 1), RGB(200, 30, 3), RGB(100, 0, 0)};
    img.SetPixelColor(0, 0, block[0]);
    img.SetPixelColor(1, 0, block[1]);
    img.SetPixelColor(0, 1, block[2]);
    img.SetPixelColor(1, 1, block[3]);
    for (int y = 0; y < 2; ++y) {
        for (int x = 2; x < 4; ++x) {
            img.SetPixelColor(x, y, RGB(40, 80, 120));
        }
    }
    CxImage small;
    // Lanczos is asked for, yet halving both sides must give plain 2 x 2 averages; a wider filter
    // would draw in colour from the neighbouring block.
    ASSERT_TRUE(img.Resample2(2, 1, IM_LANCZOS, OM_REPEAT, &small));
    EXPECT_EQ(img.GetWidth(), 4u); // the source is unchanged when a destination is given
    EXPECT_EQ(Px(small, 0, 0), RGB(100, 10, 1));
    EXPECT_EQ(Px(small, 1, 0), RGB(40, 80, 120));
    // The same size leaves the pixels alone.
    CxImage same(img);
    ASSERT_TRUE(same.Resample2(4, 2, IM_BICUBIC));
    EXPECT_EQ(same.Raw().pixels, img.Raw().pixels);
    // Nearest neighbour copies pixels.
    CxImage big;
    img.Resample(8, 4, IM_NEAREST_NEIGHBOUR, &big);
    // At twice the size, pixel (3, 1) comes from (3 / 2, 1 / 2) = (1, 0), and (0, 3) comes from
    // (0, 1).
    EXPECT_EQ(Px(big, 3, 1), block[1]);
    EXPECT_EQ(Px(big, 0, 3), block[2]);
}

TEST(Geometry, CropExpandAndThumbnail) {
    CxImage img = Solid(250, 90, RGB(1, 2, 3));
    img.SetPixelColor(10, 20, RGB(255, 0, 0));
    ASSERT_TRUE(img.Crop(0, 0, 249, 69)); // right and bottom are left out
    EXPECT_EQ(img.GetWidth(), 249u);
    EXPECT_EQ(img.GetHeight(), 69u);
    EXPECT_EQ(Px(img, 10, 20), RGB(255, 0, 0));
    CxImage part;
    // The box gives 12 - 10 = 2 columns, and the source pixel (10, 20) lands at (0, 0).
    ASSERT_TRUE(img.Crop(10, 20, 12, 23, &part));
    EXPECT_EQ(part.GetWidth(), 2u);
    EXPECT_EQ(Px(part, 0, 0), RGB(255, 0, 0));
    // Left equals right, so the box holds no column and is refused.
    EXPECT_FALSE(img.Crop(50, 50, 50, 60));

    CxImage tile = Solid(100, 30, RGB(0, 0, 200));
    // The old picture keeps its place at the top left and only the added area takes the fill
    // colour: (50, 10) lies within the old 100 x 30, (200, 80) outside it.
    ASSERT_TRUE(tile.Expand(250, 90, CxImage::ToQuad(RGB(255, 255, 255))));
    EXPECT_EQ(tile.GetWidth(), 250u);
    EXPECT_EQ(Px(tile, 50, 10), RGB(0, 0, 200));
    EXPECT_EQ(Px(tile, 200, 80), RGB(255, 255, 255));

    // A 2000 x 1000 picture fits a 126 x 63 thumbnail exactly.
    CxImage wide = Solid(2000, 1000, RGB(250, 250, 0));
    CxImage thumb;
    // Both shapes are 2 to 1, so no strip of the black background remains and even the corner
    // shows the picture.
    ASSERT_TRUE(wide.Thumbnail(126, 63, CxImage::ToQuad(0), &thumb));
    EXPECT_EQ(thumb.GetWidth(), 126u);
    EXPECT_EQ(thumb.GetHeight(), 63u);
    EXPECT_EQ(Px(thumb, 0, 0), RGB(250, 250, 0));
    // A card: a 400 x 200 picture on a black 100 x 100 square, reduced to 100 x 50 and centred.
    CxImage card = Solid(400, 200, RGB(0, 200, 0));
    ASSERT_TRUE(card.Thumbnail(100, 100, CxImage::ToQuad(RGB(0, 0, 0))));
    // The smaller of 100 / 400 and 100 / 200 sets the scale. The 50 spare rows split into 25 above
    // and 25 below, so the picture takes rows 25 to 74, and rows 24 and 75 are background.
    EXPECT_EQ(Px(card, 50, 10), RGB(0, 0, 0));
    EXPECT_EQ(Px(card, 50, 50), RGB(0, 200, 0));
    EXPECT_EQ(Px(card, 50, 24), RGB(0, 0, 0));
    EXPECT_EQ(Px(card, 50, 25), RGB(0, 200, 0));
    EXPECT_EQ(Px(card, 50, 75), RGB(0, 0, 0));
    // A small picture is never enlarged.
    CxImage dot = Solid(10, 10, RGB(9, 9, 9));
    ASSERT_TRUE(dot.Thumbnail(100, 100, CxImage::ToQuad(RGB(0, 0, 0))));
    // The margin is (100 - 10) / 2 = 45, so the dot takes columns and rows 45 to 54.
    EXPECT_EQ(Px(dot, 45, 45), RGB(9, 9, 9));
    EXPECT_EQ(Px(dot, 44, 45), RGB(0, 0, 0));
    EXPECT_EQ(Px(dot, 55, 45), RGB(0, 0, 0));
}

TEST(Mix, ThreeStatePictureLayout) {
    // State pictures of 40 x 20, 50 x 10 and 30 x 30 give a 50 x 90 picture; each lies centred in its
    // 50 x 30 cell, the extra pixel of an odd margin at the top.
    CxImage a = Solid(40, 20, RGB(255, 0, 0)), b = Solid(50, 10, RGB(0, 255, 0)),
            c = Solid(30, 30, RGB(0, 0, 255));
    const long Wd = 50, Ht = 30;
    RGBQUAD key = CxImage::ToQuad(RGB(255, 0, 255));
    CxImage n(Wd, 3 * Ht, 24);
    // The fill spreads from one corner and has to cover the whole picture, so it comes before the
    // state pictures, which would break up the area. The margins keep this key colour.
    n.FloodFill(0, 0, key, 0, 255);
    n.SetTransColor(key);
    n.SetTransIndex(0);
    // Mix takes the offset from destination to source, so a shift to the right is negative: a
    // gives -(50 - 40) / 2 = -5, which puts its first column in column 5. The cast to long keeps
    // the subtraction signed.
    auto off = [&](const CxImage& s) { return -(Wd - static_cast<long>(s.GetWidth())) / 2; };
    // The margin under a picture in its cell: 5 for a, 10 for b and 0 for c.
    auto bottom = [&](const CxImage& s) { return (Ht - static_cast<long>(s.GetHeight())) / 2; };
    // Each cell further up adds Ht to the distance from the bottom. So c gets 0, b gets -(10 + 30)
    // = -40 and a gets -5 - 60 = -65, which puts the last row of a at 89 - 65 = 24.
    n.Mix(c, OpSrcCopy, off(c), -bottom(c));
    n.Mix(b, OpSrcCopy, off(b), -(bottom(b) + Ht));
    n.Mix(a, OpSrcCopy, off(a), -bottom(a) - 2 * Ht);
    // The 40 x 20 picture: 5 pixels in from the left, 5 below the top of the top cell.
    EXPECT_EQ(Px(n, 5, 5), RGB(255, 0, 0));
    EXPECT_EQ(Px(n, 4, 5), RGB(255, 0, 255));
    EXPECT_EQ(Px(n, 5, 4), RGB(255, 0, 255));
    EXPECT_EQ(Px(n, 44, 24), RGB(255, 0, 0));
    EXPECT_EQ(Px(n, 45, 24), RGB(255, 0, 255));
    EXPECT_EQ(Px(n, 5, 25), RGB(255, 0, 255));
    // The 50 x 10 picture: rows 40 to 49 of the middle cell.
    EXPECT_EQ(Px(n, 0, 40), RGB(0, 255, 0));
    EXPECT_EQ(Px(n, 0, 39), RGB(255, 0, 255));
    EXPECT_EQ(Px(n, 0, 49), RGB(0, 255, 0));
    // The 30 x 30 picture fills the bottom cell's middle columns.
    EXPECT_EQ(Px(n, 10, 60), RGB(0, 0, 255));
    EXPECT_EQ(Px(n, 39, 89), RGB(0, 0, 255));
    EXPECT_EQ(Px(n, 9, 70), RGB(255, 0, 255));
}

TEST(Mix, TransparentSourcePixelsAreSkippedAndBlendFollowsAlpha) {
    CxImage dst = Solid(3, 1, RGB(0, 0, 0));
    CxImage src = Solid(3, 1, RGB(200, 100, 50));
    src.SetTransIndex(0);
    src.SetTransColor(CxImage::ToQuad(RGB(200, 100, 50)));
    // Pixels 0 and 2 still match the transparent colour and are skipped; this one no longer does
    // and is copied.
    src.SetPixelColor(1, 0, RGB(10, 20, 30));
    dst.Mix(src, OpSrcCopy);
    EXPECT_EQ(Px(dst, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(Px(dst, 1, 0), RGB(10, 20, 30));

    CxImage under = Solid(3, 1, RGB(0, 0, 0));
    CxImage over = Solid(3, 1, RGB(255, 255, 255));
    // The alpha layer has to exist before AlphaSet can give its pixels values.
    over.AlphaCreate();
    over.AlphaSet(0, 0, 0);
    over.AlphaSet(1, 0, 128);
    over.AlphaSet(2, 0, 255);
    CxImage copy(under);
    copy.Mix(over, OpSrcCopy);
    EXPECT_EQ(Px(copy, 0, 0), RGB(0, 0, 0)); // alpha 0 is transparent
    // A plain copy knows only transparent or not: alpha 128 takes the source colour in full, where
    // the blend below mixes it.
    EXPECT_EQ(Px(copy, 1, 0), RGB(255, 255, 255));
    under.Mix(over, OpSrcBlend);
    EXPECT_EQ(Px(under, 0, 0), RGB(0, 0, 0));
    // White at alpha 128 over black gives 255 * 128 / 255 = 128.
    EXPECT_EQ(Px(under, 1, 0), RGB(128, 128, 128));
    EXPECT_EQ(Px(under, 2, 0), RGB(255, 255, 255));
    // Other operation codes change nothing.
    CxImage keep = Solid(1, 1, RGB(1, 1, 1));
    keep.Mix(over, static_cast<ImageOpType>(3));
    EXPECT_EQ(Px(keep, 0, 0), RGB(1, 1, 1));
}

TEST(Alpha, StripMixesWithTheBackgroundAndMasksComeFromGrey) {
    CxImage img = Solid(2, 1, RGB(200, 0, 0));
    img.AlphaCreate();
    img.AlphaSet(0, 0, 0);
    img.AlphaSet(1, 0, 51);
    // AlphaStrip mixes with the transparent colour as its background, so the colour must be set
    // before the call.
    img.SetTransColor(CxImage::ToQuad(RGB(0, 0, 100)));
    img.AlphaStrip();
    EXPECT_FALSE(img.AlphaIsValid());
    EXPECT_EQ(Px(img, 0, 0), RGB(0, 0, 100));
    // Alpha 51 is a fifth of 255: red becomes 200 / 5 = 40, and four fifths of the background's
    // blue give 80.
    EXPECT_EQ(Px(img, 1, 0), RGB(40, 0, 80));

    CxImage photo = Solid(2, 2, RGB(1, 2, 3));
    CxImage mask = Solid(2, 2, RGB(255, 255, 255));
    mask.SetPixelColor(0, 0, RGB(0, 0, 0));
    // Holding only black and white is not enough; the mask must first be converted by GrayScale.
    // Its grey values then become the alpha, black 0 and white 255.
    EXPECT_FALSE(photo.AlphaSet(mask)); // not grey yet
    ASSERT_TRUE(mask.GrayScale());
    EXPECT_TRUE(mask.IsGrayScale());
    ASSERT_TRUE(photo.AlphaSet(mask));
    EXPECT_EQ(photo.AlphaGet(0, 0), 0);
    EXPECT_EQ(photo.AlphaGet(1, 1), 255);
    CxImage other = Solid(3, 3, RGB(0, 0, 0));
    other.GrayScale();
    EXPECT_FALSE(photo.AlphaSet(other)); // a mask of another size changes nothing
    EXPECT_EQ(photo.AlphaGet(0, 0), 0);
}

TEST(Depth, GreyScaleAndPalettes) {
    CxImage img = Solid(4, 1, RGB(255, 0, 0));
    img.SetPixelColor(1, 0, RGB(0, 255, 0));
    img.SetPixelColor(2, 0, RGB(0, 0, 255));
    EXPECT_FALSE(img.IsGrayScale());
    // A copy is converted, because img is still needed in colour for DecreaseBpp below.
    CxImage grey(img);
    ASSERT_TRUE(grey.GrayScale());
    EXPECT_EQ(grey.GetBpp(), 8);
    // The grey is weighted by channel and rounded: 0.299 * 255 = 76.2 gives 76 for red, and 0.587
    // * 255 = 149.7 gives 150 for green.
    EXPECT_EQ(Px(grey, 0, 0), RGB(76, 76, 76));
    EXPECT_EQ(Px(grey, 1, 0), RGB(150, 150, 150));
    // Three colours fit easily into 256 palette entries, so going to 8 bits and back to 24 must
    // lose nothing.
    ASSERT_TRUE(img.DecreaseBpp(8));
    EXPECT_EQ(img.GetBpp(), 8);
    EXPECT_EQ(Px(img, 1, 0), RGB(0, 255, 0)); // few colours are kept exactly
    ASSERT_TRUE(img.IncreaseBpp(24));
    EXPECT_EQ(img.GetBpp(), 24);
    EXPECT_EQ(Px(img, 2, 0), RGB(0, 0, 255));
    // A transparent colour becomes the transparent index of the palette picture.
    CxImage keyed = Solid(2, 1, RGB(255, 255, 255));
    keyed.SetPixelColor(1, 0, RGB(3, 4, 5));
    keyed.SetTransIndex(0);
    keyed.SetTransColor(CxImage::ToQuad(RGB(255, 255, 255)));
    ASSERT_TRUE(keyed.DecreaseBpp(8));
    // Compared with GetTransIndex and not with 0, as the place of white in the new palette is up
    // to DecreaseBpp.
    EXPECT_EQ(keyed.GetPixelIndex(0, 0), keyed.GetTransIndex());
    EXPECT_EQ(CxImage::ToColor(keyed.GetTransColor()), RGB(255, 255, 255));
}

TEST(Drawing, FloodFillAndLines) {
    CxImage img = Solid(10, 10, RGB(255, 255, 255));
    // Both end points are drawn, so the line cuts the picture in two; a gap at either end would
    // let the fill leak into the lower half.
    img.DrawLine(0, 5, 9, 5, RGB(0, 0, 0));
    EXPECT_EQ(Px(img, 0, 5), RGB(0, 0, 0));
    EXPECT_EQ(Px(img, 9, 5), RGB(0, 0, 0));
    ASSERT_TRUE(img.FloodFill(3, 2, CxImage::ToQuad(RGB(0, 0, 255)), 0, 255));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // The fill starts at (3, 2), above the line: rows 0 to 4 turn blue, row 5 stays black
            // and the rows below stay white.
            COLORREF want = y < 5 ? RGB(0, 0, 255) : y == 5 ? RGB(0, 0, 0) : RGB(255, 255, 255);
            EXPECT_EQ(Px(img, x, y), want) << x << "," << y;
        }
    }
    // A frame drawn with four lines, as composed placeholders have.
    CxImage frame = Solid(5, 4, RGB(255, 255, 255));
    frame.DrawLine(0, 0, 4, 0, RGB(0, 0, 0));
    frame.DrawLine(0, 3, 4, 3, RGB(0, 0, 0));
    frame.DrawLine(0, 0, 0, 3, RGB(0, 0, 0));
    frame.DrawLine(4, 0, 4, 3, RGB(0, 0, 0));
    EXPECT_EQ(Px(frame, 2, 1), RGB(255, 255, 255));
    EXPECT_EQ(Px(frame, 4, 3), RGB(0, 0, 0));
    frame.DrawLine(-100, -100, 100, 100, RGB(0, 0, 0)); // clipped, no crash
}

TEST(Drawing, DrawStringPlacesTextOnItsBaseline) {
    CxImage img = Solid(200, 60, RGB(255, 255, 255));
    CXTEXTINFO info;
    CxImage::InitTextInfo(&info);
    // A negative height asks for the height of the characters without the extra leading; 16 points
    // at 96 dots per inch give 16 * 96 / 72, rounded to 21 pixels.
    info.lfont.lfHeight = -MulDiv(16, 96, 72);
    info.fcolor = RGB(0, 0, 0);
    info.align = DT_CENTER;
    info.text = CString("Replace with image");
    // With DT_CENTER the 100 is the middle of the text, and 40 is the baseline it stands on.
    ASSERT_TRUE(img.DrawStringEx(100, 40, info));
    // The bounds start inside out, so the first dark pixel sets all four. With no text drawn, the
    // middle would still come out as 100, and the checks on bottom and top are what fail.
    int left = 200, right = 0, top = 60, bottom = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (GetRValue(Px(img, x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_NEAR((left + right) / 2.0, 100, 3);
    EXPECT_LE(bottom, 45); // "p" and "g" reach below the baseline a little
    EXPECT_GE(bottom, 40);
    EXPECT_LE(top, 40 - 10);
    // Without smoothing every pixel is either text or background.
    CxImage sharp = Solid(100, 30, RGB(255, 255, 255));
    // The font and its height carry over from above; the fields set here replace the rest.
    info.smooth = 0;
    info.align = DT_LEFT;
    info.fcolor = RGB(255, 0, 0);
    info.text = CString("Banner");
    ASSERT_TRUE(sharp.DrawStringEx(2, 20, info));
    int red = 0, other = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 100; ++x) {
            COLORREF c = Px(sharp, x, y);
            // A comparison adds 0 or 1: red counts the text pixels, and other counts the mixed
            // colours that smoothing would leave.
            red += c == RGB(255, 0, 0);
            other += c != RGB(255, 0, 0) && c != RGB(255, 255, 255);
        }
    }
    // Without this check, a text that was not drawn at all would pass, since other would be 0 too.
    EXPECT_GT(red, 20);
    EXPECT_EQ(other, 0);
    // The simple form.
    CxImage simple = Solid(80, 30, RGB(255, 255, 255));
    ASSERT_TRUE(simple.DrawString(0, 20, CString("Arial"), CxImage::ToQuad(0), CString("Arial"), -12));
}

TEST(Bitmaps, ConversionKeepsPixelsAndTransparency) {
    CxImage img = Solid(3, 2, RGB(10, 20, 30));
    img.SetPixelColor(2, 1, RGB(255, 255, 255));
    img.SetTransIndex(0);
    img.SetTransColor(CxImage::ToQuad(RGB(255, 255, 255)));
    HBITMAP h = img.MakeBitmap();
    ASSERT_NE(h, nullptr);
    CxImage back;
    ASSERT_TRUE(back.CreateFromHBITMAP(h));
    EXPECT_EQ(back.GetWidth(), 3u);
    EXPECT_EQ(Px(back, 0, 0), RGB(10, 20, 30));
    // The transparent colour travels through the bitmap as alpha, so it comes back as an alpha
    // layer and not as a colour.
    EXPECT_TRUE(back.AlphaIsValid());
    EXPECT_EQ(back.AlphaGet(2, 1), 0); // the transparent colour is transparent in the bitmap
    EXPECT_EQ(back.AlphaGet(0, 0), 255);
    DeleteObject(h);
    // A failed conversion also drops the picture that back held before.
    EXPECT_FALSE(back.CreateFromHBITMAP(h)); // a freed bitmap
    EXPECT_FALSE(back.IsValid());
    EXPECT_EQ(CxImage().MakeBitmap(), nullptr);

    // An opaque picture keeps every pixel, and stays opaque.
    CxImage opaque = Solid(5, 3, RGB(1, 2, 3));
    // Gives each of the 15 pixels its own colour, so exchanged rows, columns or channels would
    // show.
    for (int i = 0; i < 15; ++i) {
        opaque.SetPixelColor(i % 5, i / 5, RGB(i * 10, 255 - i * 7, i * 3 + 1));
    }
    HBITMAP opaqueBitmap = opaque.MakeBitmap();
    ASSERT_NE(opaqueBitmap, nullptr);
    ASSERT_TRUE(back.CreateFromHBITMAP(opaqueBitmap));
    // The bitmap is freed before the pixels are compared, so back must hold its own copy of them.
    DeleteObject(opaqueBitmap);
    EXPECT_FALSE(back.AlphaIsValid());
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(Px(back, i % 5, i / 5), RGB(i * 10, 255 - i * 7, i * 3 + 1)) << i;
    }

    // A rendered screen: draw into a memory DC, make a picture of it.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bmp;
    bmp.CreateCompatibleBitmap(&dc, 20, 10);
    CBitmap* old = dc.SelectObject(&bmp);
    dc.FillSolidRect(0, 0, 20, 10, RGB(0, 128, 255));
    // Takes bmp out of the DC before its pixels are read, as GDI requires for reading a bitmap's
    // bits.
    dc.SelectObject(old);
    CxImage screen;
    ASSERT_TRUE(screen.CreateFromHBITMAP(bmp));
    // A bitmap that was only painted through a DC must count as opaque, not as a picture with
    // alpha.
    EXPECT_FALSE(screen.AlphaIsValid());
    EXPECT_EQ(Px(screen, 19, 9), RGB(0, 128, 255));
}

TEST(Pixels, AccessOutsideThePictureIsHarmless) {
    CxImage img(2, 2, 8);
    EXPECT_EQ(img.GetNumColors(), 256u);
    // Reading outside the picture gives black, and the write at column -1 below is ignored.
    EXPECT_EQ(Px(img, 5, 5), RGB(0, 0, 0));
    img.SetPixelColor(-1, 0, RGB(1, 1, 1));
    img.SetPixelIndex(1, 1, 255);
    EXPECT_EQ(img.GetPixelIndex(1, 1), 255);
    // No palette was set, yet index 255 reads as white, so a new 8-bit picture brings colours of
    // its own.
    EXPECT_EQ(Px(img, 1, 1), RGB(255, 255, 255));
    img.Clear(0);
    EXPECT_EQ(img.GetPixelIndex(1, 1), 0);
    EXPECT_FALSE(CxImage().IsValid());
    EXPECT_EQ(CxImage().GetBpp(), 0);
    // A zero side is refused, and the object loses the 2 x 2 picture it held.
    EXPECT_FALSE(img.Create(0, 10, 24));
    EXPECT_FALSE(img.IsValid());
}
