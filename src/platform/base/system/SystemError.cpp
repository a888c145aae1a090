/*
 * Keeps one last error per thread as a pair: the reported code and, where it came from errno, the
 * errno itself. ErrorFromErrno and GetSystemErrorText read the same table in opposite directions,
 * so row order decides both which code an errno becomes and which errno supplies a code's text.
 * Because several errno values share a code, the remembered errno keeps the text exact for the
 * latest error.
 */
#include "platform/base/system/SystemError.h"

#include <cerrno>
#include <cstring>

namespace kv {
namespace {
thread_local DWORD t_lastError = ERROR_SUCCESS;
thread_local int t_lastErrno = 0;

struct ErrnoCode {
    int err;
    LONG code;
};
// The first row of a code is the errno its text comes from.
constexpr ErrnoCode kMap[] = {
    {ENOENT, ERROR_FILE_NOT_FOUND},
    {ENOENT, ERROR_PATH_NOT_FOUND},
    {ENOTDIR, ERROR_PATH_NOT_FOUND},
    {EMFILE, ERROR_TOO_MANY_OPEN_FILES},
    {ENFILE, ERROR_TOO_MANY_OPEN_FILES},
    {EACCES, ERROR_ACCESS_DENIED},
    {EPERM, ERROR_ACCESS_DENIED},
    {EROFS, ERROR_ACCESS_DENIED},
    {EBADF, ERROR_INVALID_HANDLE},
    {ENOMEM, ERROR_NOT_ENOUGH_MEMORY},
    {EILSEQ, ERROR_INVALID_DATA},
    {EXDEV, ERROR_NOT_SAME_DEVICE},
    {EIO, ERROR_GEN_FAILURE},
    {EBUSY, ERROR_BUSY},
    {ETXTBSY, ERROR_SHARING_VIOLATION},
    {ENOTSUP, ERROR_NOT_SUPPORTED},
    {EEXIST, ERROR_ALREADY_EXISTS},
    {EEXIST, ERROR_FILE_EXISTS},
    {EINVAL, ERROR_INVALID_PARAMETER},
    {ENOSPC, ERROR_DISK_FULL},
    {EDQUOT, ERROR_DISK_FULL},
    {ELOOP, ERROR_INVALID_NAME},
    {ENOTEMPTY, ERROR_DIR_NOT_EMPTY},
    {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
    {EISDIR, ERROR_ACCESS_DENIED},
    {ENODEV, ERROR_BAD_FILE_TYPE},
    {EFBIG, ERROR_FILE_TOO_LARGE},
};
} // namespace

DWORD GetLastSystemError() {
    return t_lastError;
}

void SetLastSystemError(DWORD code) {
    t_lastError = code;
    // A code set directly has no errno behind it; a leftover one would give the wrong text.
    t_lastErrno = 0;
}

// The first match wins: ENOENT becomes ERROR_FILE_NOT_FOUND, and EEXIST becomes
// ERROR_ALREADY_EXISTS.
DWORD ErrorFromErrno(int err) {
    for (const ErrnoCode& m : kMap) {
        if (m.err == err) {
            return static_cast<DWORD>(m.code);
        }
    }
    return err == 0 ? ERROR_SUCCESS : ERROR_GEN_FAILURE;
}

DWORD SetLastErrorFromErrno(int err) {
    t_lastError = ErrorFromErrno(err);
    t_lastErrno = err;
    return t_lastError;
}

CString GetSystemErrorText(DWORD code) {
    int err = 0;
    // After EROFS, ERROR_ACCESS_DENIED reads as the EROFS message; the table alone would pick
    // EACCES.
    if (code == t_lastError && t_lastErrno != 0) {
        err = t_lastErrno;
    } else {
        for (const ErrnoCode& m : kMap) {
            if (static_cast<DWORD>(m.code) == code) {
                err = m.err;
                break;
            }
        }
    }
    if (code == ERROR_SUCCESS) {
        return CString(std::strerror(0));
    }
    if (err == 0) {
        return CString::Formatted("System error %u", code);
    }
    return CString(std::strerror(err));
}
} // namespace kv
