/*
 * Checks the target of a save in advance and answers with a sentence naming the obstacle, or an
 * empty string when it finds none. The length check works on the names alone, while the read-only
 * check asks the file system.
 */
#include "document/SaveNames.h"

#include "objects/MediaNames.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/Path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace kv {
namespace {
constexpr size_t kMaxPathBytes = 4095;

CString TooLong(const char16_t* what, size_t bytes) {
    return CString::Formatted(u"The name of the %s is %d bytes long; the file system takes at most %d.", what,
                              static_cast<int>(bytes), static_cast<int>(kMaxFileNameBytes));
}

bool IsReadOnly(const CString& path) {
    struct stat st {};
    if (::stat(path.ToUtf8().c_str(), &st) != 0) {
        return false; // nothing there: the save makes it
    }
    // The mode is tested as well as access() because root passes access() even on a file with no
    // write bit set.
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.ToUtf8().c_str(), W_OK) != 0;
}
} // namespace

CString DescribeReadOnlySaveTarget(const CString& coursePath) {
    const CString folder = PathFolder(coursePath);
    for (const CString& path : {coursePath, folder, ProjectFolderOf(coursePath)}) {
        if (!path.IsEmpty() && IsReadOnly(path)) {
            return CString::Formatted(u"'%s' is read-only.", path);
        }
    }
    return CString();
}

CString DescribeTooLongSaveName(const CString& coursePath) {
    // Lengths are counted in UTF-8 bytes, not characters: 200 letters é take 400 bytes.
    const std::string course = PathFileName(coursePath).ToUtf8();
    if (course.size() > kMaxFileNameBytes) {
        return TooLong(u"course file", course.size());
    }
    // The temporary file's name is cut to fit (TemporaryNameBeside).
    const std::string project = PathFileName(ProjectFolderOf(coursePath)).ToUtf8();
    if (project.size() > kMaxFileNameBytes) {
        return TooLong(u"project folder", project.size());
    }
    // Both names can fit while the path is still too long, so the whole is measured separately.
    const size_t whole = coursePath.ToUtf8().size();
    if (whole > kMaxPathBytes) {
        return CString::Formatted(
            u"The course file's path is %d bytes long; the file system takes at most %d.",
            static_cast<int>(whole), static_cast<int>(kMaxPathBytes));
    }
    return CString();
}
} // namespace kv
