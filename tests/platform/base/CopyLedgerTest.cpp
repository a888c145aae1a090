// The ledger of copies and picture sizes: an entry answers only while none of its files changed.
#include "platform/base/files/CopyLedger.h"
#include "platform/base/files/FileBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Each case gets its own ledger, notes the copy, makes one change and asks again. Only the
// untouched pair asked with the noted recipe may answer yes.
TEST(CopyLedger, ACopyIsHeldUntilEitherFileOrTheRecipeChanges) {
    kvtest::TempDir dir;
    const CString source(dir.Write("src/sound.mp3", "aaaa").c_str());
    const CString target(dir.Write("course/sound.mp3", "aaaa").c_str());
    // The change runs between the note and the question. The recipe is the one asked with; the
    // note is made with "copy" each time, so the second case differs in its recipe alone while no
    // file changes.
    struct Case {
        const char* name;
        void (*change)(const CString& source, const CString& target);
        const char16_t* recipe;
        bool held;
    };
    const Case cases[] = {
        {"nothing changed", [](const CString&, const CString&) {}, u"copy", true},
        {"another recipe", [](const CString&, const CString&) {}, u"copy resized", false},
        // Same size, same bytes even: a rewrite is a change.
        {"source rewritten", [](const CString& s, const CString&) { kv::WriteFileAtomic(s, "aaaa"); },
         u"copy", false},
        {"target rewritten", [](const CString&, const CString& t) { kv::WriteFileAtomic(t, "aaaa"); },
         u"copy", false},
        {"target removed", [](const CString&, const CString& t) { std::filesystem::remove(t.ToUtf8()); },
         u"copy", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kv::CopyLedger ledger;
        // Every round starts with a target that is there and freshly written, so no case depends
        // on what the one before did to it.
        kv::WriteFileAtomic(target, "aaaa");
        // The two files already hold equal bytes, yet a new ledger says no: what counts is a note,
        // not a comparison of contents.
        EXPECT_FALSE(ledger.Holds(target, source, u"copy"));
        ledger.NoteCopy(target, source, u"copy");
        c.change(source, target);
        EXPECT_EQ(ledger.Holds(target, source, c.recipe), c.held);
    }
    // A copy from another source is not held.
    kv::CopyLedger ledger;
    const CString other(dir.Write("src/other.mp3", "aaaa").c_str());
    ledger.NoteCopy(target, source, u"copy");
    EXPECT_FALSE(ledger.Holds(target, other, u"copy"));
    // Nothing is noted for a file that is not there.
    ledger.NoteCopy(CString((dir / "missing").c_str()), source, u"copy");
    // Both the note and the question name a path that does not exist, so a missing file must
    // neither gain an entry nor count as unchanged.
    EXPECT_FALSE(ledger.Holds(CString((dir / "missing").c_str()), source, u"copy"));
}

TEST(CopyLedger, APictureSizeIsKnownWhileTheFileIsUnchanged) {
    kvtest::TempDir dir;
    const CString file(dir.Write("a.png", "png bytes").c_str());
    kv::CopyLedger ledger;
    CSize size;
    EXPECT_FALSE(ledger.KnownPictureSize(file, size));
    ledger.NotePictureSize(file, CSize(30, 20));
    // An ASSERT, because the size compared next means something only after a successful lookup.
    ASSERT_TRUE(ledger.KnownPictureSize(file, size));
    EXPECT_EQ(size, CSize(30, 20));
    // Another spelling of the same file (a link) shares the entry.
    std::filesystem::create_symlink(file.ToUtf8(), dir / "link.png");
    EXPECT_TRUE(ledger.KnownPictureSize(CString((dir / "link.png").c_str()), size));
    // The same bytes are written again, so the noted size would still be right. The ledger goes by
    // the state of the file and gives up the entry all the same.
    kv::WriteFileAtomic(file, "png bytes");
    EXPECT_FALSE(ledger.KnownPictureSize(file, size));
    ledger.Clear();
    EXPECT_FALSE(ledger.KnownPictureSize(file, size));
}
} // namespace

// NoteDuplicate works on stamps alone: whatever is known of the original's stamp, as a copy and as
// a picture, is then also known of the other file. The caller vouches that the bytes are equal.
TEST(CopyLedger, AByteCopyIsKnownAsItsOriginalWas) {
    kvtest::TempDir dir;
    const CString source(dir.Write("src/photo.jpg", "jpeg").c_str());
    const CString original(dir.Write("a/photo.jpg", "made").c_str());
    const CString copy(dir.Write("b/photo.jpg", "made").c_str());
    const CString stranger(dir.Write("c/photo.jpg", "made").c_str());
    kv::CopyLedger ledger;
    ledger.NoteCopy(original, source, u"picture 2 border 1");
    ledger.NotePictureSize(original, CSize(40, 30));
    kv::FileStamp originalStamp;
    kv::FileStamp copyStamp;
    kv::FileStamp strangerStamp;
    // The stamps are taken after the notes and before any rewrite, so this one describes the
    // original exactly as it was noted.
    ASSERT_TRUE(kv::GetFileStamp(original, originalStamp));
    ASSERT_TRUE(kv::GetFileStamp(copy, copyStamp));
    ASSERT_TRUE(kv::GetFileStamp(stranger, strangerStamp));
    // The order of arguments matters: the new copy comes first, the file it was made from second.
    ledger.NoteDuplicate(copyStamp, originalStamp);
    // No NoteCopy was ever made for this file. The yes comes from the original's entry, for the
    // same source and the same recipe.
    EXPECT_TRUE(ledger.Holds(copy, source, u"picture 2 border 1"));
    CSize size;
    ASSERT_TRUE(ledger.KnownPictureSize(copy, size));
    EXPECT_EQ(size, CSize(40, 30));
    // An original changed since it was noted tells nothing.
    kv::WriteFileAtomic(original, "made");
    // The fresh stamp describes the rewritten file, while the notes belong to the earlier state,
    // so there is nothing to hand on to the stranger.
    ASSERT_TRUE(kv::GetFileStamp(original, originalStamp));
    ledger.NoteDuplicate(strangerStamp, originalStamp);
    EXPECT_FALSE(ledger.Holds(stranger, source, u"picture 2 border 1"));
    EXPECT_FALSE(ledger.KnownPictureSize(stranger, size));
}

// CopyFileAtomic consults the shared ledger of GetCopyLedger. The stamps the first copy reports
// are noted as duplicates, and the second copy then finds source and target unchanged and leaves
// the target alone.
TEST(CopyLedger, AByteCopyIsLeftAsItIsByTheNextCopyWhileBothAreUnchanged) {
    kvtest::TempDir dir;
    const CString source(dir.Write("a/sound.mp3", "sound").c_str());
    const CString target((dir / "b/sound.mp3").c_str());
    // The target is not made with Write, and the copy needs its folder to exist already.
    std::filesystem::create_directories(dir / "b");
    kv::FileStamp read;
    kv::FileStamp written;
    kv::AtomicCopy how;
    how.read = &read;
    how.written = &written;
    ASSERT_TRUE(kv::CopyFileAtomic(source, target, how));
    // The written target is the duplicate and the source that was read is its original.
    kv::GetCopyLedger().NoteDuplicate(written, read);
    kv::FileStamp again;
    // A second stamp receives the next result, so the first stays available for comparison.
    how.written = &again;
    ASSERT_TRUE(kv::CopyFileAtomic(source, target, how));
    // A real copy would have put a new file in place with a stamp of its own. Equal stamps show
    // that the target was not touched.
    EXPECT_EQ(again, written);
    // A source changed since is copied again.
    kv::WriteFileAtomic(source, "other sound");
    ASSERT_TRUE(kv::CopyFileAtomic(source, target, how));
    // A different inode shows that the target was replaced by a new file, not merely reported as
    // copied.
    EXPECT_NE(again.inode, written.inode);
    EXPECT_EQ(kvtest::ReadBytes(target.ToUtf8()), "other sound");
    // This ledger is shared by the whole process, so its entries must not outlive the temporary
    // folder they describe.
    kv::GetCopyLedger().Clear();
}
