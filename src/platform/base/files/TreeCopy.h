// A folder tree copied by the kernel on a few threads: the folders made in one pass, then every
// file copied once, in parallel.
#pragma once

#include "platform/base/files/FileOps.h"
#include "platform/base/strings/CString.h"

#include <functional>

namespace kv {
struct TreeCopy {
    // Told of each file copied, on the thread that copied it: the source's stamp as it was read
    // and the copy's.
    std::function<void(const FileStamp& read, const FileStamp& written)> copied;
    int threads = 4;
};

// Whether a copy that failed with that system error found no room to write (a full disk, a file
// larger than the process or file system allows) rather than its source unreadable.
bool IsNoRoomError(DWORD error);

struct TreeCopyFailure {
    CString file;         // the source file or folder that failed (the target folder not made)
    DWORD error = 0;      // kv::GetLastSystemError() of the failure
    bool writing = false; // the copy could not be written (a folder not made, no room)
};

// Copies every folder and file of source into target (made when missing; files of the same name
// replaced as kv::CopyFileAtomic replaces them). Links to folders are left out, a linked file's
// content is copied, FIFOs, sockets and devices are left out. A new file is written under its
// name (a copy that fails is removed): the caller names the copied tree only once it is whole.
// Stops at the first failure: FALSE with failure filled; what was copied stays for the caller to
// remove.
BOOL CopyTreeInParallel(const CString& source, const CString& target, const TreeCopy& how,
                        TreeCopyFailure* failure = nullptr);
} // namespace kv
