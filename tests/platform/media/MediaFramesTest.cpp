// Video frames through GStreamer and PDF pages through poppler, on fixtures made by
// make-media-fixtures.py (a videotestsrc colour-bar clip and a one-page PDF).
#include "platform/media/MediaFrames.h"

#include "platform/media/FixtureScript.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
// gtest builds a new object of this class for each test, so every test gets a folder of its own
// and a fresh run of the script.
class MediaFrames : public ::testing::Test {
protected:
    void SetUp() override {
        // After a skip or a fatal failure here gtest does not run the test body, so the tests may
        // take clip.webm and page.pdf as present.
        KV_MAKE_FIXTURES(std::string(KV_TEST_SOURCE_DIR) + "/platform/media/make-media-fixtures.py",
                         dir.path().string());
    }
    CString Fixture(const std::string& name) const { return CString(dir / name); }

    kvtest::TempDir dir;
};

// Compares each channel on its own, with room for rounding in decoding and colour conversion: an
// expected 255 accepts 215 and up, an expected 0 accepts up to 40.
void ExpectColour(const CxImage& image, long x, long y, int r, int g, int b) {
    const RGBQUAD c = image.GetPixelColor(x, y);
    const int tolerance = 40;
    EXPECT_NEAR(c.rgbRed, r, tolerance) << x << "," << y;
    EXPECT_NEAR(c.rgbGreen, g, tolerance) << x << "," << y;
    EXPECT_NEAR(c.rgbBlue, b, tolerance) << x << "," << y;
}

TEST_F(MediaFrames, FirstFrameOfAWebmClipHasItsSizeAndColourBars) {
    kv::media::VideoProbe probe;
    ASSERT_TRUE(kv::media::ProbeVideo(Fixture("clip.webm"), probe));
    EXPECT_EQ(probe.width, 320);
    EXPECT_EQ(probe.height, 240);
    EXPECT_GT(probe.duration, 0);

    CxImage frame;
    ASSERT_TRUE(kv::media::ReadFirstVideoFrame(Fixture("clip.webm"), frame));
    EXPECT_EQ(frame.GetWidth(), 320u);
    EXPECT_EQ(frame.GetHeight(), 240u);
    // The bars of the top two thirds, left to right: white, yellow, cyan, green, magenta, red, blue.
    ExpectColour(frame, 22, 60, 255, 255, 255);
    // Seven bars share 320 pixels, about 45.7 each. So x = 68 lies in the second bar (45.7 to
    // 91.4), 114 in the third and 297 in the last, all well away from the edges.
    ExpectColour(frame, 68, 60, 255, 255, 0);
    ExpectColour(frame, 114, 60, 0, 255, 255);
    ExpectColour(frame, 297, 60, 0, 0, 255);
}

TEST_F(MediaFrames, FirstPdfPageIsFittedWithItsProportions) {
    CxImage page;
    // One scale serves both directions: the page is twice as wide as high, so its width fills the
    // 100 x 100 box and the height comes to 50.
    ASSERT_TRUE(kv::media::RenderFirstPdfPage(Fixture("page.pdf"), 100, 100, page));
    EXPECT_EQ(page.GetWidth(), 100u);
    EXPECT_EQ(page.GetHeight(), 50u);
    ExpectColour(page, 20, 25, 0, 0, 255);
    ExpectColour(page, 80, 25, 255, 255, 255);
}

TEST_F(MediaFrames, FilesThatAreNotMediaGiveNothing) {
    // The name promises a video but the bytes are plain text, so the refusal has to come from the
    // content.
    const CString text(dir.Write("notes.webm", "not a video"));
    const CString missing(dir / "missing.pdf");
    CxImage image;
    kv::media::VideoProbe probe;
    EXPECT_FALSE(kv::media::ReadFirstVideoFrame(text, image));
    EXPECT_FALSE(image.IsValid());
    EXPECT_FALSE(kv::media::ProbeVideo(text, probe));
    EXPECT_FALSE(kv::media::ReadFirstVideoFrame(missing, image));
    EXPECT_FALSE(kv::media::RenderFirstPdfPage(text, 100, 100, image));
    EXPECT_FALSE(kv::media::RenderFirstPdfPage(missing, 100, 100, image));
    // This PDF renders in the test above, so only the width of 0 can be the cause here.
    EXPECT_FALSE(kv::media::RenderFirstPdfPage(Fixture("page.pdf"), 0, 100, image));
    // A PDF is not taken for a video.
    EXPECT_FALSE(kv::media::ReadFirstVideoFrame(Fixture("page.pdf"), image));
}
} // namespace
