// A regular file opened to read through CFile, its length taken once at opening: readers that
// check each count they read against the file's length ask for it thousands of times. The one
// way to open a file the author names: folders, devices and FIFOs are refused at once, a file of
// more than its kind's limit too, and lines are read through a bounded buffer.
#pragma once

#include "platform/base/files/File.h"

#include <cstdint>
#include <string>

namespace kv {

class ReadOnlyFile : public CFile {
public:
    // Opens exactly that path (by its bytes, NativePath); a folder, device or FIFO is refused at
    // once, without waiting.
    // FALSE with the system error set (kv::GetLastSystemError()) when it cannot be opened.
    BOOL OpenToRead(const CString& path);
    // The same, refusing a file of more than maxBytes (ERROR_FILE_TOO_LARGE). Reads stop at
    // maxBytes too, should the file grow while it is read (ReadLine then throws CFileException).
    BOOL OpenToRead(const CString& path, std::uint64_t maxBytes);
    ULONGLONG GetLength() const override { return m_length; }
    UINT Read(void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;

    // The next line without its "\n" ("\r" before it kept); false at the end of the file. Of a
    // line longer than maxLine bytes only the first maxLine are kept and `cut` is set; the rest is
    // read past in steps, never held. Read errors raise CFileException.
    bool ReadLine(std::string& line, size_t maxLine, bool& cut);

    // Reads what is left of the file; FALSE with the system error set when a read fails or the
    // file grew past its limit.
    BOOL ReadRest(std::string& bytes);

    // Whether the last OpenToRead refused the file (not a regular file, or over the limit) rather
    // than failing to open it.
    bool WasRefused() const { return m_refusal == Refusal::NotAFile || m_refusal == Refusal::TooLarge; }
    // Why the last OpenToRead failed, to show the author: "'<path>' is not a file (...).",
    // "'<path>' is larger than <limit>, the most a <kindName> may be.", or "Unable to open the
    // file <path>." with the system's reason.
    CString OpenFailureText(const CString& path, const CString& kindName) const;
    // "<name> is not a file (it is a folder, a device or a pipe)"
    static CString NotAFileText(const CString& name);

private:
    enum class Refusal { None, NotAFile, TooLarge, CannotOpen };
    // Reads from the descriptor, up to the limit.
    UINT ReadDescriptor(char* out, UINT count);
    // Fills the buffer once more; false at the end of the file.
    bool Refill();

    ULONGLONG m_length = 0;
    std::uint64_t m_limit = UINT64_MAX;
    std::uint64_t m_taken = 0; // bytes read from the descriptor
    std::string m_buffer;      // read ahead by ReadLine
    size_t m_next = 0;         // in m_buffer
    Refusal m_refusal = Refusal::None;
    DWORD m_error = 0;
};

// A byte count as the author reads it: "900 bytes", "64 KB", "32 MB".
CString ByteCountText(std::uint64_t bytes);

} // namespace kv
