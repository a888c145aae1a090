// The copies of the settings' pictures that a save makes into the project folder.
#include "document/CourseMedia.h"
#include "platform/base/files/FileOps.h"
#include "platform/image/CxImage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
// Writes a 24-bit picture of the given size under src and returns its path. A failed save is
// recorded without stopping the test, so the path comes back either way. Names are used exactly as
// given, since their capitals and blanks are part of what the copies must change.
std::string Picture(const kvtest::TempDir& dir, const std::string& name, int width, int height, DWORD type) {
    fs::create_directories(dir.path() / "src");
    CxImage picture(static_cast<DWORD>(width), static_cast<DWORD>(height), 24);
    const std::string path = dir / ("src/" + name);
    EXPECT_TRUE(picture.Save(CString::FromUtf8(path), type));
    return path;
}

// Returns 0 x 0 for a file that does not load. No case expects that size, so a missing copy fails
// as a wrong size.
CSize SizeOf(const CString& path) {
    CxImage picture;
    if (!picture.Load(path)) {
        return CSize(0, 0);
    }
    return CSize(static_cast<int>(picture.GetWidth()), static_cast<int>(picture.GetHeight()));
}

// Height alone decides. An 800 x 100 logo is halved to 400 x 50 and a 100 x 200 one is quartered
// to 25 x 50, keeping their proportions, while 1000 x 40 stays as it is despite its width. The PNG
// cases are returned from the png8 subfolder, the JPEG and GIF ones from Resized itself.
TEST(MediaCopies, ALogoIsScaledOnlyWhenTallerThanFiftyPixels) {
    kvtest::TempDir dir;
    const CString project(dir / "Course");
    const struct {
        const char* name;
        int width, height;
        DWORD type;
        CSize expected;
        const char* returned; // below the project folder
    } cases[] = {
        {"Wide Logo.jpg", 800, 100, CXIMAGE_FORMAT_JPG, CSize(400, 50), "Images/Resized/widelogo.jpg"},
        {"small.png", 120, 40, CXIMAGE_FORMAT_PNG, CSize(120, 40), "Images/Resized/png8/small.png"},
        {"long.gif", 1000, 40, CXIMAGE_FORMAT_GIF, CSize(1000, 40), "Images/Resized/long.gif"},
        {"tall.png", 100, 200, CXIMAGE_FORMAT_PNG, CSize(25, 50), "Images/Resized/png8/tall.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = Picture(dir, c.name, c.width, c.height, c.type);
        const CString copied = kv::CopyLogoToProject(project, CString::FromUtf8(source));
        EXPECT_EQ(copied, project + u"/" + CString(c.returned));
        EXPECT_EQ(SizeOf(copied), c.expected);
    }
    // The preview's copy goes to the folder's images, without the png8 copy.
    const std::string source = Picture(dir, "Wide Logo.png", 800, 100, CXIMAGE_FORMAT_PNG);
    kv::CopyLogoForPreview(CString(dir / "preview"), CString::FromUtf8(source));
    // The preview's logo follows the same height rule, 800 x 100 becoming 400 x 50, and its name
    // also loses the capitals and the blank.
    EXPECT_EQ(SizeOf(CString(dir / "preview/images/widelogo.png")), CSize(400, 50));
    EXPECT_FALSE(fs::exists(dir.path() / "preview/images/png8"));
}

TEST(MediaCopies, PicturesOtherThanGifJpegAndPngBecomePngs) {
    kvtest::TempDir dir;
    const CString project(dir / "Course");
    const CString bmp = CString::FromUtf8(Picture(dir, "My Button.bmp", 30, 20, CXIMAGE_FORMAT_BMP));
    const CString copied = kv::CopyPictureToProject(bmp, project);
    EXPECT_EQ(copied, project + u"/Images/mybutton.png");
    CxImage loaded;
    ASSERT_TRUE(loaded.Load(copied, CXIMAGE_FORMAT_PNG));
    // The conversion changes the format and the name but keeps the width of 30.
    EXPECT_EQ(loaded.GetWidth(), 30u);

    const CString jpeg = CString::FromUtf8(Picture(dir, "Photo.JPEG", 10, 10, CXIMAGE_FORMAT_JPG));
    // The extension is normalised as well as the name: Photo.JPEG becomes photo.jpg.
    EXPECT_EQ(kv::CopyPictureToProject(jpeg, project), project + u"/Images/photo.jpg");
    // Equal bytes show that the JPEG was copied as it stands. Decoding and saving it again could
    // alter the picture.
    EXPECT_EQ(kvtest::ReadBytes((dir.path() / "Course/Images/photo.jpg").string()),
              kvtest::ReadBytes(jpeg.ToUtf8()));

    // A file that does not load as a picture is kept as it is, under its own extension.
    const CString broken(dir.Write("src/Broken.bmp", "not a picture"));
    EXPECT_EQ(kv::CopyPictureToProject(broken, project), project + u"/Images/broken.bmp");
    EXPECT_EQ(kvtest::ReadBytes(dir / "Course/Images/broken.bmp"), "not a picture");
    // With no source picture the result is an empty path, not the path of the Images folder.
    EXPECT_EQ(kv::CopyPictureToProject(CString(), project), u"");
}
} // namespace
