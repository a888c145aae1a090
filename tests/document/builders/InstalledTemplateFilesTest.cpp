// What the screen templates and the default question sounds name is installed where the program
// looks for it: a course made from every layout template saves, and its settings become the
// defaults, without a single message.
#include "document/builders/BuilderFixture.h"

#include "document/CourseSettings.h"
#include "document/NewCourseDefaults.h"
#include "document/builders/ScreenLayouts.h"
#include "platform/base/files/FileOps.h"

#include <filesystem>

namespace kvtest {
namespace {
namespace fs = std::filesystem;

// The installed files the templates and the sounds name, copied into the fixture's program
// folder by the relative paths they have in the program's data folder.
void InstallFromData(const fs::path& program) {
    const fs::path data(KV_SOURCE_DATA);
    for (const char* relative : {"tmp_small.png", "tmp_medium.png", "tmp_large.png",
                                 "source/publish/content/media/default_audio/ksv_caf.mp3",
                                 "source/publish/content/media/default_audio/ksv_waf.mp3",
                                 "source/publish/content/media/default_audio/ksv_again.mp3"}) {
        ASSERT_TRUE(fs::is_regular_file(data / relative)) << relative << " is not installed";
        fs::create_directories((program / relative).parent_path());
        fs::copy_file(data / relative, program / relative, fs::copy_options::overwrite_existing);
    }
}

class InstalledTemplateFiles : public BuilderTest {};

TEST_F(InstalledTemplateFiles, ACourseOfEveryLayoutTemplateSavesWithoutAMessage) {
    InstallFromData(program.path());
    ScopedHome home;
    CKestrovaDoc course;
    ASSERT_TRUE(course.OnNewDocument());
    // The sounds of a new course are the installed ones.
    EXPECT_TRUE(fs::is_regular_file(course.DefaultAudioCorrect.ToUtf8()))
        << course.DefaultAudioCorrect.ToUtf8();
    CMetaMPage* after = nullptr;
    int number = 1;
    for (int layout : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, kv::kLayoutTextOnly, kv::kLayoutBlank}) {
        for (int sizeClass : {0, 1, 2}) {
            const CString key = CString::Formatted(u"%d", number);
            after =
                kv::AddScreenOfLayout(course, layout, CString(u"Screen ") + key, key, after, sizeClass, 1);
            ASSERT_NE(after, nullptr) << layout;
            ++number;
        }
    }
    EXPECT_TRUE(kv::IsExistingFile(kv::GetTempPreviewImagePath(1)))
        << kv::GetTempPreviewImagePath(1).ToUtf8();
    const std::string path = program / "courses/every layout.ksv";
    fs::create_directories(program.path() / "courses");
    EXPECT_TRUE(course.SaveCourseFile(CString(path)));
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts().front().ToUtf8();

    // "Set the current settings as default" copies the same sounds.
    EXPECT_TRUE(kv::SaveCurrentSettingsAsDefaults(&course));
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts().front().ToUtf8();
}
} // namespace
} // namespace kvtest
