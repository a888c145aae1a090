#include "platform/base/files/Archive.h"

#include "platform/base/strings/CodePage.h"

#include <algorithm>
#include <cstring>

static_assert(sizeof(float) == 4 && sizeof(double) == 8);
static_assert(sizeof(RECT) == 16 && sizeof(POINT) == 8 && sizeof(SIZE) == 8);

CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void*) : m_file(file), m_mode(mode) {
    m_buffer.resize(static_cast<size_t>(bufferSize < 16 ? kDefaultBufferSize : bufferSize));
}

CArchive::~CArchive() {
    if (!m_closed && IsStoring() && !(m_mode & bNoFlushOnDelete)) {
        try {
            FlushBuffer();
        } catch (...) {
        }
    }
}

void CArchive::Throw(int cause) const {
    AfxThrowArchiveException(cause, GetFilePath());
}

CString CArchive::GetFilePath() const {
    return m_file ? m_file->GetFilePath() : CString();
}

void CArchive::CheckLoading() {
    if (!IsLoading()) {
        Throw(CArchiveException::writeOnly);
    }
}

void CArchive::CheckStoring() {
    if (!IsStoring()) {
        Throw(CArchiveException::readOnly);
    }
}

void CArchive::Close() {
    if (!m_closed) {
        Flush();
        m_closed = true;
    }
}

void CArchive::Abort() {
    m_closed = true;
    m_pos = m_end = 0;
}

void CArchive::Flush() {
    if (IsStoring()) {
        FlushBuffer();
    }
}

void CArchive::FlushBuffer() {
    if (m_pos > 0 && m_file) {
        const size_t n = m_pos;
        m_pos = 0;
        m_file->Write(m_buffer.data(), static_cast<UINT>(n));
    }
}

void CArchive::FillBuffer() {
    if (m_pos < m_end) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_pos, m_end - m_pos);
    }
    m_end -= std::min(m_pos, m_end);
    m_pos = 0;
    if (m_file && m_end < m_buffer.size()) {
        m_end += m_file->Read(m_buffer.data() + m_end, static_cast<UINT>(m_buffer.size() - m_end));
    }
}

void CArchive::Write(const void* buffer, UINT count) {
    CheckStoring();
    if (m_closed) {
        Throw(CArchiveException::genericException);
    }
    const unsigned char* p = static_cast<const unsigned char*>(buffer);
    if (count >= m_buffer.size()) {
        FlushBuffer();
        if (m_file) {
            m_file->Write(p, count);
        }
        return;
    }
    while (count > 0) {
        const size_t n = std::min<size_t>(count, m_buffer.size() - m_pos);
        std::memcpy(m_buffer.data() + m_pos, p, n);
        m_pos += n;
        p += n;
        count -= static_cast<UINT>(n);
        if (m_pos == m_buffer.size()) {
            FlushBuffer();
        }
    }
}

UINT CArchive::Read(void* buffer, UINT count) {
    CheckLoading();
    unsigned char* p = static_cast<unsigned char*>(buffer);
    UINT done = 0;
    while (done < count) {
        if (m_pos == m_end) {
            if (count - done >= m_buffer.size()) {
                // Large reads go straight to the file.
                m_pos = m_end = 0;
                const UINT n = m_file ? m_file->Read(p + done, count - done) : 0;
                done += n;
                break;
            }
            FillBuffer();
            if (m_pos == m_end) {
                break;
            }
        }
        const size_t n = std::min<size_t>(count - done, m_end - m_pos);
        std::memcpy(p + done, m_buffer.data() + m_pos, n);
        m_pos += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CArchive::ReadExact(void* buffer, UINT count) {
    if (Read(buffer, count) != count) {
        Throw(CArchiveException::endOfFile);
    }
}

CArchive& CArchive::operator<<(bool v) {
    return Put(static_cast<unsigned char>(v ? 1 : 0));
}

CArchive& CArchive::operator>>(bool& v) {
    unsigned char b = 0;
    Get(b);
    v = b != 0;
    return *this;
}

CArchive& CArchive::operator>>(long& v) {
    std::int64_t x = 0;
    Get(x);
    v = static_cast<long>(x);
    return *this;
}

CArchive& CArchive::operator>>(unsigned long& v) {
    std::uint64_t x = 0;
    Get(x);
    v = static_cast<unsigned long>(x);
    return *this;
}

CArchive& CArchive::operator>>(long long& v) {
    std::int64_t x = 0;
    Get(x);
    v = x;
    return *this;
}

CArchive& CArchive::operator>>(unsigned long long& v) {
    std::uint64_t x = 0;
    Get(x);
    v = x;
    return *this;
}

CArchive& CArchive::operator<<(const RECT& r) {
    Put(r.left);
    Put(r.top);
    Put(r.right);
    return Put(r.bottom);
}

CArchive& CArchive::operator>>(RECT& r) {
    unsigned char b[16];
    ReadExact(b, 16);
    std::memcpy(&r.left, b, 4);
    std::memcpy(&r.top, b + 4, 4);
    std::memcpy(&r.right, b + 8, 4);
    std::memcpy(&r.bottom, b + 12, 4);
    return *this;
}

CArchive& CArchive::operator<<(const POINT& p) {
    Put(p.x);
    return Put(p.y);
}

CArchive& CArchive::operator>>(POINT& p) {
    unsigned char b[8];
    ReadExact(b, 8);
    std::memcpy(&p.x, b, 4);
    std::memcpy(&p.y, b + 4, 4);
    return *this;
}

CArchive& CArchive::operator<<(const SIZE& s) {
    Put(s.cx);
    return Put(s.cy);
}

CArchive& CArchive::operator>>(SIZE& s) {
    unsigned char b[8];
    ReadExact(b, 8);
    std::memcpy(&s.cx, b, 4);
    std::memcpy(&s.cy, b + 4, 4);
    return *this;
}

CArchive& CArchive::operator>>(CTime& t) {
    std::int64_t v = 0;
    Get(v);
    t = CTime(v);
    return *this;
}

void CArchive::WriteCount(std::uint64_t count) {
    if (count < 0xFFFF) {
        Put(static_cast<std::uint16_t>(count));
        return;
    }
    Put(static_cast<std::uint16_t>(0xFFFF));
    if (count < 0xFFFFFFFFu) {
        Put(static_cast<std::uint32_t>(count));
        return;
    }
    Put(static_cast<std::uint32_t>(0xFFFFFFFFu));
    Put(count);
}

std::uint64_t CArchive::ReadCount() {
    std::uint16_t w = 0;
    Get(w);
    if (w != 0xFFFF) {
        return w;
    }
    std::uint32_t d = 0;
    Get(d);
    if (d != 0xFFFFFFFFu) {
        return d;
    }
    std::uint64_t q = 0;
    Get(q);
    return q;
}

void CArchive::WriteString(const CString& s) {
    const size_t n = static_cast<size_t>(s.GetLength());
    Put(static_cast<std::uint8_t>(0xFF));
    Put(static_cast<std::uint16_t>(0xFFFE));
    if (n < 0xFF) {
        Put(static_cast<std::uint8_t>(n));
    } else if (n < 0xFFFE) {
        Put(static_cast<std::uint8_t>(0xFF));
        Put(static_cast<std::uint16_t>(n));
    } else {
        Put(static_cast<std::uint8_t>(0xFF));
        Put(static_cast<std::uint16_t>(0xFFFF));
        Put(static_cast<std::uint32_t>(n));
    }
    // UTF-16LE code units; the host is little-endian.
    const char16_t* p = s.c_str();
    size_t left = n;
    while (left > 0) {
        const size_t chunk = std::min<size_t>(left, 0x10000000);
        Write(p, static_cast<UINT>(chunk * 2));
        p += chunk;
        left -= chunk;
    }
}

CString CArchive::ReadStringValue() {
    size_t charSize = 1;
    std::uint64_t length = 0;
    // Whether the length has the form WriteString gives it (the shortest that holds it).
    const bool writersForm = [&] {
        std::uint8_t b = 0;
        Get(b);
        if (b < 0xFF) {
            length = b;
            return true;
        }
        std::uint16_t w = 0;
        Get(w);
        if (w == 0xFFFE) {
            charSize = 2;
            Get(b);
            if (b < 0xFF) {
                length = b;
                return true;
            }
            Get(w);
        }
        if (w < 0xFFFF) {
            length = w;
            return w >= 0xFF && w < 0xFFFE;
        }
        std::uint32_t d = 0;
        Get(d);
        if (d < 0xFFFFFFFFu) {
            length = d;
            return d >= 0xFFFE;
        }
        Get(length);
        return false;
    }();
    if (charSize != 2 || !writersForm) {
        ++m_otherStringForms;
    }
    // The text arrives in pieces, so that a damaged length cannot claim more memory than the
    // data really holds before the end of the data is found.
    constexpr size_t kPiece = 1 << 16;
    if (charSize == 2) {
        std::u16string text;
        while (text.size() < length) {
            const size_t n = std::min<std::uint64_t>(kPiece, length - text.size());
            const size_t at = text.size();
            text.resize(at + n);
            ReadExact(text.data() + at, static_cast<UINT>(n * 2));
        }
        return CString(std::move(text));
    }
    std::string bytes;
    while (bytes.size() < length) {
        const size_t n = std::min<std::uint64_t>(kPiece, length - bytes.size());
        const size_t at = bytes.size();
        bytes.resize(at + n);
        ReadExact(bytes.data() + at, static_cast<UINT>(n));
    }
    return kv::AnsiToString(bytes);
}

CArchive& CArchive::operator<<(const CString& s) {
    WriteString(s);
    return *this;
}

CArchive& CArchive::operator>>(CString& s) {
    s = ReadStringValue();
    return *this;
}
