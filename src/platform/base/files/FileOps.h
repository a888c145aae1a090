// Single-file operations: status and attributes, copy, delete, rename, folders, temporary names.
// Paths use '/' and are taken as spelled (kv::ResolveExistingPath is the caller's to ask for).
// Failures are reported by the result, with the reason in kv::GetLastSystemError().
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/base/system/SystemError.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct stat;

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x02;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
constexpr DWORD MOVEFILE_COPY_ALLOWED = 0x2;

// Attributes of a file or folder (INVALID_FILE_ATTRIBUTES when it does not exist). A file
// without any write permission is read-only; names starting with '.' are hidden; every other
// file carries FILE_ATTRIBUTE_ARCHIVE.
DWORD GetFileAttributes(const CString& path);
// Sets or clears the read-only state (the write permissions); the other bits are ignored.
BOOL SetFileAttributes(const CString& path, DWORD attributes);
// Copies a file with its permissions and modification time. With failIfExists an existing
// target fails (ERROR_FILE_EXISTS); a read-only target fails (ERROR_ACCESS_DENIED). The copy is
// written beside the target and renamed over it, so a failed copy leaves the old target intact;
// a copy of a file onto itself succeeds and leaves it as it was. Only a regular file is copied:
// a folder fails with ERROR_ACCESS_DENIED, a FIFO, socket or device at once with
// ERROR_BAD_FILE_TYPE (it is never opened for blocking reads).
BOOL CopyFile(const CString& existingPath, const CString& newPath, BOOL failIfExists);
// Deletes a file (not a folder); a read-only file fails with ERROR_ACCESS_DENIED.
BOOL DeleteFile(const CString& path);
// Renames or moves a file or folder; fails when the target exists.
BOOL MoveFile(const CString& existingPath, const CString& newPath);
// MoveFile with MOVEFILE_REPLACE_EXISTING (replace a file target) and MOVEFILE_COPY_ALLOWED
// (a file moves to another file system by copy and delete).
BOOL MoveFileEx(const CString& existingPath, const CString& newPath, DWORD flags);
// Creates one folder; an existing one fails with ERROR_ALREADY_EXISTS.
BOOL CreateDirectory(const CString& path);
// Removes an empty folder.
BOOL RemoveDirectory(const CString& path);

namespace kv {
struct FileStatus {
    std::int64_t size = 0;
    // Seconds since 1970-01-01 UTC.
    std::int64_t modified = 0;
    std::int64_t accessed = 0;
    std::int64_t created = 0;
    DWORD attributes = 0;
    // The spelling found on disk.
    CString fullPath;
};

// What tells one version of a file from another: any write, rename over it or change of mode
// changes the stamp.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // nanoseconds since 1970 UTC
    std::int64_t changedNs = 0;  // status change, which no caller can set back
    bool operator==(const FileStamp&) const = default;
};
// The stamp of an existing file (a link is followed); FALSE when there is none.
BOOL GetFileStamp(const CString& path, FileStamp& stamp);
// The stamp in a status the caller has already read (stat, fstat).
FileStamp FileStampFromStat(const struct ::stat& st);

// Status of a file or folder; FALSE when it does not exist.
BOOL GetFileStatus(const CString& path, FileStatus& status);
// Sets the modification time (seconds since 1970 UTC).
BOOL SetFileModifiedTime(const CString& path, std::int64_t seconds);
// True for an existing file (not a folder), respectively an existing folder.
bool IsExistingFile(const CString& path);
bool IsExistingFolder(const CString& path);
// True for a regular file (a link is followed): not a folder, device, FIFO or socket, so that
// opening it for reading neither waits nor reads without end.
bool IsRegularFile(const CString& path);
// Creates the folder and every missing folder above it; TRUE when it exists afterwards.
BOOL CreateDirectoryPath(const CString& path);

// The system's temporary folder ($TMPDIR, else /tmp), ending with a separator.
CString GetTempFolder();
// Creates a new empty file with a unique name "<prefix>XXXXXX<extension>" in the folder
// and returns its path; "" on failure.
CString CreateTempFile(const CString& folder, const CString& prefix, const CString& extension = CString());
// Creates a new folder with a unique name "<prefix>XXXXXX" in the folder (mode 0700) and returns
// its path without a final separator; "" on failure.
CString CreateTempFolder(const CString& folder, const CString& prefix);

// Opens a regular file to read (never waiting on a FIFO or a device) and fills its status; the
// descriptor, or -1 with the system error set (a folder or anything but a regular file refused).
int OpenRegularFileToRead(const std::string& path, struct stat& status);
// Copies what is left of in to out: the kernel copies when it can, read and write do the rest.
// With startWriteback, out's bytes start on their way to the disk as they are copied, for a copy
// synced next (its sync then waits for far less).
bool CopyRemainingBytes(int in, int out, bool startWriteback = false);
// Copies the whole of in (open at its start) into the empty out: the file system shares the
// blocks where it can (a reflink), the kernel copies them otherwise, read and write do the rest.
bool CopyWholeFile(int in, int out, bool startWriteback = false);
// Starts writing len bytes of fd at offset to the disk without waiting (a hint: the sync after it
// reports any failure).
void StartWriteback(int fd, std::int64_t offset, std::int64_t len);
// The piece a copy or write to be synced is made in, each started on its way to the disk.
constexpr std::size_t kWritebackPiece = std::size_t{2} << 20;

CString GetCurrentFolder();
BOOL SetCurrentFolder(const CString& path);
} // namespace kv
