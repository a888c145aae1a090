// The file checks a picture store leans on: one file under two spellings, a resized copy that is
// current, and copies made as bytes, whose size the ledger carries over from their source.
#include "PictureFixtures.h"

#include "objects/pictures/PictureCopies.h"
#include "platform/base/files/CopyLedger.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
namespace fs = std::filesystem;

TEST(PictureCopies, SameFileUnderEverySpelling) {
    kvtest::TempDir dir;
    const std::string photo = dir.Write("Images/Photo.jpg", "jpeg");
    dir.Write("Images/other.jpg", "jpeg");
    fs::create_directory(dir / "Images/folder");
    const std::string base = dir.path().string();
    const struct {
        std::string a;
        std::string b;
        bool same;
    } cases[] = {
        {photo, photo, true},
        // A spelling in another case is the file that is there.
        {base + "/images/photo.JPG", base + "/images/photo.JPG", true},
        {base + "/images/photo.JPG", photo, true},
        {base + "/Images/other.jpg", photo, false},
        {base + "/Images/missing.jpg", base + "/Images/missing.jpg", false},
        {base + "/Images/folder", base + "/Images/folder", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " | " + c.b);
        EXPECT_EQ(kv::IsSameFile(CString::FromUtf8(c.a), CString::FromUtf8(c.b)), c.same);
        EXPECT_EQ(kv::IsSameFile(CString::FromUtf8(c.b), CString::FromUtf8(c.a)), c.same);
    }
    // Two files that differ only in case are two files.
    const std::string lower = dir.Write("Images/photo.jpg", "other jpeg");
    EXPECT_FALSE(kv::IsSameFile(CString::FromUtf8(lower), CString::FromUtf8(photo)));
}

TEST(PictureCopies, AResizedCopyIsCurrentWhenOfTheSizeAndNotOlder) {
    kvtest::TempDir dir;
    kv::GetCopyLedger().Clear();
    const CString source =
        CString::FromUtf8(kvtest::WriteGradient(dir / "Images/a.png", 40, 30, CXIMAGE_FORMAT_PNG));
    const CString copy =
        CString::FromUtf8(kvtest::WriteGradient(dir / "Images/Resized/a.png", 20, 15, CXIMAGE_FORMAT_PNG));
    auto current = [&](int w, int h) {
        kv::FileStamp stamp;
        EXPECT_TRUE(kv::GetFileStamp(source, stamp));
        const bool byPath = kv::IsCurrentResizedCopy(copy, w, h, source);
        EXPECT_EQ(kv::IsCurrentResizedCopy(copy, w, h, stamp), byPath);
        return byPath;
    };
    const std::int64_t now = 1700000000;
    ASSERT_TRUE(kv::SetFileModifiedTime(source, now));
    ASSERT_TRUE(kv::SetFileModifiedTime(copy, now));
    EXPECT_TRUE(current(20, 15));
    EXPECT_FALSE(current(21, 15));
    ASSERT_TRUE(kv::SetFileModifiedTime(copy, now - 1));
    EXPECT_FALSE(current(20, 15));
    ASSERT_TRUE(kv::SetFileModifiedTime(copy, now + 60));
    EXPECT_TRUE(current(20, 15));
    // A copy rewritten at another size is not taken for the size the ledger knew.
    kvtest::WriteGradient(copy.ToUtf8(), 22, 15, CXIMAGE_FORMAT_PNG);
    EXPECT_FALSE(current(20, 15));
    EXPECT_TRUE(current(22, 15));
    EXPECT_FALSE(
        kv::IsCurrentResizedCopy(CString::FromUtf8(dir / "Images/Resized/none.png"), 20, 15, source));
}

TEST(PictureCopies, ABytesCopyCarriesTheSizeOfTheVersionItRead) {
    kvtest::TempDir dir;
    kv::CopyLedger& ledger = kv::GetCopyLedger();
    ledger.Clear();
    const CString source =
        CString::FromUtf8(kvtest::WriteGradient(dir / "a/Images/p.jpg", 40, 30, CXIMAGE_FORMAT_JPG));
    const CString target = CString::FromUtf8(dir / "b/Images/p.jpg");
    CSize size;

    // Unknown source size: the copy is made (its folder too), its size stays unknown to the ledger.
    kv::PictureByteCopy made;
    ASSERT_TRUE(kv::CopyPictureBytes(source, target, &made));
    EXPECT_TRUE(kvtest::ReadBytes(target.ToUtf8()) == kvtest::ReadBytes(source.ToUtf8()));
    ASSERT_TRUE(made.stamped);
    kv::FileStamp stamp;
    ASSERT_TRUE(kv::GetFileStamp(source, stamp));
    EXPECT_TRUE(made.read == stamp);
    ASSERT_TRUE(kv::GetFileStamp(target, stamp));
    EXPECT_TRUE(made.written == stamp);
    EXPECT_FALSE(ledger.KnownPictureSize(target, size));

    // Known: the copy's size is known too, and equals what its header says.
    ledger.NotePictureSize(source, CSize(40, 30));
    ASSERT_TRUE(kv::CopyPictureBytes(source, target));
    ASSERT_TRUE(ledger.KnownPictureSize(target, size));
    EXPECT_EQ(size, CSize(40, 30));
    EXPECT_EQ(kvtest::PictureSize(target.ToUtf8()), CSize(40, 30));

    // A source rewritten since its size was noted passes on no size.
    kvtest::WriteGradient(source.ToUtf8(), 50, 30, CXIMAGE_FORMAT_JPG);
    ASSERT_TRUE(kv::CopyPictureBytes(source, target));
    EXPECT_FALSE(ledger.KnownPictureSize(target, size));
    EXPECT_EQ(kv::PictureFileSize(target), CSize(50, 30));

    // A source that is not there writes nothing.
    EXPECT_FALSE(kv::CopyPictureBytes(CString::FromUtf8(dir / "a/Images/none.jpg"),
                                      CString::FromUtf8(dir / "c/x.jpg")));
    EXPECT_FALSE(fs::exists(dir / "c"));
    ledger.Clear();
}
} // namespace
