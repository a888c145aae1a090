/*
 * Finds the per-user folders and the program's own folder from the environment, the password
 * database, /proc/self/exe and the disk. The data and configuration folders share one XDG lookup
 * that falls back below the home folder; the documents lookup goes through the configuration
 * folder to read user-dirs.dirs. Folders are looked for but not created here, and nothing is
 * cached, so a changed environment shows at the next call.
 */
#include "platform/base/files/UserFolders.h"

#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#ifndef KV_PROGRAM_VERSION
#define KV_PROGRAM_VERSION "0.0"
#endif

namespace kv {
namespace {
// A relative HOME is passed over like an unset one, since paths built on it would shift with the
// current folder; the password entry comes next and /tmp last.
CString Home() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        return CString::FromUtf8(home);
    }
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        return CString::FromUtf8(pw->pw_dir);
    }
    return CString(u"/tmp");
}

// An XDG variable counts only when it holds an absolute path.
CString XdgFolder(const char* variable, const char* fallbackBelowHome) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') {
        return PathWithoutSeparator(CString::FromUtf8(value));
    }
    return PathJoin(Home(), CString(fallbackBelowHome));
}
} // namespace

CString GetUserDataFolder() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

CString GetUserConfigFolder() {
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

// The first well-formed line decides, even when its value is then refused. With home /home/u,
// XDG_DOCUMENTS_DIR="$HOME/Docs" gives /home/u/Docs. The key must stand at the very start of the
// line and the quote at its very end, so comment lines are skipped.
CString DocumentsFolderInUserDirs(std::string_view text, const CString& home) {
    const std::string_view key = "XDG_DOCUMENTS_DIR=\"";
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // The key already ends with the opening quote, so the extra character demands a separate
        // closing one; without it the length computed below would wrap.
        if (!line.starts_with(key) || line.size() < key.size() + 1 || line.back() != '"') {
            continue;
        }
        std::string value(line.substr(key.size(), line.size() - key.size() - 1));
        if (value.compare(0, 5, "$HOME") == 0) {
            value = home.ToUtf8() + value.substr(5);
        }
        return value.empty() || value[0] != '/' ? CString() : CString::FromUtf8(value);
    }
    return CString();
}

namespace {
// XDG_DOCUMENTS_DIR of user-dirs.dirs; "" without one.
CString DocumentsDirFromUserDirs() {
    std::string text;
    if (!ReadFileBytes(PathJoin(GetUserConfigFolder(), u"user-dirs.dirs"), text)) {
        return CString();
    }
    return DocumentsFolderInUserDirs(text, Home());
}
} // namespace

CString GetUserDocumentsFolder() {
    const CString configured = DocumentsDirFromUserDirs();
    if (!configured.IsEmpty() && IsExistingFolder(configured)) {
        return PathWithoutSeparator(configured);
    }
    const CString documents = PathJoin(Home(), u"Documents");
    return IsExistingFolder(documents) ? documents : Home();
}

CString GetPlatformConfigFolder() {
    return PathJoin(GetUserConfigFolder(), CString(u"kestrova"));
}

// For example /usr/bin gives /usr/share/kestrova/ when that folder exists, and /usr/bin/
// otherwise.
CString ProgramFolderFor(const CString& exeFolder) {
    const CString folder = PathWithoutSeparator(exeFolder);
    if (PathFileName(folder) == u"bin") {
        const CString installed = PathJoin(PathFolder(folder), u"share/kestrova");
        struct stat st {};
        if (::stat(installed.ToUtf8().c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            return PathWithSeparator(installed);
        }
    }
    return PathWithSeparator(folder);
}

std::string GetProgramFilePath() {
    std::vector<char> buf(4096);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) {
            return std::string();
        }
        // readlink cuts a long path without an error and adds no terminator, so a result that
        // fills the buffer may be incomplete: 4096 bytes returned means another try with 8192.
        if (static_cast<size_t>(n) < buf.size()) {
            return std::string(buf.data(), static_cast<size_t>(n));
        }
        buf.resize(buf.size() * 2);
    }
}

CString GetProgramFolder() {
    const std::string exe = GetProgramFilePath();
    if (exe.empty()) {
        return PathWithSeparator(GetCurrentFolder());
    }
    return ProgramFolderFor(PathFolder(CString::FromUtf8(exe)));
}

CString GetProgramVersionText() {
    return CString(KV_PROGRAM_VERSION);
}
} // namespace kv
