/*
 * Opens a regular file for reading and keeps the length reported at opening, so later growth of
 * the file does not show in GetLength.
 */
#include "platform/base/ReadOnlyFile.h"

#include "platform/base/FileOps.h"
#include "platform/base/Path.h"

#include <sys/stat.h>

namespace kv {

BOOL ReadOnlyFile::OpenToRead(const CString& path) {
    Abort();
    struct stat status {};
    const int fd = OpenRegularFileToRead(NativePath(path), status);
    if (fd < 0) {
        return FALSE;
    }
    m_fd = fd;
    m_length = static_cast<ULONGLONG>(status.st_size);
    SetFilePath(path);
    return TRUE;
}

} // namespace kv
