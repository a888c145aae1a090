// The program started without a display says so on standard error and ends with a failure.
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <string>
#include <vector>

// Starts KV_PROGRAM as a child process with the two display variables taken out of its environment
// and standard error sent to a file, then checks the exit code and the text written.
extern char** environ;

TEST(NoDisplay, TheProgramSaysSoAndExitsWithAFailure) {
    kvtest::TempDir dir;
    std::string errors = dir / "stderr.txt";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("WAYLAND_DISPLAY=", 0) != 0) {
            env.push_back(entry);
        }
    }
    std::vector<char*> envp;
    // envp points into the strings of env, so env must be complete before this loop and stay
    // unchanged until posix_spawn has run.
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string program = KV_PROGRAM;
    char* args[] = {program.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, args, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A child ended by a signal stops the test here, so a crash does not pass for an orderly
    // failure.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(kvtest::ReadBytes(errors).find("cannot open the display"), std::string::npos)
        << kvtest::ReadBytes(errors);
}
