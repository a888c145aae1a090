// CStdioFileEx: the program's text file. It reads UTF-16LE when the file begins with FF FE and
// otherwise text in a code page (the ANSI code page, or UTF-8 with SetCodePage(65001)), and
// writes text converted to its code page, with a UTF-8 byte-order mark at the start of a UTF-8
// file unless SetUseBOM(FALSE). Files are always opened in binary mode; line ends are returned
// without LF (and one CR before it) and written exactly as the text holds them.
#pragma once

#include "platform/base/files/StdioFile.h"
#include "platform/base/strings/CodePage.h"

#include <cstddef>
#include <cstring>

// A buffer pointer with a flag that says whether the holder owns it; an owned buffer is freed
// when the holder is destroyed or given another buffer.
template <class T> class CTemplateSmartPtrArray {
public:
    CTemplateSmartPtrArray() = default;
    CTemplateSmartPtrArray(T* buffer, bool owns) : m_buffer(buffer), m_owns(owns) {}
    CTemplateSmartPtrArray(const CTemplateSmartPtrArray&) = delete;
    CTemplateSmartPtrArray& operator=(const CTemplateSmartPtrArray&) = delete;
    ~CTemplateSmartPtrArray() { Free(); }

    void Assign(T* buffer, bool owns) {
        if (buffer != m_buffer) {
            Free();
        }
        m_buffer = buffer;
        m_owns = owns;
    }
    // Moves to an owned heap buffer of size units holding the first keep units of the old one.
    T* Grow(size_t size, size_t keep) {
        T* bigger = new T[size];
        if (m_buffer && keep > 0) {
            std::memcpy(bigger, m_buffer, keep * sizeof(T));
        }
        Assign(bigger, true);
        return bigger;
    }
    T* Get() const { return m_buffer; }
    bool OwnsBuffer() const { return m_owns; }

private:
    void Free() {
        if (m_owns) {
            delete[] m_buffer;
        }
        m_buffer = nullptr;
        m_owns = false;
    }
    T* m_buffer = nullptr;
    bool m_owns = false;
};

class CStdioFileEx : public CStdioFile {
public:
    static constexpr UINT kSystemCodePage = 0xFFFFFFFFu; // the ANSI code page, taken at each conversion
    static constexpr size_t kLineBuffer = 4096;

    CStdioFileEx() = default;
    // Opens through CStdioFile's own opening (text mode, no byte-order mark detection); throws
    // CFileException on failure. Such an object reads its lines in the ANSI code page.
    CStdioFileEx(const CString& fileName, UINT openFlags);

    // typeText becomes typeBinary, which is always set. A file opened neither to create nor to
    // write is looked at for the UTF-16LE mark.
    BOOL Open(const CString& fileName, UINT openFlags, CFileException* error = nullptr) override;
    // The next line without its line end; FALSE (and an empty string) at the end of the file.
    // The byte-order mark is skipped when reading at position 0 after an open or a seek. Bytes
    // that do not convert become U+FFFD.
    BOOL ReadString(CString& line) override;
    using CStdioFile::ReadString;
    // Writes the text converted to the code page (a character the page cannot hold becomes '#');
    // a UTF-8 mark comes first when writing at position 0 with the mark enabled. No line end
    // is added.
    void WriteString(const CString& text) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;

    void SetUseBOM(BOOL use) { m_bWriteBOM = use; }
    void SetCodePage(UINT codePage) { m_nCodePage = codePage; }
    UINT GetCodePage() const { return m_nCodePage; }
    BOOL IsUtf16Text() const { return m_bUtf16Text; }
    UINT GetOpenFlags() const { return m_nOpenFlags; }

private:
    void SkipByteOrderMark();
    // Units up to and including the next LF; false when nothing was left to read.
    bool ReadWideLine(std::u16string& out);
    bool ReadByteLine(std::string& out);

    BOOL m_bUtf16Text = FALSE;
    UINT m_nOpenFlags = 0;
    UINT m_nCodePage = kSystemCodePage;
    char m_chReplacement = '#';
    BOOL m_bWriteBOM = TRUE;
    char16_t m_wideLine[kLineBuffer];
    char m_byteLine[kLineBuffer];
    BOOL m_bAtStart = TRUE;
};
