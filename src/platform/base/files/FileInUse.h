// A file held open by one program at a time, among programs that ask: a hidden lock file beside it
// (".NAME.lock") under an advisory lock. The lock goes with its holder, so a holder that ended
// without letting go (a crash) holds nothing; the file is removed when let go.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
class FileInUse {
public:
    FileInUse() = default;
    ~FileInUse() { Release(); }
    FileInUse(const FileInUse&) = delete;
    FileInUse& operator=(const FileInUse&) = delete;

    enum class Outcome { Held, HeldElsewhere, NotAvailable };
    // Lets go of any file held, then takes path: Held, or HeldElsewhere when another program (or
    // another holder in this one) has it; NotAvailable when no lock file can be made there (a
    // read-only folder, a file system without locks), which is not told.
    Outcome Hold(const CString& path);
    void Release();
    const CString& HeldPath() const { return m_path; }

    // The lock file of path.
    static CString LockFileOf(const CString& path);

private:
    int m_fd = -1;
    CString m_path;
};
} // namespace kv
