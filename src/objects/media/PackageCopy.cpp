/*
 * Copies single files or whole folder trees into a package, leaving out files that appear
 * unchanged. CopyTreeWhenChanged checks and resolves both folders, then CopyTree walks the source
 * recursively. The package folder is passed along as excluded, because it may lie inside the
 * source.
 */
#include "objects/media/PackageCopy.h"

#include "objects/media/MediaFiles.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace kv::media {
namespace {
// A missing file has no status, so the answer is false and the copy goes ahead.
bool SameContentStamp(const CString& a, const CString& b) {
    FileStatus sa;
    FileStatus sb;
    return GetFileStatus(a, sa) && GetFileStatus(b, sb) && sa.size == sb.size && sa.modified == sb.modified;
}

bool CopyWhenChanged(const CString& file, const CString& target) {
    if (IsSameFile(file, target) || SameContentStamp(file, target)) {
        return true;
    }
    return CopyFile(file, target, FALSE) != FALSE;
}

// True when the folder is the package or holds it: copying it would copy the package into itself.
bool HoldsPackage(const fs::path& folder, const fs::path& package) {
    std::error_code ec;
    // Climbs from the package to the root. For the package /course/pkg, the folder /course matches
    // at the second step.
    for (fs::path p = package; !p.empty(); p = p.parent_path()) {
        if (fs::equivalent(folder, p, ec)) {
            return true;
        }
        // A root path is its own parent, so the climb would not end without this test.
        if (p == p.parent_path()) {
            break;
        }
    }
    return false;
}

bool CopyTree(const fs::path& source, const fs::path& target, const fs::path& excluded) {
    bool ok = true;
    std::error_code ec;
    fs::directory_iterator it(source, ec);
    if (ec) {
        return false;
    }
    for (const fs::directory_entry& entry : it) {
        // Looks at the link itself, not its destination; links are skipped, so one pointing back
        // up the tree cannot cause endless recursion.
        const fs::file_status status = entry.symlink_status(ec);
        if (ec || fs::is_symlink(status)) {
            continue;
        }
        const fs::path to = target / entry.path().filename();
        if (fs::is_directory(status)) {
            if (HoldsPackage(entry.path(), excluded)) {
                continue;
            }
            fs::create_directories(to, ec);
            // The call stands before "&& ok" so that the remaining entries are still copied after
            // a failure; the result only remembers it.
            ok = CopyTree(entry.path(), to, excluded) && ok;
        } else if (fs::is_regular_file(status)) {
            ok = CopyWhenChanged(CString(entry.path().string()), CString(to.string())) && ok;
        }
    }
    return ok;
}
} // namespace

bool CopyFileWhenChanged(const CString& file, const CString& folder) {
    CreateDirectoryPath(folder);
    return CopyWhenChanged(file, PathJoin(folder, PathFileName(file)));
}

bool CopyTreeWhenChanged(const CString& source, const CString& target) {
    const CString from = ResolveExistingPath(source);
    if (from.IsEmpty() || IsSameFile(from, target) || !IsExistingFolder(from)) {
        return false;
    }
    CreateDirectoryPath(target);
    // Resolved after the folder was created, so that the target exists by then.
    const fs::path to(ResolveExistingPath(target).ToUtf8());
    return CopyTree(fs::path(from.ToUtf8()), to, to);
}
} // namespace kv::media
