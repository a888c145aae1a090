/*
 * Exercises the picture helpers: file type by name, picture size, PNG text chunks, shell
 * thumbnails and page screenshots. Test pictures are made with CxImage in temporary folders, and
 * cached thumbnails are built by adding hand-made text chunks to an encoded PNG. A bitmap handed
 * out by kv::GetShellThumbnail belongs to the caller, which is why the tests delete each one and
 * finish by checking that no graphics object is left. Screenshots are drawn through a renderer
 * registered globally, which FakeRenderer supplies for as long as it lives.
 */
#include "ShellFixtures.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/gfx/Gdi.h"
#include "platform/image/CxImage.h"
#include "shell/ImageFiles.h"
#include "shell/Screenshot.h"
#include "shell/ThumbnailCache.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>

namespace fs = std::filesystem;

// Declared at global scope because kv::ScreenRenderer names the type there. Inside the unnamed
// namespace it would be a different type and FakeRenderer's methods would override nothing.
class CMetaMPage {
public:
    int type = 2;
};

namespace {
using kvtest::Text;

// A 24-bit picture of the size saved in the format; its path.
std::string WritePicture(const kvtest::TempDir& dir, const std::string& name, int width, int height,
                         DWORD format) {
    CxImage image(width, height, 24);
    image.Clear(200);
    const std::string path = dir / name;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(image.Save(Text(path), format)) << name;
    return path;
}

// Only reads the bitmap; the caller still has to delete it.
CSize BitmapSize(HBITMAP bitmap) {
    kv::gfx::BitmapPixels pixels;
    kv::gfx::ReadBitmapPixels(bitmap, pixels);
    return CSize(pixels.width, pixels.height);
}

// The type comes from what follows the last dot, in any case of letters, so "a.png.txt" has none.
// A name without a dot is taken whole, which makes "png" a type 4. Unknown kinds give 0.
TEST(Pictures, ImageFileTypes) {
    const std::pair<const char*, int> cases[] = {
        {"photo.JPEG", 3}, {"a.Png", 4},  {"a.tif", 0}, {"", 0},    {"x.bmp", 1},    {"x.gif", 2},
        {"x.jpg", 3},      {"x.WMF", 10}, {"x.emf", 0}, {"png", 4}, {"/a.png/b", 0}, {"a.png.txt", 0},
    };
    for (auto [name, type] : cases) {
        EXPECT_EQ(kv::GetImageFileType(CString(name)), type) << name;
    }
}

TEST(Pictures, ImageFileSize) {
    kvtest::TempDir dir;
    WritePicture(dir, "pic.PNG", 64, 48, CXIMAGE_FORMAT_PNG);
    WritePicture(dir, "photo.jpeg", 33, 17, CXIMAGE_FORMAT_JPG);
    // PNG content under a .gif name.
    WritePicture(dir, "named.gif", 5, 7, CXIMAGE_FORMAT_PNG);
    dir.Write("broken.jpg", "garbage");
    EXPECT_EQ(kv::GetImageFileSize(Text(dir / "pic.PNG")), CSize(64, 48));
    EXPECT_EQ(kv::GetImageFileSize(Text(dir / "photo.jpeg")), CSize(33, 17));
    // The toolkit reads a picture whose content is of another format than its name says.
    EXPECT_EQ(kv::GetImageFileSize(Text(dir / "named.gif")), CSize(5, 7));
    // Content that cannot be read, a missing file and an empty path all give a size of 0 by 0 and
    // no other sign of failure.
    EXPECT_EQ(kv::GetImageFileSize(Text(dir / "broken.jpg")), CSize(0, 0));
    EXPECT_EQ(kv::GetImageFileSize(Text(dir / "missing.gif")), CSize(0, 0));
    EXPECT_EQ(kv::GetImageFileSize(CString()), CSize(0, 0));
}

// Builds a chunk as length, type, data and checksum, with a zero byte between key and value. The
// length is big-endian and counts the data only: "Thumb::MTime" with "17" has 12 + 1 + 2 = 15
// bytes. Four fixed bytes stand in the checksum's place, so readers must not reject the chunk for
// it.
std::string PngTextChunk(const std::string& key, const std::string& value) {
    const std::string data = key + std::string(1, '\0') + value;
    const std::uint32_t n = static_cast<std::uint32_t>(data.size());
    std::string chunk;
    chunk += static_cast<char>(n >> 24);
    chunk += static_cast<char>(n >> 16);
    chunk += static_cast<char>(n >> 8);
    chunk += static_cast<char>(n);
    return chunk + "tEXt" + data + "CRC!";
}

std::string PngWithTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
    // The explicit lengths here and below are needed because the pieces contain zero bytes, at
    // which a plain literal would be cut off. The header data is all zeros, so the result serves
    // for reading chunks but not as a picture.
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += std::string("\0\0\0\x0dIHDR", 8) + std::string(13, '\0') + "CRC!";
    for (const auto& [key, value] : texts) {
        png += PngTextChunk(key, value);
    }
    return png + std::string("\0\0\0\0IEND", 8) + "CRC!";
}

TEST(Pictures, PngTextChunks) {
    // The second text chunk takes 27 bytes (15 of data, 12 around it) and the end chunk 12.
    // Cutting 30 bytes below thus leaves 9 bytes of the second chunk, whose length then points
    // past the end, and only the first text can be read.
    const std::string png = PngWithTexts({{"Thumb::URI", "file:///a%20b.txt"}, {"Thumb::MTime", "17"}});
    const auto texts = kv::ReadPngTextChunks(png);
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts.at("Thumb::URI"), "file:///a%20b.txt");
    EXPECT_EQ(texts.at("Thumb::MTime"), "17");
    EXPECT_TRUE(kv::ReadPngTextChunks("not a png").empty());
    // A chunk whose length runs past the end ends the reading.
    EXPECT_TRUE(kv::ReadPngTextChunks(png.substr(0, png.size() - 30)).size() < 2);
    EXPECT_TRUE(kv::ReadPngTextChunks(std::string_view()).empty());
}

TEST(Pictures, ShellThumbnails) {
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    WritePicture(dir, "pic.png", 400, 100, CXIMAGE_FORMAT_PNG);
    WritePicture(dir, "small.bmp", 20, 10, CXIMAGE_FORMAT_BMP);
    dir.Write("Clip.MOV", "movie");
    dir.Write("broken.png", "not a picture");
    dir.Write("report.pdf", "%PDF");
    const CString folder = Text(dir.path().string());

    // A value that is not null, to show that a failing call resets the handle.
    HBITMAP bitmap = reinterpret_cast<HBITMAP>(1);
    // A movie is refused with a code of its own, unlike a picture that cannot be read or a
    // document without a cached thumbnail, which give E_FAIL.
    EXPECT_EQ(kv::GetShellThumbnail(folder, CString("Clip.MOV"), 64, 64, &bitmap), E_NOINTERFACE);
    EXPECT_EQ(bitmap, nullptr);

    // Proportions kept, never enlarged.
    ASSERT_EQ(kv::GetShellThumbnail(folder, CString("pic.png"), 64, 48, &bitmap), S_OK);
    // The smaller ratio decides: 64/400 is 0.16 and 48/100 is 0.48, so 400 by 100 becomes 64 by
    // 16.
    EXPECT_EQ(BitmapSize(bitmap), CSize(64, 16));
    DeleteObject(bitmap);
    ASSERT_EQ(kv::GetShellThumbnail(folder, CString("small.bmp"), 64, 48, &bitmap), S_OK);
    EXPECT_EQ(BitmapSize(bitmap), CSize(20, 10));
    DeleteObject(bitmap);
    EXPECT_EQ(kv::GetShellThumbnail(folder, CString("broken.png"), 64, 48, &bitmap), E_FAIL);
    EXPECT_EQ(bitmap, nullptr);

    // Another kind of file: only a current cached thumbnail of the desktop serves.
    EXPECT_EQ(kv::GetShellThumbnail(folder, CString("report.pdf"), 64, 64, &bitmap), E_FAIL);
    EXPECT_EQ(bitmap, nullptr);
    const CString pdf = Text(dir / "report.pdf");
    kv::FileStatus status;
    ASSERT_TRUE(kv::GetFileStatus(pdf, status));
    const std::string name = kv::ThumbnailFileName(pdf).ToUtf8();
    const std::string cache = kv::GetThumbnailCacheFolder().ToUtf8();
    EXPECT_EQ(cache, (home.dir().path() / ".cache/thumbnails").string());
    // Stores a thumbnail twice as wide as high in the given size folder, replacing an earlier one
    // there. An empty uri leaves out the address chunk, and such a thumbnail is still accepted.
    auto cached = [&](const std::string& size, int pixels, const std::string& mtime, const std::string& uri) {
        CxImage image(pixels, pixels / 2, 24);
        std::vector<BYTE> png;
        ASSERT_TRUE(image.Encode(png, CXIMAGE_FORMAT_PNG));
        // The text chunks go after the header chunk (8 signature bytes, 25 bytes of IHDR).
        std::string bytes(png.begin(), png.end());
        bytes.insert(33, PngTextChunk("Thumb::MTime", mtime) +
                             (uri.empty() ? "" : PngTextChunk("Thumb::URI", uri)));
        home.dir().Write(".cache/thumbnails/" + size + "/" + name, bytes);
    };
    const std::string modified = std::to_string(status.modified);
    // The recorded time differs from the file's by 5 seconds, so this thumbnail is out of date and
    // does not serve.
    cached("normal", 128, std::to_string(status.modified - 5), "");
    EXPECT_EQ(kv::GetShellThumbnail(folder, CString("report.pdf"), 64, 64, &bitmap), E_FAIL);

    cached("large", 256, modified, "");
    cached("x-large", 512, modified, "");
    // The smallest current thumbnail at least as large as asked for, fitted into the size.
    ASSERT_EQ(kv::GetShellThumbnail(folder, CString("report.pdf"), 200, 200, &bitmap), S_OK);
    // 256 by 128 shrunk to a width of 200 gives 200 by 100.
    EXPECT_EQ(BitmapSize(bitmap), CSize(200, 100));
    DeleteObject(bitmap);
    // Larger than any: the largest there is, not enlarged.
    ASSERT_EQ(kv::GetShellThumbnail(folder, CString("report.pdf"), 900, 900, &bitmap), S_OK);
    EXPECT_EQ(BitmapSize(bitmap), CSize(512, 256));
    DeleteObject(bitmap);
    // A thumbnail that records another file's address is not this file's.
    cached("x-large", 512, modified, "file:///elsewhere.pdf");
    ASSERT_EQ(kv::GetShellThumbnail(folder, CString("report.pdf"), 900, 900, &bitmap), S_OK);
    // With the x-large one rejected, the large one of 256 by 128 is the best left, and it is not
    // enlarged to 900.
    EXPECT_EQ(BitmapSize(bitmap), CSize(256, 128));
    DeleteObject(bitmap);
    EXPECT_EQ(kv::gfx::LiveObjectCount(), 0u);
}

TEST(Pictures, ThumbnailNamesFollowTheFileAddress) {
    // The name must equal the one other desktop programs derive from the same file address, or
    // their thumbnails would not be found. The second path has a space and a non-ASCII letter,
    // where the encoding of the address matters.
    EXPECT_EQ(kv::ThumbnailFileName(CString("/home/jens/photos/me.png")),
              "c6ee772d9e49320e97ec29a7eb5b1697.png");
    EXPECT_EQ(kv::ThumbnailFileName(Text("/tmp/a bé.png")), "84adca94042f39d1b22f745da9f57ccb.png");
}

// Registers itself on construction and clears the registration on destruction, so only one should
// live at a time. The bitmap it returns is released by the code that asked for it, as the final
// object count shows.
class FakeRenderer : public kv::ScreenRenderer {
public:
    FakeRenderer() { kv::SetScreenRenderer(this); }
    ~FakeRenderer() override { kv::SetScreenRenderer(nullptr); }
    int GetScreenType(const CMetaMPage& screen) override { return screen.type; }
    HBITMAP RenderScreenBitmap(const CMetaMPage&, int width, int height) override {
        return fail ? nullptr : CreateBitmap(width, height, 1, 32, nullptr);
    }
    bool fail = false;
};

// Whatever follows the last dot of the file name is replaced by "jpg". An empty path gives a
// numbered file in the temporary folder, the only case here that uses the number. A name without a
// dot gives an empty text, and a dot in a folder name does not count.
TEST(Pictures, ScreenshotFileNames) {
    const CString temp = kv::PathWithSeparator(kv::GetTempFolder());
    EXPECT_EQ(kv::ScreenshotFileName(CString(), 3), temp + "SavedScreenshot3.jpg");
    EXPECT_EQ(kv::ScreenshotFileName(CString("/p/shot.png"), 3), "/p/shot.jpg");
    EXPECT_EQ(kv::ScreenshotFileName(CString("/p/shot.tar.gz"), 3), "/p/shot.tar.jpg");
    EXPECT_EQ(kv::ScreenshotFileName(CString("/p/shot."), 3), "/p/shot.jpg");
    EXPECT_EQ(kv::ScreenshotFileName(CString("/p.d/shot"), 3), "");
    EXPECT_EQ(kv::ScreenshotFileName(CString("shot"), 3), "");
}

TEST(Pictures, SavePageScreenshot) {
    kvtest::TempDir dir;
    kvtest::ScopedPageSize page(800, 600);
    CMetaMPage screen;
    // The path goes in as a wish and comes back as the file written; it changes only when the
    // screenshot is saved.
    CString path = Text(dir / "shot.png");
    // Without the renderer nothing is saved.
    EXPECT_FALSE(kv::SavePageScreenshot(&screen, path, 1));
    EXPECT_EQ(path, Text(dir / "shot.png"));

    FakeRenderer renderer;
    EXPECT_FALSE(kv::SavePageScreenshot(nullptr, path, 1));
    ASSERT_TRUE(kv::SavePageScreenshot(&screen, path, 1));
    EXPECT_EQ(path, Text(dir / "shot.jpg"));
    CxImage saved;
    // The unknown format leaves it to the toolkit to detect the type, so the next check proves
    // that the content is JPEG and not just the name.
    ASSERT_TRUE(saved.Load(path, CXIMAGE_FORMAT_UNKNOWN));
    EXPECT_EQ(saved.GetType(), CXIMAGE_FORMAT_JPG);
    EXPECT_EQ(CSize(saved.GetWidth(), saved.GetHeight()), CSize(800, 600));

    // Question, activity and branching screens are pictured at the base page size.
    for (int type : {3, 10, 12}) {
        screen.type = type;
        path = Text(dir / "q.jpg");
        ASSERT_TRUE(kv::SavePageScreenshot(&screen, path, 1));
        EXPECT_EQ(kv::GetImageFileSize(path), CSize(1008, 680)) << type;
    }

    screen.type = 2;
    path.Empty();
    ASSERT_TRUE(kv::SavePageScreenshot(&screen, path, 7));
    EXPECT_EQ(path, kv::PathWithSeparator(kv::GetTempFolder()) + "SavedScreenshot7.jpg");
    EXPECT_EQ(kv::GetImageFileSize(path), CSize(800, 600));
    // This file lies in the general temporary folder, which dir does not clean up.
    DeleteFile(path);

    path = Text(dir / "noextension");
    EXPECT_FALSE(kv::SavePageScreenshot(&screen, path, 1));
    EXPECT_EQ(path, Text(dir / "noextension"));

    // The folder does not exist, so writing fails after the picture has been rendered. The path
    // keeps its .png ending, and the bitmap must still be released.
    path = Text(dir / "missing/folder/shot.png");
    EXPECT_FALSE(kv::SavePageScreenshot(&screen, path, 1));
    EXPECT_EQ(path, Text(dir / "missing/folder/shot.png"));

    renderer.fail = true;
    path.Empty();
    EXPECT_FALSE(kv::SavePageScreenshot(&screen, path, 1));
    EXPECT_EQ(path, "");
    EXPECT_EQ(kv::gfx::LiveObjectCount(), 0u);
}
} // namespace
