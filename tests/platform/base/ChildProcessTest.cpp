/*
 * Starts a shell in its own process group, lets its two background loops keep recreating a folder
 * and writing into it, then ends the group and checks that the folder stays away once removed.
 * Ending the shell alone would not do, since the loops are separate processes.
 */
#include "platform/base/system/ChildProcess.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

// A group whose members outlive their parent and keep writing into a folder: once the group is
// ended, the folder can be removed and nothing makes it again.
TEST(ChildProcess, AnEndedGroupWritesNothingMore) {
    kvtest::TempDir dir;
    const std::string folder = dir / "session";
    fs::create_directories(folder);
    std::string script = "for n in 1 2; do (while :; do mkdir -p '" + folder + "' && : > '" + folder +
                         "/f'$n; done) & done; wait";
    std::vector<std::string> args = {"sh", "-c", script};
    std::vector<char*> argv;
    for (std::string& a : args) {
        // The array holds pointers into args, so args must stay alive and unchanged until the
        // spawn, and a null pointer has to end the list.
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    const int pid = kv::SpawnInOwnGroup(argv.data(), nullptr);
    ASSERT_GT(pid, 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(folder + "/f2") && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(fs::exists(folder + "/f2")) << "both writers run";

    EXPECT_TRUE(kv::EndProcessGroup(pid, 10000));
    int status = 0;
    // Ending the group leaves the exit status of the shell to be collected here by its parent.
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    std::error_code ec;
    fs::remove_all(folder, ec);
    // A surviving loop would run mkdir -p again within this pause and bring the folder back.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(folder)) << "no member of the group is left to write";
    EXPECT_TRUE(kv::EndProcessGroup(pid, 100)) << "a group that is gone is ended";
}
