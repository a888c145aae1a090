// The program finds its installed data from where it runs: beside the executable in a build
// tree, under <prefix>/share/kestrova once installed.
#include "platform/base/files/UserFolders.h"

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

// The run-time's scripts and style sheets, which the build lays out minified.
bool IsMinifiedRuntimeFile(const std::string& f) {
    const std::string ext = fs::path(f).extension().string();
    return f.starts_with("source/") && (ext == ".js" || ext == ".css");
}

// Every data file as it is in data/, but the run-time's scripts and style sheets, which are the
// build's minified copies: smaller than their sources and, with minified set, the same bytes.
bool HoldsEveryDataFile(const fs::path& folder, const fs::path& minified) {
    const fs::path data = KV_DATA_DIR;
    int runtimeFiles = 0;
    for (const std::string& f : Files(data)) {
        const std::string held = kvtest::ReadBytes(folder / f);
        const std::string source = kvtest::ReadBytes(data / f);
        if (!IsMinifiedRuntimeFile(f)) {
            if (held != source) {
                ADD_FAILURE() << (folder / f).string() << " is missing or differs";
                return false;
            }
            continue;
        }
        ++runtimeFiles;
        if (held.empty() || held.size() >= source.size() ||
            (!minified.empty() && held != kvtest::ReadBytes(minified / f))) {
            ADD_FAILURE() << (folder / f).string() << " is missing or not the minified copy (" << held.size()
                          << " bytes, source " << source.size() << ")";
            return false;
        }
    }
    EXPECT_GT(runtimeFiles, 0);
    return true;
}
} // namespace

TEST(ProgramLayout, TheBuildLaysTheDataOutBesideTheProgram) {
    const fs::path program = KV_PROGRAM_BUILD_FOLDER;
    EXPECT_TRUE(fs::exists(program / "kestrova"));
    EXPECT_TRUE(fs::exists(program / "stripchars.txt"));
    EXPECT_TRUE(fs::exists(program / "Themes/Classical/Classical.css"));
    EXPECT_TRUE(HoldsEveryDataFile(program, fs::path()));
    EXPECT_EQ(kv::ProgramFolderFor(CString::FromUtf8(program.string())).ToUtf8(), program.string() + "/");
}

TEST(ProgramLayout, TheInstalledProgramFindsItsDataUnderShare) {
    const fs::path program = KV_PROGRAM_BUILD_FOLDER;
    kvtest::TempDir prefix;
    const std::string command = std::string("'") + KV_CMAKE_COMMAND + "' --install '" + KV_BUILD_FOLDER +
                                "' --prefix '" + prefix.path().string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_TRUE(fs::exists(prefix.path() / "bin/kestrova"));
    EXPECT_TRUE(fs::exists(prefix.path() / KV_INSTALL_LIBDIR / "kestrova/libkv_webview.so"));
    const fs::path share = prefix.path() / "share/kestrova";
    EXPECT_TRUE(HoldsEveryDataFile(share, program));
    EXPECT_EQ(kv::ProgramFolderFor(CString::FromUtf8((prefix.path() / "bin").string())).ToUtf8(),
              share.string() + "/");
    EXPECT_EQ(kv::ProgramFolderFor(CString::FromUtf8((prefix.path() / "bin/").string())).ToUtf8(),
              share.string() + "/");
    // A bin folder without the data beside it keeps to itself.
    fs::remove_all(share);
    EXPECT_EQ(kv::ProgramFolderFor(CString::FromUtf8((prefix.path() / "bin").string())).ToUtf8(),
              (prefix.path() / "bin").string() + "/");
}
