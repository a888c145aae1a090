// The program finds its installed data from where it runs: beside the executable in a build
// tree, under <prefix>/share/kestrova once installed.
#include "platform/base/UserFolders.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {
// Every file below root, by its path relative to root.
std::set<std::string> Files(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.is_regular_file()) {
            files.insert(fs::relative(e.path(), root).string());
        }
    }
    return files;
}

bool HoldsEveryDataFile(const fs::path& folder) {
    const fs::path data = KV_DATA_DIR;
    for (const std::string& f : Files(data)) {
        if (kvtest::ReadBytes(folder / f) != kvtest::ReadBytes(data / f)) {
            ADD_FAILURE() << (folder / f).string() << " is missing or differs";
            return false;
        }
    }
    return true;
}
} // namespace

TEST(ProgramLayout, TheBuildLaysTheDataOutBesideTheProgram) {
    const fs::path program = KV_PROGRAM_BUILD_FOLDER;
    EXPECT_TRUE(fs::exists(program / "kestrova"));
    EXPECT_TRUE(fs::exists(program / "stripchars.txt"));
    EXPECT_TRUE(fs::exists(program / "Themes/Classical/Classical.css"));
    EXPECT_TRUE(HoldsEveryDataFile(program));
    EXPECT_EQ(kv::ProgramFolderFor(CString::FromUtf8(program.string())).ToUtf8(), program.string() + "/");
}

TEST(ProgramLayout, TheInstalledProgramFindsItsDataUnderShare) {
    kvtest::TempDir prefix;
    const std::string command = std::string("'") + KV_CMAKE_COMMAND + "' --install '" + KV_BUILD_FOLDER +
                                "' --prefix '" + prefix.path().string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_TRUE(fs::exists(prefix.path() / "bin/kestrova"));
    EXPECT_TRUE(fs::exists(prefix.path() / KV_INSTALL_LIBDIR / "kestrova/libkv_webview.so"));
    const fs::path share = prefix.path() / "share/kestrova";
    EXPECT_TRUE(HoldsEveryDataFile(share));
    EXPECT_EQ(kv::ProgramFolderFor(CString::FromUtf8((prefix.path() / "bin").string())).ToUtf8(),
              share.string() + "/");
    EXPECT_EQ(kv::ProgramFolderFor(CString::FromUtf8((prefix.path() / "bin/").string())).ToUtf8(),
              share.string() + "/");
    // A bin folder without the data beside it keeps to itself.
    fs::remove_all(share);
    EXPECT_EQ(kv::ProgramFolderFor(CString::FromUtf8((prefix.path() / "bin").string())).ToUtf8(),
              (prefix.path() / "bin").string() + "/");
}
