// kvcourse publish on a saved course, with the installed files of the fixture.
#include "platform/base/settings/Profile.h"
#include "platform/base/system/MessageBox.h"
#include "publish/fixture/FixtureCourse.h"
#include "shell/ProgramInfo.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#ifdef KV_KVCOURSE
namespace {
// Runs a shell command and returns its exit code with all it wrote to standard output; callers add
// 2>&1 to get the error output too. The code is -1 when the pipe cannot be opened or the process
// did not end by a normal exit.
std::pair<int, std::string> RunTool(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, out};
    }
    char buf[4096];
    size_t n = 0;
    // Reads to the end of the output before pclose, so the tool is not cut off while it is still
    // writing.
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
    install.Write("source/publish/content/media/default_audio/ksv_caf.mp3", "caf");
    install.Write("source/publish/content/media/default_audio/ksv_waf.mp3", "waf");
    install.Write("source/publish/content/media/default_audio/ksv_again.mp3", "again");
    kvtest::FixtureCourse c;
    c.Add("1", 2, kvtest::FixtureCourse::List::Main, "Welcome");
    const std::string course = c.OutputFolder("Tool Course.ksv");
    {
        // Catches the message box of a failed save so that its text can be shown with the
        // assertion.
        kv::MessageBoxRecorder boxes;
        ASSERT_TRUE(c.doc.SaveCourseFile(CString(course)))
            << (boxes.Texts().empty() ? "" : boxes.Texts()[0].ToUtf8());
    }
    const std::string out = c.OutputFolder("published");
    // The variable is set for this one command only. The single quotes keep paths with spaces,
    // such as "Tool Course.ksv", in one argument.
    const std::string tool = std::string("KV_PROGRAM_FOLDER='") + install.Root() +
                             "/' '" KV_KVCOURSE "' publish '" + course + "' standalone '" + out + "' 2>&1";
    const auto [code, text] = RunTool(tool);
    EXPECT_EQ(code, 0) << text;
    EXPECT_NE(text.find("Publish has completed successfully to:"), std::string::npos) << text;
    EXPECT_NE(kvtest::ReadFile(out + "/index.htm").find("<title>Fixture Course</title>"), std::string::npos);
    // The files are named as the Publish view names them: the file name without what a name may not hold.
    EXPECT_TRUE(std::filesystem::exists(out + "/content/scripts/toolcourse.css"));

    // Files in the folder: kept unless --replace is given.
    const auto [again, refused] = RunTool(tool);
    EXPECT_EQ(again, 1) << refused;
    EXPECT_TRUE(std::filesystem::exists(out + "/index.htm"));
    // The last five characters are " 2>&1"; they are cut off and added again so that --replace
    // stands before the redirection.
    EXPECT_EQ(RunTool(tool.substr(0, tool.size() - 5) + " --replace 2>&1").first, 0);
    // An unknown target gives 2, which sets a usage error apart from the 1 of a refused publish.
    EXPECT_EQ(RunTool("'" KV_KVCOURSE "' publish '" + course + "' sideways '" + out + "' 2>&1").first, 2);
}

// The app package's customer identifier is the program's own setting: without it the tool says
// which setting is missing; with it the package is named after it.
TEST(KvcoursePublish, TheAppPackageTakesTheProgramsCustomerIdentifier) {
    kvtest::ScopedHome home;
    kvtest::FixtureInstall install;
    kvtest::FixtureCourse c;
    c.Add("1", 2, kvtest::FixtureCourse::List::Main, "Welcome");
    c.doc.AppNoProcessing = TRUE; // package only, no upload
    const std::string course = c.OutputFolder("App Course.ksv");
    ASSERT_TRUE(c.doc.SaveCourseFile(CString(course)));
    // The package is looked for in "app", the parent of this project folder.
    const std::string out = c.OutputFolder("app") + "/project";
    // Leak detection is off because a leak report at exit would change the tool's exit code, which
    // the test checks.
    const std::string tool = "ASAN_OPTIONS=detect_leaks=0 KV_PROGRAM_FOLDER='" + install.Root() +
                             "/' '" KV_KVCOURSE "' publish '" + course + "' app '" + out + "' 2>&1";

    const auto [refused, said] = RunTool(tool);
    EXPECT_EQ(refused, 1) << said;
    EXPECT_NE(said.find("setting CustomerId (section Publish of the key Software\\Dunmarle\\Kestrova 8"),
              std::string::npos)
        << said;

    // The program's profile must be selected before the write, so that the value lands where the
    // tool, a separate process, reads it.
    kv::UseProgramProfile();
    ASSERT_TRUE(kv::WriteProfileString(CString(u"Publish"), CString(u"CustomerId"), CString(u"acme")));
    const auto [code, text] = RunTool(tool);
    EXPECT_EQ(text.find("CustomerId"), std::string::npos) << text;
    bool packaged = false;
    for (const auto& entry : std::filesystem::directory_iterator(c.OutputFolder("app"))) {
        // rfind with position 0 matches only at the start of the name, so this is a prefix test.
        packaged = packaged || entry.path().filename().string().rfind("acme_", 0) == 0;
    }
    EXPECT_TRUE(packaged) << text;
    EXPECT_EQ(code, 0) << text;
}
#endif
