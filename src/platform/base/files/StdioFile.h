// CStdioFile: a buffered file with line reading and writing. Its strings are 8-bit: each byte
// becomes the character with the same number, and characters above 0xFF are written as '?'.
// In text mode (the default; typeBinary turns it off) ReadString drops the CR of a CR LF line
// end and WriteString writes every LF as CR LF.
#pragma once

#include "platform/base/files/File.h"

#include <cstdio>

class CStdioFile : public CFile {
public:
    CStdioFile() = default;
    // Opens at construction; throws CFileException on failure.
    CStdioFile(const CString& fileName, UINT openFlags);
    ~CStdioFile() override;

    BOOL Open(const CString& fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG newLength) override;
    void Flush() override;
    void Close() override;
    void Abort() override;
    bool IsOpen() const override { return m_pStream != nullptr; }

    // The next line without its line end; FALSE (and an empty string) at the end of the file.
    virtual BOOL ReadString(CString& line);
    // Up to maxLength - 1 characters of the next line, its LF kept; nullptr at the end of the file.
    virtual LPTSTR ReadString(LPTSTR buffer, UINT maxLength);
    virtual void WriteString(const CString& text);

    FILE* m_pStream = nullptr;

protected:
    // The next byte, or -1 at the end of the file.
    int ReadByte();
    bool IsTextMode() const { return m_bTextMode; }

private:
    void CheckOpen() const;
    bool m_bTextMode = true;
};
