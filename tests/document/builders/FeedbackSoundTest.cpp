// The copy of a feedback sound into the project when a course is written.
#include "document/CourseMedia.h"
#include "platform/base/system/MessageBox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kvtest {
TEST(FeedbackSound, CopiedIntoTheProjectOrKeptWhenTheCopyFails) {
    TempDir dir;
    kv::MessageBoxRecorder messages;
    const std::string sound = dir.Write("Snd/Right Answer.WAV", "RIFF");
    std::filesystem::create_directories(dir.path() / "c/x/Questions/Audio");
    CString path(sound);
    CString name;
    kv::CopyFeedbackSound(CString(dir / "c/x.ksv"), path, name);
    EXPECT_EQ(path, CString(dir / "c/x/Questions/Audio/rightanswer.wav"));
    EXPECT_EQ(name, CString(u"rightanswer.wav"));
    EXPECT_EQ(ReadBytes(dir / "c/x/Questions/Audio/rightanswer.wav"), "RIFF");

    // A folder where the copy should go: the message, and the course keeps the author's file.
    std::filesystem::create_directories(dir.path() / "d/z/Questions/Audio/rightanswer.wav");
    CString kept(sound);
    kv::CopyFeedbackSound(CString(dir / "d/z.ksv"), kept, name);
    EXPECT_EQ(kept, CString(sound));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_TRUE(messages.Texts()[0].Find(u"Failed to copy file from") == 0);
}
} // namespace kvtest
