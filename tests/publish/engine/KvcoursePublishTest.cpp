// kvcourse publish on a saved course, with the installed files of the fixture.
#include "platform/base/MessageBox.h"
#include "publish/fixture/FixtureCourse.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>

#ifdef KV_KVCOURSE
namespace {
std::pair<int, std::string> RunTool(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, out};
    }
    char buf[4096];
    size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) {
        out.append(buf, n);
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}
} // namespace

TEST(KvcoursePublish, PublishesASavedCourse) {
    kvtest::ScopedHome home;
    kvtest::FixtureInstall install;
    install.Write("Source/publish/content/media/default audio/ksv_caf.mp3", "caf");
    install.Write("Source/publish/content/media/default audio/ksv_waf.mp3", "waf");
    install.Write("Source/publish/content/media/default audio/ksv_again.mp3", "again");
    kvtest::FixtureCourse c;
    c.Add("1", 2, kvtest::FixtureCourse::List::Main, "Welcome");
    const std::string course = c.OutputFolder("Tool Course.ksv");
    {
        kv::MessageBoxRecorder boxes;
        ASSERT_TRUE(c.doc.SaveCourseFile(CString(course))) << (boxes.Texts().empty() ? "" : boxes.Texts()[0].ToUtf8());
    }
    const std::string out = c.OutputFolder("published");
    const std::string tool = std::string("KV_PROGRAM_FOLDER='") + install.Root() + "/' '" KV_KVCOURSE "' publish '" +
                             course + "' standalone '" + out + "' 2>&1";
    const auto [code, text] = RunTool(tool);
    EXPECT_EQ(code, 0) << text;
    EXPECT_NE(text.find("Publish has completed successfully to:"), std::string::npos) << text;
    EXPECT_NE(kvtest::ReadFile(out + "/index.htm").find("<title>Fixture Course</title>"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(out + "/content/scripts/tool course.css"));

    // Files in the folder: kept unless --replace is given.
    const auto [again, refused] = RunTool(tool);
    EXPECT_EQ(again, 1) << refused;
    EXPECT_TRUE(std::filesystem::exists(out + "/index.htm"));
    EXPECT_EQ(RunTool(tool.substr(0, tool.size() - 5) + " --replace 2>&1").first, 0);
    EXPECT_EQ(RunTool("'" KV_KVCOURSE "' publish '" + course + "' sideways '" + out + "' 2>&1").first, 2);
}
#endif
