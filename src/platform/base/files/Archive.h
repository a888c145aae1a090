// CArchive: binary storing and loading over a CFile through a 4,096-byte buffer. Numbers are
// little-endian; BOOL is 32 bits, bool one byte; RECT is 16 bytes, POINT and SIZE 8, CTime 8.
// A read past the end raises CArchiveException::endOfFile; a write to a loading archive raises
// readOnly and a typed read from a storing archive writeOnly.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/files/ArchiveException.h"
#include "platform/base/files/File.h"
#include "platform/base/strings/CString.h"
#include "platform/base/system/Time.h"

#include <cstdint>
#include <cstring>
#include <vector>

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };
    static constexpr int kDefaultBufferSize = 4096;

    CArchive(CFile* file, UINT mode, int bufferSize = kDefaultBufferSize, void* buffer = nullptr);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    // A storing archive that was not closed writes its buffer out (errors are dropped here:
    // call Close to see them).
    ~CArchive();

    BOOL IsLoading() const { return (m_mode & load) != 0; }
    BOOL IsStoring() const { return (m_mode & load) == 0; }
    CFile* GetFile() const { return m_file; }

    // Writes out what is buffered (storing) and detaches from the file, which stays open.
    void Close();
    // Detaches without writing the buffer out.
    void Abort();
    // Writes out what is buffered (storing).
    void Flush();

    // Raw bytes. Read returns how many bytes it got (fewer at the end of the data, no exception).
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    // The framework's count form: 2 bytes below 0xFFFF, else 0xFFFF and 4 bytes (and beyond
    // 0xFFFFFFFE, 0xFFFFFFFF and 8 bytes).
    void WriteCount(std::uint64_t count);
    std::uint64_t ReadCount();

    CArchive& operator<<(bool v);
    CArchive& operator<<(char v) { return Put(v); }
    CArchive& operator<<(signed char v) { return Put(v); }
    CArchive& operator<<(unsigned char v) { return Put(v); }
    CArchive& operator<<(char16_t v) { return Put(v); }
    CArchive& operator<<(short v) { return Put(v); }
    CArchive& operator<<(unsigned short v) { return Put(v); }
    CArchive& operator<<(int v) { return Put(v); }
    CArchive& operator<<(unsigned int v) { return Put(v); }
    CArchive& operator<<(long v) { return Put(static_cast<std::int64_t>(v)); }
    CArchive& operator<<(unsigned long v) { return Put(static_cast<std::uint64_t>(v)); }
    CArchive& operator<<(long long v) { return Put(static_cast<std::int64_t>(v)); }
    CArchive& operator<<(unsigned long long v) { return Put(static_cast<std::uint64_t>(v)); }
    CArchive& operator<<(float v) { return Put(v); }
    CArchive& operator<<(double v) { return Put(v); }
    CArchive& operator<<(const RECT& r);
    CArchive& operator<<(const POINT& p);
    CArchive& operator<<(const SIZE& s);
    CArchive& operator<<(const CTime& t) { return Put(static_cast<std::int64_t>(t.GetTime())); }
    // Strings in the archive string form (see WriteString).
    CArchive& operator<<(const CString& s);
    CArchive& operator<<(const char16_t* s) { return *this << CString(s); }
    CArchive& operator<<(const char* utf8) { return *this << CString(utf8); }
    CArchive& operator<<(const void*) = delete;

    CArchive& operator>>(bool& v); // any non-zero byte reads as true
    CArchive& operator>>(char& v) { return Get(v); }
    CArchive& operator>>(signed char& v) { return Get(v); }
    CArchive& operator>>(unsigned char& v) { return Get(v); }
    CArchive& operator>>(char16_t& v) { return Get(v); }
    CArchive& operator>>(short& v) { return Get(v); }
    CArchive& operator>>(unsigned short& v) { return Get(v); }
    CArchive& operator>>(int& v) { return Get(v); }
    CArchive& operator>>(unsigned int& v) { return Get(v); }
    CArchive& operator>>(long& v);
    CArchive& operator>>(unsigned long& v);
    CArchive& operator>>(long long& v);
    CArchive& operator>>(unsigned long long& v);
    CArchive& operator>>(float& v) { return Get(v); }
    CArchive& operator>>(double& v) { return Get(v); }
    CArchive& operator>>(RECT& r);
    CArchive& operator>>(POINT& p);
    CArchive& operator>>(SIZE& s);
    CArchive& operator>>(CTime& t);
    CArchive& operator>>(CString& s);

    // Written: 0xFF, 0xFFFE, the length in UTF-16 units (one byte below 255; else 0xFF and
    // 2 bytes below 0xFFFE; else 0xFF, 0xFFFF and 4 bytes), then the units. Read: also the
    // 8-bit form without the 0xFF 0xFFFE marker, converted from the ANSI code page.
    void WriteString(const CString& s);
    CString ReadStringValue();
    // The strings read so far in another form than WriteString's (8-bit, or a longer length
    // field than it writes): bytes that a store would not write again as they are.
    std::uint64_t OtherStringFormsRead() const { return m_otherStringForms; }

    // The archive's file path ("" when the file has none).
    CString GetFilePath() const;

private:
    template <class T> CArchive& Put(T v) {
        unsigned char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T)); // the host is little-endian, as the files are
        Write(b, sizeof(T));
        return *this;
    }
    template <class T> CArchive& Get(T& v) {
        unsigned char b[sizeof(T)];
        ReadExact(b, sizeof(T));
        std::memcpy(&v, b, sizeof(T));
        return *this;
    }
    // Reads exactly count bytes or raises endOfFile.
    void ReadExact(void* buffer, UINT count);
    void CheckLoading();
    void CheckStoring();
    void FillBuffer();
    void FlushBuffer();
    [[noreturn]] void Throw(int cause) const;

    CFile* m_file;
    UINT m_mode;
    std::vector<unsigned char> m_buffer;
    size_t m_pos = 0; // next byte of the buffer to read or write
    size_t m_end = 0; // loading: bytes held in the buffer
    bool m_closed = false;
    std::uint64_t m_otherStringForms = 0;
};

inline CArchive& operator<<(CArchive& ar, const CRect& r) {
    return ar << static_cast<const RECT&>(r);
}
inline CArchive& operator>>(CArchive& ar, CRect& r) {
    return ar >> static_cast<RECT&>(r);
}
inline CArchive& operator<<(CArchive& ar, const CPoint& p) {
    return ar << static_cast<const POINT&>(p);
}
inline CArchive& operator>>(CArchive& ar, CPoint& p) {
    return ar >> static_cast<POINT&>(p);
}
inline CArchive& operator<<(CArchive& ar, const CSize& s) {
    return ar << static_cast<const SIZE&>(s);
}
inline CArchive& operator>>(CArchive& ar, CSize& s) {
    return ar >> static_cast<SIZE&>(s);
}
