/*
 * Exercises the Win32-style clipboard calls and the typed helpers around them against an in-memory
 * backend, so the desktop's clipboard is not touched. The fixture swaps that backend in before
 * each test and puts the previous one back afterwards. Writes between OpenClipboard and
 * CloseClipboard gather into one batch that reaches the backend on closing, while a write outside
 * a batch replaces the whole content at once.
 */
#include "platform/ui/desktop/Clipboard.h"

#include <gtest/gtest.h>

namespace {

kv::gfx::BitmapPixels Pixels(int w, int h, BYTE blue, BYTE green, BYTE red) {
    kv::gfx::BitmapPixels p;
    p.width = w;
    p.height = h;
    for (int i = 0; i < w * h; ++i) {
        // Four bytes a pixel in blue, green, red, alpha order, with alpha opaque.
        p.bgra.insert(p.bgra.end(), {blue, green, red, 255});
    }
    return p;
}

class ClipboardApi : public ::testing::Test {
protected:
    // The setter returns the backend it replaces, which has to be kept so that TearDown can
    // restore it.
    void SetUp() override { old = kv::ui::SetClipboardBackend(mem); }
    void TearDown() override { kv::ui::SetClipboardBackend(old); }
    std::shared_ptr<kv::ui::MemoryClipboard> mem = std::make_shared<kv::ui::MemoryClipboard>();
    std::shared_ptr<kv::ui::ClipboardBackend> old;
    const UINT rtf = RegisterClipboardFormat(u"Rich Text Format");
};

TEST_F(ClipboardApi, RegisteredFormatsAreStableAndIgnoreCase) {
    // Registered formats start at 0xC000 in Win32, clear of the predefined CF_ constants.
    EXPECT_GE(rtf, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormat(u"rich text format"), rtf);
    const UINT other = RegisterClipboardFormat(u"CF_CXIMAGE");
    EXPECT_NE(other, rtf);
    EXPECT_EQ(RegisterClipboardFormat(u""), 0u);
    char16_t name[64] = {};
    // The result is the name's length without the terminator, 10 characters here; a predefined
    // format such as CF_TEXT has no registered name and gives 0.
    EXPECT_EQ(GetClipboardFormatName(other, name, 64), 10);
    EXPECT_EQ(CString(name), CString("CF_CXIMAGE"));
    EXPECT_EQ(GetClipboardFormatName(CF_TEXT, name, 64), 0);
    EXPECT_EQ(kv::ui::KindOfFormat(rtf), kv::ui::ClipboardKind::RichText);
    EXPECT_EQ(kv::ui::KindOfFormat(RegisterClipboardFormat(u"PNG")), kv::ui::ClipboardKind::Picture);
}

TEST_F(ClipboardApi, AvailabilityFollowsTheContent) {
    // Each row gives a format and whether it is on offer after a text write and then after a
    // picture write. The second write follows the first without emptying, so the text rows also
    // show that a picture displaces text.
    struct Case {
        UINT format;
        bool afterText;
        bool afterPicture;
    } cases[] = {
        {CF_TEXT, true, false},          {CF_UNICODETEXT, true, false}, {CF_DIB, false, true},
        {CF_BITMAP, false, true},        {CF_HDROP, false, false},      {CF_ENHMETAFILE, false, false},
        {CF_METAFILEPICT, false, false}, {0x1234, false, false},
    };
    ASSERT_TRUE(kv::ui::SetClipboardText("hello"));
    for (const Case& c : cases) {
        EXPECT_EQ(IsClipboardFormatAvailable(c.format) != 0, c.afterText) << c.format;
    }
    ASSERT_TRUE(kv::ui::SetClipboardPicture(Pixels(2, 2, 0, 0, 255)));
    for (const Case& c : cases) {
        EXPECT_EQ(IsClipboardFormatAvailable(c.format) != 0, c.afterPicture) << c.format;
    }
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
}

TEST_F(ClipboardApi, RichTextAndTextGoTogetherInOneBatch) {
    // The rich-text copy: empty the clipboard, put the rich text, then the plain text.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr)); // a second opener is refused
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_TRUE(kv::ui::SetClipboardBytes(rtf, "{\\rtf1 \\b bold\\b0}"));
    EXPECT_TRUE(kv::ui::SetClipboardText(u"bold\r\n"));
    EXPECT_EQ(mem->writes, 0); // published only when the clipboard closes
    // Inside the batch, queries already answer from the pending content, although the backend has
    // seen no write yet.
    EXPECT_TRUE(IsClipboardFormatAvailable(rtf));
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(mem->writes, 1);

    std::string bytes;
    CString text;
    EXPECT_TRUE(kv::ui::GetClipboardBytes(rtf, bytes));
    EXPECT_EQ(bytes, "{\\rtf1 \\b bold\\b0}");
    EXPECT_TRUE(kv::ui::GetClipboardText(text));
    EXPECT_EQ(text, CString(u"bold\r\n"));
    EXPECT_FALSE(CloseClipboard()); // not open
}

TEST_F(ClipboardApi, AWriteOutsideABatchReplacesEverything) {
    kv::ui::SetClipboardBytes(rtf, "{\\rtf1 x}");
    // With no batch open, this call is a complete write of its own, so the rich text from the line
    // before is lost. Keeping both needs an open and close around them.
    kv::ui::SetClipboardText("plain");
    EXPECT_FALSE(IsClipboardFormatAvailable(rtf));
    std::string bytes;
    EXPECT_FALSE(kv::ui::GetClipboardBytes(rtf, bytes));
}

TEST_F(ClipboardApi, EmptyInsideABatchHidesTheOldContent) {
    kv::ui::SetClipboardText("old");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // The pending batch is empty, and reads must not fall back to the old text that the backend
    // still holds.
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    CString text;
    EXPECT_FALSE(kv::ui::GetClipboardText(text));
    CloseClipboard();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
}

TEST_F(ClipboardApi, FilesAndCustomFormats) {
    const std::vector<CString> files = {"/tmp/a picture.png", "/tmp/b.mp3"};
    EXPECT_TRUE(kv::ui::SetClipboardFiles(files));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_HDROP));
    std::vector<CString> back;
    EXPECT_TRUE(kv::ui::GetClipboardFiles(back));
    EXPECT_EQ(back, files);

    const UINT custom = RegisterClipboardFormat(u"CF_CXIMAGE");
    // The length is passed explicitly because the data holds a zero byte; without it the string
    // would end after the first byte.
    EXPECT_TRUE(kv::ui::SetClipboardBytes(custom, std::string("\x01\x00\x02", 3)));
    std::string bytes;
    EXPECT_TRUE(kv::ui::GetClipboardBytes(custom, bytes));
    EXPECT_EQ(bytes, std::string("\x01\x00\x02", 3));
    EXPECT_FALSE(kv::ui::SetClipboardBytes(CF_ENHMETAFILE, "x")); // not a byte format
}

TEST_F(ClipboardApi, PicturesAsPixelsDibAndBmp) {
    kv::gfx::BitmapPixels p = Pixels(3, 2, 10, 20, 30);
    // One odd pixel makes the row order visible in the checks on the DIB below.
    p.bgra[0] = 99; // top-left pixel's blue
    ASSERT_TRUE(kv::ui::SetClipboardPicture(p));
    kv::gfx::BitmapPixels back;
    ASSERT_TRUE(kv::ui::GetClipboardPicture(back));
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.bgra, p.bgra);

    std::vector<BYTE> dib;
    ASSERT_TRUE(kv::ui::GetClipboardDib(dib));
    // A 40-byte header and 3 * 2 pixels of 4 bytes, 64 in all; 32-bit rows need no padding.
    ASSERT_EQ(dib.size(), 40u + 3 * 2 * 4);
    EXPECT_EQ(dib[0], 40);
    EXPECT_EQ(dib[4], 3);   // width
    EXPECT_EQ(dib[8], 2);   // height, positive: bottom-up
    EXPECT_EQ(dib[14], 32); // bits per pixel
    // The top row comes last.
    EXPECT_EQ(dib[40 + 12], 99);
    // The bottom row starts right after the header. A row is 3 * 4 = 12 bytes, so the top row,
    // with the 99, starts at 52.
    EXPECT_EQ(dib[40], 10);

    const std::vector<BYTE> bmp = kv::ui::BmpFileFromDib(dib);
    // A BMP file is the DIB with a 14-byte file header in front.
    ASSERT_EQ(bmp.size(), 14 + dib.size());
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(bmp[10], 54); // pixels at 14 + 40
    // Input too short to hold a DIB header gives an empty result.
    EXPECT_TRUE(kv::ui::BmpFileFromDib({1, 2, 3}).empty());

    kv::gfx::BitmapPixels bad;
    // A default-constructed picture has no pixels and is refused.
    EXPECT_FALSE(kv::ui::SetClipboardPicture(bad));
}

} // namespace
