// CFile: an unbuffered binary file with the framework's open modes and share flags. The path is
// opened as spelled (a caller that reads installed data or a name stored in a course resolves
// it with kv::ResolveExistingPath first). Errors raise CFileException, except Open, which
// reports FALSE and fills the caller's exception record.
#pragma once

#include "platform/base/files/FileException.h"
#include "platform/base/strings/CString.h"

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens at construction; throws CFileException on failure.
    CFile(const CString& fileName, UINT openFlags);
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    // Closes without raising.
    virtual ~CFile();

    // Share flags are accepted and not enforced (files are not locked on this system).
    virtual BOOL Open(const CString& fileName, UINT openFlags, CFileException* error = nullptr);
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG newLength);
    virtual void Flush();
    virtual void Close();
    // Closes, ignoring errors.
    virtual void Abort();
    virtual bool IsOpen() const { return m_fd >= 0; }

    // The path as opened.
    virtual CString GetFilePath() const { return m_strFileName; }
    virtual void SetFilePath(const CString& path) { m_strFileName = path; }
    CString GetFileName() const;
    CString GetFileTitle() const;

    static void Remove(const CString& fileName);
    static void Rename(const CString& oldName, const CString& newName);

    int GetHandle() const { return m_fd; }

protected:
    // Opens the descriptor the flags ask for; -1 with errno set on failure.
    static int OpenDescriptor(const CString& path, UINT openFlags);
    void ThrowLast(int osError) const;

    int m_fd = -1;
    CString m_strFileName;
};

// A file held in memory: what it holds grows as it is written.
class CMemFile : public CFile {
public:
    CMemFile() = default;
    explicit CMemFile(std::string bytes) : m_bytes(std::move(bytes)) {}
    BOOL Open(const CString&, UINT, CFileException* = nullptr) override { return TRUE; }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return m_pos; }
    ULONGLONG GetLength() const override { return m_bytes.size(); }
    void SetLength(ULONGLONG newLength) override;
    void Flush() override {}
    void Close() override {}
    void Abort() override {}
    bool IsOpen() const override { return true; }

    const std::string& Bytes() const { return m_bytes; }
    // Makes room for bytes in all, so that writes up to that length allocate nothing more.
    void Reserve(size_t bytes) { m_bytes.reserve(bytes); }
    void SetBytes(std::string bytes) {
        m_bytes = std::move(bytes);
        m_pos = 0;
    }

private:
    std::string m_bytes;
    size_t m_pos = 0;
};
