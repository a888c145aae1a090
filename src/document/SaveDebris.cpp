/*
 * Removes what cut-short saves leave beside a course, and writes the marker by which such a folder
 * is recognised later. UnfinishedSave puts the process id and boot id into a new project folder,
 * and its destructor deletes that marker. RemoveSaveDebris reads the markers it finds: when the
 * saver is gone, a folder with no course file beside it is removed, and one with a course file
 * loses just its marker. Temporaries of the course file are judged by name, owner and age instead.
 */
#include "document/SaveDebris.h"

#include "objects/MediaNames.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/FolderOps.h"
#include "platform/base/files/Path.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace kv {
namespace {
// A temporary that no one has written to for this long is no save in progress.
constexpr std::time_t kTemporaryQuietSeconds = 120;

std::string BootId() {
    std::string id;
    ReadFileBytes(u"/proc/sys/kernel/random/boot_id", id, 256);
    // The newline is cut off because the id is compared with a marker line taken without one.
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) {
        id.pop_back();
    }
    return id;
}

std::string MarkerText() {
    return std::to_string(::getpid()) + "\n" + BootId() + "\n";
}

// Whether the process a marker names is gone: another boot, or no such process in this one.
bool SaverIsGone(const std::string& marker) {
    const size_t newline = marker.find('\n');
    if (newline == std::string::npos || newline == 0) {
        return false;
    }
    // For "812\nab-3\n" the newlines are at 3 and 8, so the length is 8 - 3 - 1 = 4 and boot is
    // "ab-3". With no second newline the length runs to the end of the text.
    const std::string boot = marker.substr(newline + 1, marker.find('\n', newline + 1) - newline - 1);
    // A process of another boot cannot still run, even if its number is in use again. A marker
    // with no boot id proves nothing here and counts as not gone.
    if (boot != BootId()) {
        return !boot.empty();
    }
    char* end = nullptr;
    const long pid = std::strtol(marker.c_str(), &end, 10);
    if (end != marker.c_str() + newline || pid <= 0) {
        return false;
    }
    // Signal 0 sends nothing and just asks whether the process exists. EPERM means it runs under
    // another user, so ESRCH alone counts as gone.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool IsDigits(const std::string& s) {
    return !s.empty() && s.size() <= 10 && s.find_first_not_of("0123456789") == std::string::npos;
}

void RemoveTemporaries(const std::string& folder, const std::string& fileName) {
    std::error_code ec;
    std::vector<std::string> found;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t dot = name.rfind('.');
        // Building the name again from its digits and comparing it whole leaves out the
        // temporaries of other course files.
        if (name.rfind(".~", 0) != 0 || dot == std::string::npos || !IsDigits(name.substr(dot + 1)) ||
            TemporaryNameBeside(fileName, name.substr(dot + 1)) != name) {
            continue;
        }
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            std::time(nullptr) - st.st_mtime > kTemporaryQuietSeconds) {
            found.push_back(it->path().string());
        }
    }
    // The paths are gathered first, so that the folder does not change while it is being listed.
    for (const std::string& path : found) {
        ::unlink(path.c_str());
    }
}

void RemoveUnfinishedProjectFolders(const CString& folder) {
    std::error_code ec;
    std::vector<CString> unfinished;
    std::vector<CString> finished;
    const std::string native = NativePath(folder.IsEmpty() ? CString(u".") : folder);
    for (std::filesystem::directory_iterator it(native, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code sec;
        // symlink_status does not follow links, so a link to a folder is passed over.
        if (!std::filesystem::is_directory(it->symlink_status(sec))) {
            continue;
        }
        const CString name = CString::FromUtf8(it->path().filename().string());
        const CString project = PathJoin(folder, name);
        const CString marker = PathJoin(project, UnfinishedSave::kMarkerName);
        std::string text;
        if (!ReadFileBytes(marker, text, 256) || !SaverIsGone(text)) {
            continue;
        }
        (IsExistingFile(project + u".ksv") ? finished : unfinished).push_back(name);
    }
    for (const CString& name : finished) {
        ::DeleteFile(PathJoin(PathJoin(folder, name), UnfinishedSave::kMarkerName));
    }
    for (const CString& name : unfinished) {
        RemoveSubFolderTree(folder, name);
    }
}
} // namespace

const char16_t* const UnfinishedSave::kMarkerName = u".~unfinished-save";

UnfinishedSave::UnfinishedSave(const CString& coursePath) {
    const CString project = ProjectFolderOf(coursePath);
    if (IsExistingFile(coursePath) || IsExistingFolder(project) || !CreateDirectoryPath(project)) {
        return;
    }
    const CString marker = PathJoin(project, kMarkerName);
    // m_marker stays empty unless the marker was written, so the destructor deletes nothing that
    // this object did not make.
    if (WriteFileAtomic(marker, MarkerText())) {
        m_marker = marker;
    }
}

UnfinishedSave::~UnfinishedSave() {
    if (!m_marker.IsEmpty()) {
        ::DeleteFile(m_marker);
    }
}

void RemoveSaveDebris(const CString& coursePath) {
    const CString folder = PathFolder(coursePath);
    RemoveTemporaries(NativePath(folder), NativePath(PathFileName(coursePath)));
    RemoveUnfinishedProjectFolders(folder);
}
} // namespace kv
