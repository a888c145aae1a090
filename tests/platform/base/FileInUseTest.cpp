// One holder of a file at a time: the lock file beside it, its removal on release, and the lock
// file a crashed holder left, which holds nothing.
#include "platform/base/files/FileInUse.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace {
using Outcome = kv::FileInUse::Outcome;

TEST(FileInUse, OneHolderAtATimeAndTheLockFileGoesWithIt) {
    kvtest::TempDir dir;
    const CString course = CString::FromUtf8(dir / "Lesson.ksv");
    const std::string lockFile = dir / ".Lesson.ksv.lock";
    EXPECT_EQ(kv::FileInUse::LockFileOf(course), CString::FromUtf8(lockFile));

    kv::FileInUse first;
    EXPECT_EQ(first.Hold(course), Outcome::Held);
    EXPECT_EQ(first.HeldPath(), course);
    EXPECT_TRUE(std::filesystem::exists(lockFile));
    kv::FileInUse second;
    EXPECT_EQ(second.Hold(course), Outcome::HeldElsewhere);
    EXPECT_TRUE(second.HeldPath().IsEmpty());

    first.Release();
    EXPECT_FALSE(std::filesystem::exists(lockFile));
    EXPECT_EQ(second.Hold(course), Outcome::Held);
    // Holding another file lets go of the first.
    EXPECT_EQ(second.Hold(CString::FromUtf8(dir / "Other.ksv")), Outcome::Held);
    EXPECT_FALSE(std::filesystem::exists(lockFile));
    EXPECT_EQ(first.Hold(course), Outcome::Held);
}

TEST(FileInUse, TheLockFileOfAHolderThatCrashedHoldsNothing) {
    kvtest::TempDir dir;
    const CString course = CString::FromUtf8(dir / "Lesson.ksv");
    // What a holder that ended without letting go leaves: the file, no lock on it.
    const int left = ::open((dir / ".Lesson.ksv.lock").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(left, 0);
    ::close(left);
    kv::FileInUse holder;
    EXPECT_EQ(holder.Hold(course), Outcome::Held);
    holder.Release();
    EXPECT_FALSE(std::filesystem::exists(dir / ".Lesson.ksv.lock"));
}

TEST(FileInUse, AFolderWithoutRoomForTheLockFileIsNotTold) {
    kv::FileInUse holder;
    EXPECT_EQ(holder.Hold(u"/nonexistent-folder-kv/Lesson.ksv"), Outcome::NotAvailable);
    EXPECT_TRUE(holder.HeldPath().IsEmpty());
}
} // namespace
