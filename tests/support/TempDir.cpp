/*
 * Gives tests a folder of their own and can make it the home folder. TempDir creates the folder
 * and deletes it in its destructor; ScopedHome owns one and points four environment variables into
 * it. The variables belong to the whole process, so nested ScopedHome objects must end in reverse
 * order.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace kvtest {
TempDir::TempDir() {
    std::random_device rd;
    for (;;) {
        fs::path p = fs::temp_directory_path() / ("kvtest-" + std::to_string(rd()));
        std::error_code ec;
        // Returns false when the name is already taken, so the loop draws another number and never
        // shares an existing folder.
        if (fs::create_directory(p, ec)) {
            m_path = p;
            break;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    // Make read-only entries removable first.
    for (auto it = fs::recursive_directory_iterator(m_path, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Changing permissions follows a link, which could alter a file outside the folder.
        if (!it->is_symlink()) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
    }
    fs::remove_all(m_path, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
    fs::path p = m_path / name;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

namespace {
const char* kVars[4] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
}

ScopedHome::ScopedHome() {
    for (int i = 0; i < 4; ++i) {
        if (const char* v = std::getenv(kVars[i])) {
            // Tells a variable that was unset from one that was empty, so the destructor can
            // remove the first and restore the second.
            m_had[i] = true;
            m_saved[i] = v;
        }
    }
    setenv("HOME", m_dir.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (m_dir.path() / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (m_dir.path() / ".local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (m_dir.path() / ".cache").c_str(), 1);
}

ScopedHome::~ScopedHome() {
    for (int i = 0; i < 4; ++i) {
        if (m_had[i]) {
            setenv(kVars[i], m_saved[i].c_str(), 1);
        } else {
            unsetenv(kVars[i]);
        }
    }
}
} // namespace kvtest
