/*
 * Tests picture file types and sizes, PNG text chunks, thumbnails and page screenshots with fakes
 * for the image toolkit and the screen renderer. Each fake registers itself when constructed and
 * clears the registration when destroyed, so a test decides by where it declares one whether the
 * service exists yet. Calls made before that line check the answer without a service. FakeToolkit
 * also records the path, format and size it was given, which is how the tests see what the code
 * under test chose.
 */
#include "app/helpers/ImageFiles.h"
#include "app/helpers/Screenshot.h"
#include "app/helpers/ThumbnailCache.h"
#include "ShellFixtures.h"
#include "platform/base/FileOps.h"
#include "platform/base/Path.h"
#include "platform/gfx/Gdi.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>

namespace fs = std::filesystem;

class CMetaMPage {
public:
    // FakeRenderer hands this out as the screen type. SavePageScreenshot pictures 2 at the current
    // page size and 3, 10 and 12 at 1008 by 680.
    int type = 2;
};

namespace {
using kvtest::Text;

// A toolkit that "loads" files whose first line is "WxH" and records what it is asked.
class FakeToolkit : public kv::ImageToolkitServices {
public:
    FakeToolkit() { kv::SetImageToolkitServices(this); }
    // Clears the registration instead of restoring an earlier one, so two of these must not be
    // alive together.
    ~FakeToolkit() override { kv::SetImageToolkitServices(nullptr); }
    bool GetImageSize(const CString& path, int format, CSize& size) override {
        lastFormat = format;
        const std::string bytes = kvtest::ReadBytes(path.ToUtf8());
        int w = 0, h = 0;
        // "640x480" fills both numbers; "garbage" fills none, and size is then left untouched.
        if (std::sscanf(bytes.c_str(), "%dx%d", &w, &h) != 2) {
            return false;
        }
        size = CSize(w, h);
        return true;
    }
    HBITMAP MakeThumbnail(const CString& path, int format, int width, int height) override {
        if (throwOnThumbnail) {
            throw std::runtime_error("toolkit failure");
        }
        lastPath = path;
        lastFormat = format;
        CSize size;
        // Files from PngWithTexts have no "WxH" text, so the PNG signature is enough to accept
        // them. Anything else must parse as a size.
        const bool png = kvtest::ReadBytes(path.ToUtf8()).rfind("\x89PNG", 0) == 0;
        if (!png && !GetImageSize(path, format, size)) {
            return nullptr;
        }
        return CreateBitmap(width, height, 1, 32, nullptr);
    }
    bool SaveAsJpeg(HBITMAP bitmap, const CString& path) override {
        kv::gfx::BitmapPixels pixels;
        kv::gfx::ReadBitmapPixels(bitmap, pixels);
        // Noted before the save can be refused. The size is read from the bitmap itself, so it
        // shows what the renderer was asked for.
        savedSize = CSize(pixels.width, pixels.height);
        if (failSave || !kv::IsExistingFolder(kv::PathFolder(path))) {
            return false;
        }
        std::ofstream(path.ToUtf8(), std::ios::binary) << "jpeg";
        return true;
    }
    int lastFormat = -1;
    CString lastPath;
    CSize savedSize;
    bool throwOnThumbnail = false;
    bool failSave = false;
};

TEST(Pictures, ImageFileTypes) {
    // Only the ending of the last path part counts, in any case: "a.png.txt" and "/a.png/b" give
    // 0, while a bare "png" gives 4.
    const std::pair<const char*, int> cases[] = {
        {"photo.JPEG", 3}, {"a.Png", 4}, {"a.tif", 0}, {"", 0},      {"x.bmp", 1}, {"x.gif", 2},
        {"x.jpg", 3},      {"x.WMF", 10}, {"x.emf", 0}, {"png", 4}, {"/a.png/b", 0}, {"a.png.txt", 0},
    };
    for (auto [name, type] : cases) {
        EXPECT_EQ(kv::GetImageFileType(CString(name)), type) << name;
    }
}

TEST(Pictures, ImageFileSizeThroughTheToolkit) {
    kvtest::TempDir dir;
    dir.Write("pic.PNG", "640x480");
    dir.Write("broken.jpg", "garbage");
    // No toolkit is registered yet, so even a readable picture has size 0 by 0.
    EXPECT_EQ(kv::GetImageFileSize(Text(dir / "pic.PNG")), CSize(0, 0));
    FakeToolkit toolkit;
    EXPECT_EQ(kv::GetImageFileSize(Text(dir / "pic.PNG")), CSize(640, 480));
    EXPECT_EQ(toolkit.lastFormat, 4);
    EXPECT_EQ(kv::GetImageFileSize(Text(dir / "broken.jpg")), CSize(0, 0));
    EXPECT_EQ(kv::GetImageFileSize(Text(dir / "missing.gif")), CSize(0, 0));
    EXPECT_EQ(kv::GetImageFileSize(CString()), CSize(0, 0));
}

// Builds a minimal PNG: the signature, a zeroed IHDR, one tEXt chunk for each pair and an IEND.
// Checksums are just four filler bytes, so this suits only readers that do not verify them.
std::string PngWithTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    auto chunk = [&png](const std::string& type, const std::string& data) {
        // The length counts the data alone, without type or checksum, and is written high byte
        // first. "Thumb::MTime", a zero byte and "17" make 15, stored as 0, 0, 0, 15.
        const std::uint32_t n = static_cast<std::uint32_t>(data.size());
        png += static_cast<char>(n >> 24);
        png += static_cast<char>(n >> 16);
        png += static_cast<char>(n >> 8);
        png += static_cast<char>(n);
        png += type + data + std::string("CRC!");
    };
    chunk("IHDR", std::string(13, '\0'));
    for (const auto& [key, value] : texts) {
        // The zero byte that separates key and value is built by count, since a "\0" literal would
        // append nothing.
        chunk("tEXt", key + std::string(1, '\0') + value);
    }
    chunk("IEND", "");
    return png;
}

TEST(Pictures, PngTextChunks) {
    // Cutting 30 bytes further down removes the 12-byte IEND and 18 of the 27 bytes of the second
    // text chunk, whose stated length then passes the end.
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
    FakeToolkit toolkit;
    dir.Write("pic.png", "40x30");
    dir.Write("Clip.MOV", "16x16");
    dir.Write("report.pdf", "%PDF");
    const CString folder = Text(dir.path().string());

    // A non-null start value shows that a refused call clears the result. The film is refused by
    // its extension, though the fake could load its content.
    HBITMAP bitmap = reinterpret_cast<HBITMAP>(1);
    EXPECT_EQ(kv::GetShellThumbnail(folder, CString("Clip.MOV"), 64, 64, &bitmap), E_NOINTERFACE);
    EXPECT_EQ(bitmap, nullptr);

    ASSERT_EQ(kv::GetShellThumbnail(folder, CString("pic.png"), 64, 48, &bitmap), S_OK);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(toolkit.lastPath, Text(dir / "pic.png"));
    DeleteObject(bitmap);

    // Another kind of file: only a current cached thumbnail of the desktop serves.
    EXPECT_EQ(kv::GetShellThumbnail(folder, CString("report.pdf"), 64, 64, &bitmap), E_FAIL);
    EXPECT_EQ(bitmap, nullptr);
    const CString pdf = Text(dir / "report.pdf");
    kv::FileStatus status;
    ASSERT_TRUE(kv::GetFileStatus(pdf, status));
    const CString name = kv::ThumbnailFileName(pdf);
    // ScopedHome redirects the home folder, so the cache files written below stay out of the
    // user's own cache.
    const std::string cache = kv::GetThumbnailCacheFolder().ToUtf8();
    EXPECT_EQ(cache, (home.dir().path() / ".cache/thumbnails").string());
    // The recorded time is 5 less than the file's, so the cached picture is out of date and must
    // not be used.
    const std::string stale = PngWithTexts({{"Thumb::MTime", std::to_string(status.modified - 5)}});
    home.dir().Write(".cache/thumbnails/normal/" + name.ToUtf8(), stale + "");
    EXPECT_EQ(kv::GetShellThumbnail(folder, CString("report.pdf"), 64, 64, &bitmap), E_FAIL);

    const std::string current = PngWithTexts({{"Thumb::MTime", std::to_string(status.modified)}});
    home.dir().Write(".cache/thumbnails/large/" + name.ToUtf8(), current);
    home.dir().Write(".cache/thumbnails/x-large/" + name.ToUtf8(), current);
    // The smallest current thumbnail at least as large as asked for.
    ASSERT_EQ(kv::GetShellThumbnail(folder, CString("report.pdf"), 200, 100, &bitmap), S_OK);
    // 200 by 100 is served from large; x-large would also do but is bigger than needed.
    EXPECT_EQ(toolkit.lastPath, Text(cache + "/large/") + name);
    EXPECT_EQ(toolkit.lastFormat, 4);
    DeleteObject(bitmap);
    // Larger than any: the largest there is.
    ASSERT_EQ(kv::GetShellThumbnail(folder, CString("report.pdf"), 900, 900, &bitmap), S_OK);
    EXPECT_EQ(toolkit.lastPath, Text(cache + "/x-large/") + name);
    DeleteObject(bitmap);

    // A thumbnail that records another file's address is not this file's.
    const std::string other = PngWithTexts({{"Thumb::URI", "file:///elsewhere.pdf"},
                                            {"Thumb::MTime", std::to_string(status.modified)}});
    // With large now naming another file, the search has to go on to x-large.
    home.dir().Write(".cache/thumbnails/large/" + name.ToUtf8(), other);
    ASSERT_EQ(kv::GetShellThumbnail(folder, CString("report.pdf"), 200, 100, &bitmap), S_OK);
    EXPECT_EQ(toolkit.lastPath, Text(cache + "/x-large/") + name);
    DeleteObject(bitmap);

    // An exception from the toolkit must not escape; it becomes E_ABORT with a null bitmap.
    toolkit.throwOnThumbnail = true;
    EXPECT_EQ(kv::GetShellThumbnail(folder, CString("pic.png"), 64, 48, &bitmap), E_ABORT);
    EXPECT_EQ(bitmap, nullptr);
}

// The name is the MD5 of the file's URI in hex. The second path has a space and an accented
// letter, so one wrongly escaped byte would change the whole name.
TEST(Pictures, ThumbnailNamesFollowTheFileAddress) {
    EXPECT_EQ(kv::ThumbnailFileName(CString("/home/jens/photos/me.png")), "c6ee772d9e49320e97ec29a7eb5b1697.png");
    EXPECT_EQ(kv::ThumbnailFileName(Text("/tmp/a bé.png")), "84adca94042f39d1b22f745da9f57ccb.png");
}

// Returns a blank bitmap of exactly the size requested, so the saved size reveals the size
// SavePageScreenshot chose.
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

TEST(Pictures, ScreenshotFileNames) {
    const CString temp = kv::PathWithSeparator(kv::GetTempFolder());
    // Without a path the number makes the name; with one, only the last extension is replaced. A
    // dot in a folder name is no extension, and a path without one gives an empty name.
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
    CString path = Text(dir / "shot.png");
    // Without the renderer and the toolkit nothing is saved.
    EXPECT_FALSE(kv::SavePageScreenshot(&screen, path, 1));
    // The path is both input and output, and a failed save leaves it as it was.
    EXPECT_EQ(path, Text(dir / "shot.png"));

    FakeToolkit toolkit;
    FakeRenderer renderer;
    EXPECT_FALSE(kv::SavePageScreenshot(nullptr, path, 1));
    ASSERT_TRUE(kv::SavePageScreenshot(&screen, path, 1));
    EXPECT_EQ(path, Text(dir / "shot.jpg"));
    EXPECT_TRUE(fs::exists(dir / "shot.jpg"));
    EXPECT_EQ(toolkit.savedSize, CSize(800, 600));

    // Question, activity and branching screens are pictured at the base page size.
    for (int type : {3, 10, 12}) {
        screen.type = type;
        path = Text(dir / "q.jpg");
        ASSERT_TRUE(kv::SavePageScreenshot(&screen, path, 1));
        EXPECT_EQ(toolkit.savedSize, CSize(1008, 680)) << type;
    }

    screen.type = 2;
    path.Empty();
    ASSERT_TRUE(kv::SavePageScreenshot(&screen, path, 7));
    EXPECT_EQ(path, kv::PathWithSeparator(kv::GetTempFolder()) + "SavedScreenshot7.jpg");
    // This picture went to the real temporary folder, which TempDir does not clean up.
    DeleteFile(path);

    path = Text(dir / "noextension");
    EXPECT_FALSE(kv::SavePageScreenshot(&screen, path, 1));
    EXPECT_EQ(path, Text(dir / "noextension"));

    // The page is rendered before the toolkit refuses the folder, so the bitmap has to be released
    // on this way out too.
    path = Text(dir / "missing/folder/shot.png");
    EXPECT_FALSE(kv::SavePageScreenshot(&screen, path, 1));
    EXPECT_EQ(path, Text(dir / "missing/folder/shot.png"));

    renderer.fail = true;
    path.Empty();
    EXPECT_FALSE(kv::SavePageScreenshot(&screen, path, 1));
    EXPECT_EQ(path, "");
    // No bitmap may be left over from the saves and failures above.
    EXPECT_EQ(kv::gfx::LiveObjectCount(), 0u);
}
} // namespace
