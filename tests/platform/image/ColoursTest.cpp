// Colour fidelity: resampling beside transparent pixels, and reduction to a palette.
#include "platform/image/CxImage.h"

#include "platform/image/ImageFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using kv::image::test::Bytes;
using kv::image::test::Fixture;

// Peak signal-to-noise ratio in dB over the three colour channels, alpha left out; higher means
// closer. A constant difference of 16 gives a mean square of 256 and about 24 dB. Identical
// pictures would divide by zero, so they get 99. The loops follow a's size, so b must be at least
// as large.
double Psnr(const CxImage& a, const CxImage& b) {
    double sum = 0;
    long n = 0;
    for (long y = 0; y < static_cast<long>(a.GetHeight()); ++y) {
        for (long x = 0; x < static_cast<long>(a.GetWidth()); ++x) {
            RGBQUAD p = a.GetPixelColor(x, y), q = b.GetPixelColor(x, y);
            for (int d : {p.rgbRed - q.rgbRed, p.rgbGreen - q.rgbGreen, p.rgbBlue - q.rgbBlue}) {
                sum += d * d;
                ++n;
            }
        }
    }
    return sum == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / (sum / n));
}

CxImage Load(const char* name, DWORD type) {
    CxImage img;
    // EXPECT and not ASSERT, because ASSERT needs a function returning void. After a failure the
    // caller still receives the image and goes on.
    EXPECT_TRUE(img.Load(CString(Fixture(name)), type)) << name << ": " << img.GetLastError();
    return img;
}
} // namespace

TEST(Resample, TransparentNeighboursLendNoColour) {
    // Transparent black on the left, opaque white on the right: every pixel with any opacity after
    // resampling is white, so the picture composes without a dark fringe.
    CxImage src(8, 8, 24);
    src.AlphaCreate();
    for (long y = 0; y < 8; ++y) {
        for (long x = 0; x < 8; ++x) {
            // The hidden pixels are black so that any colour they lend would darken the white
            // beside them.
            src.SetPixelColor(x, y, x < 4 ? RGB(0, 0, 0) : RGB(255, 255, 255));
            src.AlphaSet(x, y, x < 4 ? 0 : 255);
        }
    }
    struct Case {
        int method;
        long w, h;
    };
    // Covers enlarging, shrinking, and shrinking in one direction alone, since 3 x 8 keeps the
    // height.
    const Case cases[] = {{IM_BILINEAR, 13, 13}, {IM_BICUBIC, 13, 13}, {IM_LANCZOS, 13, 13},
                          {IM_BICUBIC, 5, 3},    {IM_LANCZOS, 3, 8},   {IM_NEAREST_NEIGHBOUR, 11, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << " to " << c.w << " x " << c.h);
        CxImage out;
        ASSERT_TRUE(src.Resample2(c.w, c.h, c.method, OM_REPEAT, &out));
        bool partial = false;
        for (long y = 0; y < c.h; ++y) {
            for (long x = 0; x < c.w; ++x) {
                BYTE a = out.AlphaGet(x, y);
                // Remembers whether any pixel came out half transparent. Without such pixels the
                // colour check would never meet a blended edge.
                partial = partial || (a > 0 && a < 255);
                if (a > 0) {
                    RGBQUAD q = out.GetPixelColor(x, y);
                    // 254 leaves room for one step of rounding.
                    ASSERT_GE(q.rgbRed, 254) << "at " << x << ", " << y << " alpha " << int(a);
                    ASSERT_GE(q.rgbGreen, 254);
                    ASSERT_GE(q.rgbBlue, 254);
                }
            }
        }
        EXPECT_EQ(partial, c.method != IM_NEAREST_NEIGHBOUR); // the edge itself is blended
    }
}

TEST(Colours, GifOfAPhotoKeepsItsLook) {
    CxImage photo = Load("photo.png", CXIMAGE_FORMAT_PNG);
    CxImage reference = Load("photo-reference.gif", CXIMAGE_FORMAT_GIF);
    // The reference GIF sets the bar, so the limit follows what the format can do with this photo.
    // The 3 dB allowed below it equal about twice the mean squared error.
    double theirs = Psnr(photo, reference);
    std::vector<BYTE> gif;
    ASSERT_TRUE(photo.Encode(gif, CXIMAGE_FORMAT_GIF));
    CxImage ours;
    ASSERT_TRUE(ours.Decode(gif.data(), gif.size(), CXIMAGE_FORMAT_GIF));
    EXPECT_GE(Psnr(photo, ours), theirs - 3.0) << "ImageMagick's GIF: " << theirs << " dB";

    // The same after a reduction, as a resized copy of a page picture is saved.
    CxImage small;
    ASSERT_TRUE(photo.Resample2(120, 90, IM_BICUBIC, OM_REPEAT, &small));
    ASSERT_TRUE(small.Encode(gif, CXIMAGE_FORMAT_GIF));
    ASSERT_TRUE(ours.Decode(gif.data(), gif.size(), CXIMAGE_FORMAT_GIF));
    // Compared with the reduced picture and not the photo, so the loss measured is that of the GIF
    // and not of the resampling.
    EXPECT_GE(Psnr(small, ours), theirs - 3.0);
}

TEST(Colours, ErrorDiffusionKeepsTheAverageColourOfAreas) {
    CxImage photo = Load("photo.png", CXIMAGE_FORMAT_PNG);
    auto blockError = [&](bool diffuse) {
        // Works on a copy, because both runs need the untouched photo to compare with.
        CxImage reduced(photo);
        // Four bits leave at most 16 colours, few enough for the effect of diffusion to show.
        EXPECT_TRUE(reduced.DecreaseBpp(4, diffuse));
        EXPECT_EQ(reduced.GetBpp(), 4);
        // The mean colour of 8 x 8 blocks against the original's.
        double err = 0;
        for (long by = 0; by < 120; by += 8) {
            for (long bx = 0; bx < 160; bx += 8) {
                // Signed sums, so opposite errors cancel: +10 in one pixel and -10 in the next add
                // nothing. Error diffusion relies on this, being wrong in single pixels but right
                // over an area. Taking absolute values per pixel would hide its benefit.
                double d[3] = {0, 0, 0};
                for (long y = by; y < by + 8; ++y) {
                    for (long x = bx; x < bx + 8; ++x) {
                        RGBQUAD p = photo.GetPixelColor(x, y), q = reduced.GetPixelColor(x, y);
                        d[0] += p.rgbRed - q.rgbRed;
                        d[1] += p.rgbGreen - q.rgbGreen;
                        d[2] += p.rgbBlue - q.rgbBlue;
                    }
                }
                // A block has 64 pixels, so this adds the size of its mean error in each channel.
                err += std::fabs(d[0] / 64) + std::fabs(d[1] / 64) + std::fabs(d[2] / 64);
            }
        }
        return err;
    };
    double plain = blockError(false), diffused = blockError(true);
    // If plain reduction scores 1000, diffusion has to stay below 600.
    EXPECT_LT(diffused, plain * 0.6) << "plain " << plain << ", diffused " << diffused;
}

TEST(Colours, GifOfAPhotoWithAlphaKeepsItsClearPixelsClear) {
    CxImage photo = Load("photo.png", CXIMAGE_FORMAT_PNG);
    photo.AlphaCreate();
    for (long y = 0; y < 120; ++y) {
        for (long x = 0; x < 40; ++x) {
            // Clears the left 40 of the 160 columns; the colours underneath stay those of the
            // photo.
            photo.AlphaSet(x, y, 0);
        }
    }
    std::vector<BYTE> gif;
    ASSERT_TRUE(photo.Encode(gif, CXIMAGE_FORMAT_GIF));
    CxImage ours;
    ASSERT_TRUE(ours.Decode(gif.data(), gif.size(), CXIMAGE_FORMAT_GIF));
    ASSERT_TRUE(ours.IsTransparent());
    int clear = 0, clearOnTheRight = 0;
    for (long y = 0; y < 120; ++y) {
        for (long x = 0; x < 160; ++x) {
            // A GIF marks transparency with one palette index, so a clear pixel is recognised by
            // its index and not by its colour.
            bool isClear = ours.GetPixelIndex(x, y) == ours.GetTransIndex();
            (x < 40 ? clear : clearOnTheRight) += isClear ? 1 : 0;
        }
    }
    EXPECT_EQ(clear, 40 * 120);
    // No opaque pixel may be given the transparent index, however close its colour is to that
    // entry.
    EXPECT_EQ(clearOnTheRight, 0);
    // The opaque part still has the colours of a photo, not of a few levels.
    CxImage right, rightOurs;
    // The clear columns are cut away first, as their colour no longer matters and would distort
    // the ratio.
    ASSERT_TRUE(photo.Crop(40, 0, 160, 120, &right));
    ASSERT_TRUE(ours.Crop(40, 0, 160, 120, &rightOurs));
    EXPECT_GT(Psnr(right, rightOurs), 30.0);
}
