// A regular file opened to read through CFile, its length taken once at opening: readers that
// check each count they read against the file's length ask for it thousands of times.
#pragma once

#include "platform/base/File.h"

namespace kv {

class ReadOnlyFile : public CFile {
public:
    // Opens exactly that path (by its bytes, NativePath); a folder, device or FIFO is refused at
    // once, without waiting.
    // FALSE with the system error set (kv::GetLastSystemError()) when it cannot be opened.
    BOOL OpenToRead(const CString& path);
    ULONGLONG GetLength() const override { return m_length; }

private:
    ULONGLONG m_length = 0;
};

} // namespace kv
