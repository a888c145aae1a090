// A picture file is decoded once however often its objects are shown, hidden and drawn into
// thumbnails, and decoded again once the file changes on disk.
#include "PictureFixtures.h"

#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/DecodedPictures.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {
TEST(DecodedPictures, AFileIsDecodedOnceForEveryShowAndDrawUntilItChanges) {
    kv::ForgetDecodedPictures();
    kvtest::TempDir dir;
    const std::string file = kvtest::WritePicture(dir / "red.png", 40, 20, CXIMAGE_FORMAT_PNG,
                                                  [](int, int) { return RGB(200, 0, 0); });
    CComponentImage first;
    CComponentImage second;
    for (CComponentImage* picture : {&first, &second}) {
        picture->SetPosition(CRect(0, 0, 40, 20), TRUE);
        picture->SetImageFile(CString(file.c_str()));
    }
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 40, 20);
    CBitmap* old = dc.SelectObject(&bitmap);

    const long before = CxImage::DecodeCount();
    for (int i = 0; i < 5; ++i) {
        first.Show();
        first.Hide();
        second.Draw(&dc); // a thumbnail of a screen not shown
    }
    EXPECT_EQ(CxImage::DecodeCount() - before, 1);

    // Another picture under the same name: decoded anew, and shown as it is now.
    std::filesystem::remove(file);
    kvtest::WritePicture(file, 60, 30, CXIMAGE_FORMAT_PNG, [](int, int) { return RGB(0, 0, 200); });
    first.Show();
    EXPECT_EQ(CxImage::DecodeCount() - before, 2);
    EXPECT_EQ(first.GetPictureWidth(), 60);
    first.Hide();
    second.Draw(&dc);
    EXPECT_EQ(CxImage::DecodeCount() - before, 2);
    dc.SelectObject(old);
}

TEST(DecodedPictures, AFileThatDoesNotDecodeIsNotKept) {
    kv::ForgetDecodedPictures();
    kvtest::TempDir dir;
    const std::string file = dir.Write("broken.png", "not a picture");
    CxImage picture;
    const long before = CxImage::DecodeCount();
    EXPECT_FALSE(kv::LoadDecodedPicture(picture, CString(file.c_str()), CXIMAGE_FORMAT_PNG));
    EXPECT_FALSE(kv::LoadDecodedPicture(picture, CString(file.c_str()), CXIMAGE_FORMAT_PNG));
    EXPECT_FALSE(picture.IsValid());
    EXPECT_EQ(CxImage::DecodeCount() - before, 2);
}
TEST(DecodedPictures, AMissingFileIsLookedForAgainOnlyOnceItsFolderChanges) {
    kv::ForgetDecodedPictures();
    kvtest::TempDir dir;
    struct Case {
        const char* name;
        const char* missing; // the file, under folders that may be missing too
    };
    for (const Case& c :
         {Case{"in its folder", "pictures/tile.png"}, Case{"folder missing", "gone/deeper/tile.png"}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(dir / "pictures");
        const std::string file = dir / c.missing;
        CxImage picture;
        const long before = kv::PictureFileReads();
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(kv::LoadDecodedPicture(picture, CString(file.c_str()), CXIMAGE_FORMAT_PNG));
        }
        EXPECT_EQ(kv::PictureFileReads() - before, 1);
        EXPECT_FALSE(picture.IsValid());
        // Put there, it loads at once.
        kvtest::WritePicture(file, 8, 4, CXIMAGE_FORMAT_PNG, [](int, int) { return RGB(0, 200, 0); });
        ASSERT_TRUE(kv::LoadDecodedPicture(picture, CString(file.c_str()), CXIMAGE_FORMAT_PNG));
        EXPECT_EQ(picture.GetWidth(), 8U);
    }
    // There under another spelling but not a picture: not missing, so read each time.
    dir.Write("Broken.PNG", "not a picture");
    const std::string otherwise = dir / "broken.png";
    CxImage picture;
    const long before = kv::PictureFileReads();
    EXPECT_FALSE(kv::LoadDecodedPicture(picture, CString(otherwise.c_str()), CXIMAGE_FORMAT_PNG));
    EXPECT_FALSE(kv::LoadDecodedPicture(picture, CString(otherwise.c_str()), CXIMAGE_FORMAT_PNG));
    EXPECT_EQ(kv::PictureFileReads() - before, 2);
}

TEST(DecodedPictures, AHiddenPictureDrawnTwiceWhileBitmapsAreKeptMakesItsBitmapOnce) {
    kv::ForgetDecodedPictures();
    kvtest::TempDir dir;
    const std::string file = kvtest::WritePicture(dir / "red.png", 40, 20, CXIMAGE_FORMAT_PNG,
                                                  [](int, int) { return RGB(200, 0, 0); });
    CComponentImage hidden;
    CComponentImage shown;
    for (CComponentImage* picture : {&hidden, &shown}) {
        picture->SetPosition(CRect(0, 0, 40, 20), TRUE);
        picture->SetImageFile(CString(file.c_str()));
        picture->Hide();
    }
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 40, 20);
    CBitmap* old = dc.SelectObject(&bitmap);

    long made = CComponentImage::DisplayBitmapsMade();
    hidden.Draw(&dc);
    hidden.Draw(&dc);
    EXPECT_EQ(CComponentImage::DisplayBitmapsMade() - made, 2);
    EXPECT_EQ(hidden.GetDisplayBitmap(), nullptr);

    made = CComponentImage::DisplayBitmapsMade();
    {
        const CComponentImage::KeepDrawnBitmaps keep;
        {
            const CComponentImage::KeepDrawnBitmaps inner;
            hidden.Draw(&dc);
            shown.Draw(&dc);
        }
        hidden.Draw(&dc);
        EXPECT_NE(hidden.GetDisplayBitmap(), nullptr);
        shown.Show(); // shown meanwhile: keeps its bitmap afterwards
    }
    EXPECT_EQ(CComponentImage::DisplayBitmapsMade() - made, 3); // two for the drawings, one for the show
    EXPECT_EQ(hidden.GetDisplayBitmap(), nullptr);
    EXPECT_NE(shown.GetDisplayBitmap(), nullptr);
    EXPECT_EQ(GetRValue(dc.GetPixel(CPoint(20, 10))), 200);

    // A picture deleted while its bitmap is kept is forgotten.
    {
        const CComponentImage::KeepDrawnBitmaps keep;
        auto gone = std::make_unique<CComponentImage>();
        gone->SetPosition(CRect(0, 0, 40, 20), TRUE);
        gone->SetImageFile(CString(file.c_str()));
        gone->Hide();
        gone->Draw(&dc);
    }
    dc.SelectObject(old);
}
// Decoded ahead on the worker's thread, or by the load that finds it not yet begun, or waited for
// when begun: each file is decoded once whichever comes first, and a later change decodes it anew.
TEST(DecodedPictures, PicturesAskedForAheadAreDecodedOnceWhicheverLoadsThemFirst) {
    kv::ForgetDecodedPictures();
    kvtest::TempDir dir;
    std::vector<std::pair<CString, DWORD>> files;
    for (int i = 0; i < 24; ++i) {
        const std::string file =
            kvtest::WritePicture(dir / ("p" + std::to_string(i) + ".png"), 10 + i, 8, CXIMAGE_FORMAT_PNG,
                                 [](int, int) { return RGB(0, 0, 200); });
        files.emplace_back(CString(file.c_str()), CXIMAGE_FORMAT_PNG);
    }
    const std::vector<std::pair<CString, DWORD>> ahead(files.begin(), files.begin() + 8);
    long before = CxImage::DecodeCount();
    kv::DecodeAhead(ahead);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (CxImage::DecodeCount() - before < 8 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    ASSERT_EQ(CxImage::DecodeCount() - before, 8);
    for (std::size_t i = 0; i < ahead.size(); ++i) {
        CxImage picture;
        ASSERT_TRUE(kv::LoadDecodedPicture(picture, ahead[i].first, CXIMAGE_FORMAT_PNG));
        EXPECT_EQ(picture.GetWidth(), 10 + i);
    }
    EXPECT_EQ(CxImage::DecodeCount() - before, 8);

    // Asked for and loaded at once, again and again: racing the worker decodes nothing twice.
    before = CxImage::DecodeCount();
    kv::DecodeAhead(files);
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = files.size(); i-- > 0;) {
            CxImage picture;
            ASSERT_TRUE(kv::LoadDecodedPicture(picture, files[i].first, CXIMAGE_FORMAT_PNG));
            EXPECT_EQ(picture.GetWidth(), 10 + i);
        }
        kv::DecodeAhead(files);
    }
    EXPECT_EQ(CxImage::DecodeCount() - before, 16);

    // A file changed since its decoding ahead shows as it is now; one that is not a picture fails.
    const std::string changed = files[0].first.ToUtf8();
    std::filesystem::remove(changed);
    kvtest::WritePicture(changed, 50, 5, CXIMAGE_FORMAT_PNG, [](int, int) { return RGB(0, 200, 0); });
    const std::string broken = dir.Write("broken.png", "not a picture");
    kv::DecodeAhead({files[0], {CString(broken.c_str()), CXIMAGE_FORMAT_PNG}});
    CxImage picture;
    ASSERT_TRUE(kv::LoadDecodedPicture(picture, files[0].first, CXIMAGE_FORMAT_PNG));
    EXPECT_EQ(picture.GetWidth(), 50U);
    EXPECT_FALSE(kv::LoadDecodedPicture(picture, CString(broken.c_str()), CXIMAGE_FORMAT_PNG));
    kv::ForgetDecodedPictures(); // with the worker perhaps still at work
}
} // namespace
