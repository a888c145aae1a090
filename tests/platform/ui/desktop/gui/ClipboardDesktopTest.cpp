// The desktop's clipboard: a picture another program (xclip) put there, text and rich text that
// go through it and come back, what another program reads of them, file lists. The clipboard is
// one for the whole display, so the cases run one after the other in a single test.
#include "platform/ui/desktop/Clipboard.h"

#include "support/TempDir.h"
#include "support/ui/GuiTest.h"

#include <cairo.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace {

bool HaveXclip() {
    return std::system("command -v xclip >/dev/null 2>&1") == 0;
}

// Runs a command on a thread while this thread serves the clipboard; its output.
std::string RunServing(const std::string& command) {
    std::atomic<bool> done{false};
    std::string out;
    std::thread t([&] {
        FILE* p = popen(command.c_str(), "r");
        if (p) {
            char buf[512];
            size_t n;
            while ((n = fread(buf, 1, sizeof buf, p)) > 0) {
                out.append(buf, n);
            }
            pclose(p);
        }
        done = true;
    });
    kvtest::WaitFor([&] { return done.load(); }, 10000);
    t.join();
    return out;
}

class DesktopClipboard : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        old = kv::ui::SetClipboardBackend(nullptr); // the desktop's
    }
    void TearDown() override {
        if (!IsSkipped()) {
            EmptyClipboard(); // takes the selection back from any helper still serving it
            kv::ui::SetClipboardBackend(old);
        }
        kvtest::GuiTest::TearDown();
    }
    std::shared_ptr<kv::ui::ClipboardBackend> old;
    kvtest::TempDir dir;
};

void PngPutThereByAnotherProgramIsAPicture(kvtest::TempDir& dir) {
    if (!HaveXclip()) {
        return; // needs another program that serves the clipboard
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 3);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, 3, 2, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    const std::string png = dir / "red.png";
    ASSERT_EQ(cairo_surface_write_to_png(s, png.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
    ASSERT_EQ(std::system(("xclip -selection clipboard -t image/png -i '" + png + "'").c_str()), 0);

    ASSERT_TRUE(kvtest::WaitFor([] { return IsClipboardFormatAvailable(CF_DIB) != 0; }));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_ENHMETAFILE)); // no metafiles here
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_HDROP));
    kv::gfx::BitmapPixels p;
    ASSERT_TRUE(kv::ui::GetClipboardPicture(p));
    ASSERT_EQ(p.width, 4);
    ASSERT_EQ(p.height, 3);
    EXPECT_EQ(p.bgra[0], 0);   // blue of the top-left pixel
    EXPECT_EQ(p.bgra[2], 255); // red
    const size_t last = (2 * 4 + 3) * 4;
    EXPECT_EQ(p.bgra[last], 255); // the blue pixel at (3, 2)
    EXPECT_EQ(p.bgra[last + 2], 0);
    std::vector<BYTE> dib;
    EXPECT_TRUE(kv::ui::GetClipboardDib(dib));
    EXPECT_EQ(dib.size(), 40u + 4 * 3 * 4);
}

void TextAndRichTextRoundTrip() {
    const UINT rtf = RegisterClipboardFormat(u"Rich Text Format");
    const std::string rich = "{\\rtf1\\ansi {\\b Caf\\'e9} au lait}";
    const CString text = CString::FromUtf8("Café au lait\r\n");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    kv::ui::SetClipboardBytes(rtf, rich);
    kv::ui::SetClipboardText(text);
    ASSERT_TRUE(CloseClipboard());

    EXPECT_TRUE(IsClipboardFormatAvailable(rtf));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
    std::string bytes;
    ASSERT_TRUE(kv::ui::GetClipboardBytes(rtf, bytes));
    EXPECT_EQ(bytes, rich);
    CString back;
    ASSERT_TRUE(kv::ui::GetClipboardText(back));
    EXPECT_EQ(back, text);

    if (HaveXclip()) {
        // Other programs see the same text and rich text.
        EXPECT_EQ(RunServing("xclip -o -selection clipboard -t UTF8_STRING"), "Café au lait\r\n");
        EXPECT_EQ(RunServing("xclip -o -selection clipboard -t text/rtf"), rich);
    }
}

void FileListsAndPictures(kvtest::TempDir& dir) {
    const std::vector<CString> files = {CString::FromUtf8(dir / "a picture.png"),
                                        CString::FromUtf8(dir / "b.mp3")};
    ASSERT_TRUE(kv::ui::SetClipboardFiles(files));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_HDROP));
    std::vector<CString> back;
    ASSERT_TRUE(kv::ui::GetClipboardFiles(back));
    EXPECT_EQ(back, files);

    kv::gfx::BitmapPixels p;
    p.width = 2;
    p.height = 1;
    p.bgra = {10, 20, 30, 255, 40, 50, 60, 255};
    ASSERT_TRUE(kv::ui::SetClipboardPicture(p));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_HDROP)); // replaced
    kv::gfx::BitmapPixels q;
    ASSERT_TRUE(kv::ui::GetClipboardPicture(q));
    EXPECT_EQ(q.bgra, p.bgra);
}

TEST_F(DesktopClipboard, PicturesTextRichTextAndFilesGoThroughTheDesktop) {
    {
        SCOPED_TRACE("a PNG from another program");
        PngPutThereByAnotherProgramIsAPicture(dir);
    }
    {
        SCOPED_TRACE("text and rich text");
        TextAndRichTextRoundTrip();
    }
    {
        SCOPED_TRACE("file lists and pictures");
        FileListsAndPictures(dir);
    }
}

} // namespace
