// Whole files as bytes: read at once, written atomically.
#pragma once

#include "platform/base/strings/CString.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kv {
struct FileStamp;

// What a reader of outside files takes at most unless its kind of file sets its own limit.
constexpr std::uint64_t kDefaultFileReadLimit = std::uint64_t{256} << 20;

// Reads the whole file at exactly that path, through kv::ReadOnlyFile. Only a regular file is read
// (a link is followed to one): a folder, device or FIFO fails at once with ERROR_BAD_FILE_TYPE,
// and a file of more than maxBytes with ERROR_FILE_TOO_LARGE. FALSE when it cannot be read
// (kv::GetLastSystemError() says why).
BOOL ReadFileBytes(const CString& path, std::string& bytes, std::uint64_t maxBytes = kDefaultFileReadLimit);
// The longest name (in UTF-8 bytes) one folder entry takes on the file systems we write to.
constexpr size_t kMaxFileNameBytes = 255;
// The name of a temporary file beside a file of that name: ".~" + name + "." + tag, the name cut so
// that the whole is never longer than kMaxFileNameBytes (WriteFileAtomic's temporary files).
std::string TemporaryNameBeside(const std::string& name, const std::string& tag);

// Writes bytes to a temporary file beside the target and renames it over the target, so readers
// see the old or the new content, never a part (a new target, where the file system allows, is
// written as an unnamed file and linked under its name once complete). An existing target keeps
// its permissions; a new one gets `newMode` (less the umask). With sync the data reaches the disk
// before the file takes the target's name, and the name (the folder, synced once) after. written,
// when given, gets the stamp of the file written as it stands under its name.
BOOL WriteFileAtomic(const CString& path, std::string_view bytes, unsigned newMode = 0666, bool sync = false,
                     FileStamp* written = nullptr);
// Copies the bytes of the regular file source to target the way WriteFileAtomic writes them (the
// copy is a new file, modified now; an existing target keeps its permissions). A target that the
// copy ledger knows as a byte copy of source, neither changed since, is left as it is. read, when
// given, gets the stamp of the source as it was opened for the copy.
BOOL CopyFileAtomic(const CString& source, const CString& target, FileStamp* read = nullptr);

struct AtomicCopy {
    unsigned newMode = 0666; // as WriteFileAtomic's
    bool sync = false;       // as WriteFileAtomic's
    // When given, only a source with this stamp is copied: another fails with ERROR_INVALID_DATA
    // and nothing is written.
    const FileStamp* expected = nullptr;
    FileStamp* read = nullptr;    // the source's stamp as it was opened
    FileStamp* written = nullptr; // the copy's, as WriteFileAtomic's
    // When set, asked once the copy is complete (and synced), before it takes the target's name:
    // false discards it, and the copy fails with the target as it was.
    std::function<bool()> beforeNaming;
};
// CopyFileAtomic with the choices above.
BOOL CopyFileAtomic(const CString& source, const CString& target, const AtomicCopy& how);

// Whether the regular file at path holds exactly bytes, read in pieces. stamp, when given, gets
// the file's stamp as it was opened.
bool FileHoldsBytes(const CString& path, std::string_view bytes, FileStamp* stamp = nullptr);
} // namespace kv
