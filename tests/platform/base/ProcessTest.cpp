/*
 * Starts real child processes and checks what they received and how they ended. A waited-for child
 * reports through its exit code, while a detached one is observed through a file it writes into a
 * TempDir, which the test polls. The children are small sh scripts, so a POSIX shell must be on
 * the PATH.
 */
#include "platform/base/system/Process.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {
// A child that writes each of its arguments, NUL-terminated, to the file named first.
std::vector<CString> Recorder(const std::string& out) {
    // After "sh -c script" the next argument becomes $0, here the output file, and the later ones
    // are what "for a" loops over. The NUL after each keeps empty arguments and those with spaces
    // apart.
    return {"sh", "-c", "for a; do printf '%s\\0' \"$a\"; done > \"$0\"", CString::FromUtf8(out)};
}
} // namespace

TEST(Process, ArgumentsReachTheChildUnchanged) {
    kvtest::TempDir dir;
    const std::string out = dir / "args";
    // Each of these would change or disappear if a shell or a quoting step came between: "$HOME"
    // would expand and the empty one would be lost.
    const std::vector<CString> tricky = {
        "two words", "\"quoted\"", "it's",        "$HOME",  "a;rm -rf x",
        "`id`",      "",           "back\\slash", "%TEMP%", "caf\xC3\xA9",
    };
    std::vector<CString> args = Recorder(out);
    args.insert(args.end(), tricky.begin(), tricky.end());
    int code = -1;
    ASSERT_TRUE(kv::RunProcessAndWait(args, kv::ProcessWindow::Hidden, &code));
    EXPECT_EQ(code, 0);
    std::string expected;
    for (const CString& a : tricky) {
        // This has to be the character '\0'. The string "\0" would count as empty and append
        // nothing.
        expected += a.ToUtf8() + '\0';
    }
    EXPECT_EQ(kvtest::ReadBytes(out), expected);
}

TEST(Process, ExitCodeComesBack) {
    int code = -1;
    ASSERT_TRUE(kv::RunProcessAndWait({"sh", "-c", "exit 7"}, kv::ProcessWindow::Hidden, &code));
    EXPECT_EQ(code, 7);
    // The shell kills itself with SIGTERM, signal 15. Death by a signal is reported as 128 plus
    // its number, here 143.
    ASSERT_TRUE(kv::RunProcessAndWait({"sh", "-c", "kill -TERM $$"}, kv::ProcessWindow::Hidden, &code));
    EXPECT_EQ(code, 128 + 15);
    // A program that cannot be started and an empty argument list give false, not an exit code.
    EXPECT_FALSE(kv::RunProcessAndWait({"/nonexistent/program"}, kv::ProcessWindow::Hidden, &code));
    EXPECT_FALSE(kv::RunProcessAndWait({}, kv::ProcessWindow::Hidden, &code));
    EXPECT_EQ(kv::GetCurrentProcessId(), static_cast<DWORD>(::getpid()));
}

TEST(Process, DetachedStartReturnsAtOnce) {
    kvtest::TempDir dir;
    const std::string out = dir / "done";
    int pid = 0;
    ASSERT_TRUE(kv::StartProcess({"sh", "-c", "sleep 0.2; echo done > \"$0\"", CString::FromUtf8(out)},
                                 kv::ProcessWindow::Hidden, &pid));
    EXPECT_GT(pid, 0);
    // Waits at most 200 times 50 ms, about 10 seconds, and stops as soon as the file has content.
    for (int i = 0; i < 200 && kvtest::ReadBytes(out).empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(kvtest::ReadBytes(out), "done\n");
}

TEST(Process, OpeningGoesThroughXdgOpen) {
    kvtest::TempDir dir;
    const std::string out = dir / "opened";
    const std::string script =
        dir.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + out + "\"\n");
    // Without the execute permission the search through PATH could not run the script.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", ((dir.path() / "bin").string() + ":" + savedPath).c_str(), 1);
    const bool opened = kv::OpenWithDefaultApplication("-n file;$x.htm");
    // PATH is restored before the ASSERT, which would leave the test on failure and pass the
    // changed PATH on to later tests.
    setenv("PATH", savedPath.c_str(), 1);
    ASSERT_TRUE(opened);
    for (int i = 0; i < 200 && kvtest::ReadBytes(out).empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // A leading '-' cannot pass for an option.
    EXPECT_EQ(kvtest::ReadBytes(out), "./-n file;$x.htm\n");
    EXPECT_FALSE(kv::OpenWithDefaultApplication(""));
}
