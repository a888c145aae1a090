// A picture file is decoded once however often its objects are shown, hidden and drawn into
// thumbnails, and decoded again once the file changes on disk.
#include "PictureFixtures.h"

#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/DecodedPictures.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"

#include <gtest/gtest.h>

#include <filesystem>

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
        second.Draw(&dc);  // a thumbnail of a screen not shown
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
} // namespace
