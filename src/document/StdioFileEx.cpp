/*
 * Reads and writes text lines as wide strings over a file opened in binary mode, converting from
 * UTF-16 or a code page itself. Open looks for a UTF-16 mark, and ReadString then skips any mark
 * at the start, collects one raw line, converts it and removes the line ending. The flag
 * m_bAtStart, set by Open and Seek, limits the mark check to the beginning of the file.
 */
#include "document/StdioFileEx.h"

#include "platform/base/strings/CodePage.h"

#include <cerrno>

namespace {
constexpr unsigned char kUtf8Bom[3] = {0xEF, 0xBB, 0xBF};

// Lines longer than the object's own buffer move to a heap buffer that at least doubles, so a
// very long line costs linear time.
size_t NextSize(size_t size) {
    // The added 128 makes even a size of 0 grow; 1000 becomes 2128.
    return size * 2 + 128;
}
} // namespace

CStdioFileEx::CStdioFileEx(const CString& fileName, UINT openFlags) : CStdioFile(fileName, openFlags) {}

BOOL CStdioFileEx::Open(const CString& fileName, UINT openFlags, CFileException* error) {
    // Binary mode keeps the C library from translating line ends, which would damage UTF-16 data;
    // ReadString removes them instead.
    openFlags = (openFlags & ~static_cast<UINT>(typeText)) | typeBinary;
    m_nOpenFlags = openFlags;
    m_bUtf16Text = FALSE;
    if (!CStdioFile::Open(fileName, openFlags, error)) {
        return FALSE;
    }
    if (!(openFlags & (modeCreate | modeWrite))) {
        unsigned char mark[2] = {};
        m_bUtf16Text = CStdioFile::Read(mark, 2) == 2 && mark[0] == 0xFF && mark[1] == 0xFE;
        // Goes back so the two tested bytes are not lost to the first read.
        CStdioFile::Seek(0, begin);
    }
    m_bAtStart = TRUE;
    return TRUE;
}

ULONGLONG CStdioFileEx::Seek(LONGLONG offset, UINT from) {
    m_bAtStart = TRUE;
    return CStdioFile::Seek(offset, from);
}

void CStdioFileEx::SkipByteOrderMark() {
    // Seek sets the flag for any target, so the position is checked as well.
    if (!m_bAtStart || GetPosition() != 0) {
        return;
    }
    if (m_bUtf16Text) {
        unsigned char mark[2];
        CStdioFile::Read(mark, 2);
        return;
    }
    if (kv::ResolveCodePage(m_nCodePage) == CP_UTF8) {
        unsigned char mark[3] = {};
        // Three bytes that are not the mark are text, so reading starts over at 0.
        if (CStdioFile::Read(mark, 3) != 3 || std::memcmp(mark, kUtf8Bom, 3) != 0) {
            CStdioFile::Seek(0, begin);
        }
    }
}

bool CStdioFileEx::ReadWideLine(std::u16string& out) {
    CTemplateSmartPtrArray<char16_t> line(m_wideLine, false);
    size_t size = kLineBuffer;
    size_t n = 0;
    bool any = false;
    for (;;) {
        const int lo = ReadByte();
        if (lo < 0) {
            break;
        }
        any = true;
        // Low byte first: 0x41 then 0x00 gives the letter A.
        const int hi = ReadByte();
        // A file that ends inside a unit ends with U+FFFD.
        const char16_t unit = hi < 0 ? u'\uFFFD' : static_cast<char16_t>(lo | (hi << 8));
        if (n == size) {
            const size_t bigger = NextSize(size);
            line.Grow(bigger, n);
            size = bigger;
        }
        line.Get()[n++] = unit;
        if (unit == u'\n' || hi < 0) {
            break;
        }
    }
    out.assign(line.Get(), n);
    return any;
}

bool CStdioFileEx::ReadByteLine(std::string& out) {
    CTemplateSmartPtrArray<char> line(m_byteLine, false);
    size_t size = kLineBuffer;
    size_t n = 0;
    for (;;) {
        const int c = ReadByte();
        if (c < 0) {
            break;
        }
        if (n == size) {
            const size_t bigger = NextSize(size);
            line.Grow(bigger, n);
            size = bigger;
        }
        line.Get()[n++] = static_cast<char>(c);
        if (c == '\n') {
            break;
        }
    }
    out.assign(line.Get(), n);
    // An empty line still holds its line feed, so a length of 0 means the end of the file.
    return n > 0;
}

BOOL CStdioFileEx::ReadString(CString& line) {
    if (!IsOpen()) {
        CFileException::ThrowOsError(EBADF, GetFilePath());
    }
    SkipByteOrderMark();
    std::u16string text;
    bool read = false;
    if (m_bUtf16Text) {
        read = ReadWideLine(text);
    } else {
        std::string bytes;
        read = ReadByteLine(bytes);
        if (read) {
            const UINT cp = kv::ResolveCodePage(m_nCodePage);
            // Windows accepts no MB_PRECOMPOSED flag for UTF-8, hence the 0.
            text = kv::MultiByteToWide(cp, cp == CP_UTF8 ? 0 : MB_PRECOMPOSED, bytes);
        }
    }
    if (!read) {
        line.Empty();
        return FALSE;
    }
    // The line feed goes first, then one carriage return. An empty line gives an empty string and
    // TRUE; FALSE is kept for the end of the file.
    const size_t lf = text.find(u'\n');
    if (lf != std::u16string::npos) {
        text.resize(lf);
    }
    if (!text.empty() && text.back() == u'\r') {
        text.pop_back();
    }
    line = CString(std::move(text));
    m_bAtStart = FALSE;
    return TRUE;
}

// Writes the text as given and adds no line ending. The mark is written at position 0, so later
// calls do not repeat it.
void CStdioFileEx::WriteString(const CString& text) {
    const UINT cp = kv::ResolveCodePage(m_nCodePage);
    if (m_bWriteBOM && cp == CP_UTF8 && (!IsOpen() || GetPosition() == 0)) {
        Write(kUtf8Bom, 3);
    }
    // For UTF-8, Windows rejects these flags and a replacement character, so they are passed for
    // other code pages only.
    const std::string bytes =
        cp == CP_UTF8 ? kv::WideToMultiByte(cp, 0, text.str())
                      : kv::WideToMultiByte(cp, WC_COMPOSITECHECK | WC_SEPCHARS, text.str(), m_chReplacement);
    if (!bytes.empty()) {
        Write(bytes.data(), static_cast<UINT>(bytes.size()));
    }
}
