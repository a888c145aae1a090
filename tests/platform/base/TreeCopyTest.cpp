// The parallel tree copy: every folder and file once, links to folders left out, and the first
// failure stops it with the file and the reason.
#include "platform/base/files/TreeCopy.h"
#include "platform/base/system/SystemError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace fs = std::filesystem;

namespace {
std::map<std::string, std::string> TreeBelow(const fs::path& folder) {
    std::map<std::string, std::string> tree;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        tree[fs::relative(e.path(), folder).string()] = e.is_symlink() ? "link"
                                                        : e.is_regular_file()
                                                            ? kvtest::ReadBytes(e.path().string())
                                                            : "/";
    }
    return tree;
}

TEST(TreeCopy, CopiesEveryFolderAndFileOnceAndTellsTheStampsOfEach) {
    kvtest::TempDir dir;
    std::map<std::string, std::string> expected;
    // Enough files for several threads, in nested and empty folders.
    for (int i = 0; i < 300; ++i) {
        const std::string name =
            "src/Images/" + std::string(i % 3 == 0 ? "Resized/" : "") + "p" + std::to_string(i);
        dir.Write(name, std::string(static_cast<size_t>(i * 37), static_cast<char>('a' + i % 26)));
    }
    dir.Write("src/course.xml", "<x/>");
    fs::create_directories(dir / "src/Movies/empty");
    expected = TreeBelow(dir / "src");
    // A linked file gives its content; a linked folder, a FIFO are left out.
    dir.Write("outside/linked.txt", "linked");
    fs::create_symlink(dir / "outside/linked.txt", dir / "src/linked.txt");
    fs::create_directory_symlink(dir / "outside", dir / "src/outside");
    ASSERT_EQ(::mkfifo((dir / "src/pipe").c_str(), 0600), 0);
    expected["linked.txt"] = "linked";
    // A file of the same name in the target is replaced; others there stay.
    dir.Write("dst/course.xml", "old");
    dir.Write("dst/kept", "kept");
    expected["kept"] = "kept";

    std::mutex m;
    int told = 0;
    bool stampsMatch = true;
    kv::TreeCopy how;
    how.copied = [&](const kv::FileStamp& read, const kv::FileStamp& written) {
        std::lock_guard<std::mutex> lock(m);
        ++told;
        stampsMatch = stampsMatch && read.size == written.size && !(read == written);
    };
    ASSERT_TRUE(kv::CopyTreeInParallel(CString::FromUtf8(dir / "src"), CString::FromUtf8(dir / "dst"), how));
    EXPECT_EQ(TreeBelow(dir / "dst"), expected);
    EXPECT_EQ(told, 302);
    EXPECT_TRUE(stampsMatch);
}

TEST(TreeCopy, TheFirstFailureStopsTheCopyWithItsFileAndReason) {
    kvtest::TempDir dir;
    dir.Write("src/small", "abc");
    dir.Write("src/big", std::string(100000, 'b'));
    kv::TreeCopyFailure failure;
    // A source folder that is not there.
    EXPECT_FALSE(kv::CopyTreeInParallel(CString::FromUtf8(dir / "none"), CString::FromUtf8(dir / "dst"), {},
                                        &failure));
    EXPECT_EQ(failure.file, CString::FromUtf8(dir / "none"));
    EXPECT_EQ(failure.error, static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(failure.writing);
    // A file that finds no room, as on a full disk (no file may grow past 1000 bytes), is not left
    // half written.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        kv::TreeCopyFailure full;
        const bool ok = ::setrlimit(RLIMIT_FSIZE, &limit) == 0 &&
                        !kv::CopyTreeInParallel(CString::FromUtf8(dir / "src"),
                                                CString::FromUtf8(dir / "out"), {}, &full) &&
                        full.writing && full.file == CString::FromUtf8(dir / "src/big") &&
                        kv::GetLastSystemError() == full.error && !fs::exists(dir / "out/big");
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
} // namespace
