// The system error codes the layer reports, and the calling thread's last error.
// File and store functions set the last error when they fail.
#pragma once

#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_PATH_NOT_FOUND = 3;
constexpr LONG ERROR_TOO_MANY_OPEN_FILES = 4;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr LONG ERROR_INVALID_DATA = 13;
constexpr LONG ERROR_NOT_SAME_DEVICE = 17;
constexpr LONG ERROR_NO_MORE_FILES = 18;
constexpr LONG ERROR_WRITE_FAULT = 29;
constexpr LONG ERROR_READ_FAULT = 30;
constexpr LONG ERROR_GEN_FAILURE = 31;
constexpr LONG ERROR_SHARING_VIOLATION = 32;
constexpr LONG ERROR_NOT_SUPPORTED = 50;
constexpr LONG ERROR_FILE_EXISTS = 80;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_DISK_FULL = 112;
constexpr LONG ERROR_INVALID_NAME = 123;
constexpr LONG ERROR_DIR_NOT_EMPTY = 145;
constexpr LONG ERROR_BUSY = 170;
constexpr LONG ERROR_ALREADY_EXISTS = 183;
constexpr LONG ERROR_FILENAME_EXCED_RANGE = 206;
constexpr LONG ERROR_BAD_FILE_TYPE = 222;
constexpr LONG ERROR_FILE_TOO_LARGE = 223;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;
constexpr LONG ERROR_DIRECTORY = 267;
constexpr LONG ERROR_CANTWRITE = 1013;
constexpr LONG ERROR_KEY_DELETED = 1018;
constexpr LONG ERROR_UNSUPPORTED_TYPE = 1630;

namespace kv {
// The last error of the calling thread (ERROR_SUCCESS when none was set).
DWORD GetLastSystemError();
void SetLastSystemError(DWORD code);
// Sets the last error from an errno value and returns the code it maps to.
DWORD SetLastErrorFromErrno(int err);
// Sets the last error from an errno value and returns FALSE, for calls that report failure so.
inline BOOL FailFromErrno(int err) {
    SetLastErrorFromErrno(err);
    return FALSE;
}
// The code an errno value maps to (ERROR_GEN_FAILURE for values without a closer code).
DWORD ErrorFromErrno(int err);
// The system's message text for a code, in the user's language where the system has one.
CString GetSystemErrorText(DWORD code);
} // namespace kv
