/*
 * Reads a theme's text file whole, decodes it to UTF-16 and splits it into lines, and separately
 * tests whether a file can be opened. Both public functions turn away an empty path and pass
 * others through ResolveExistingPath before touching the file.
 */
#include "settings/themes/ThemeTextFile.h"

#include "platform/base/files/File.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/strings/CodePage.h"

#include <string>

namespace kv {
namespace {
// Style sheets, descriptions and the other text files of a theme.
constexpr std::uint64_t kThemeTextFileLimit = std::uint64_t{16} << 20;

std::u16string Decode(const std::string& b) {
    // The casts are needed because char may be signed, and 0xFF would then compare as -1.
    if (b.size() >= 2 && static_cast<unsigned char>(b[0]) == 0xFF &&
        static_cast<unsigned char>(b[1]) == 0xFE) {
        std::u16string out;
        // The test on i + 1 drops an odd byte at the end instead of reading past it.
        for (size_t i = 2; i + 1 < b.size(); i += 2) {
            out += static_cast<char16_t>(static_cast<unsigned char>(b[i]) |
                                         (static_cast<unsigned char>(b[i + 1]) << 8));
        }
        return out;
    }
    if (b.size() >= 3 && b.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        return Utf8ToUtf16(std::string_view(b).substr(3));
    }
    return AnsiToString(b).str();
}
} // namespace

BOOL ReadThemeTextLines(const CString& path, std::vector<CString>& lines) {
    // Cleared before the read, so a failure leaves an empty list and not the lines of an earlier
    // file.
    lines.clear();
    std::string bytes;
    if (path.IsEmpty() || !ReadFileBytes(ResolveExistingPath(path), bytes, kThemeTextFileLimit)) {
        return FALSE;
    }
    std::u16string text = Decode(bytes);
    size_t start = 0;
    while (start < text.size()) {
        // A final LF adds no empty line: "a\n" gives one line, while "a\n\nb" gives three with the
        // middle one empty.
        size_t end = text.find(u'\n', start);
        size_t stop = end == std::u16string::npos ? text.size() : end;
        size_t len = stop - start;
        if (len > 0 && text[start + len - 1] == u'\r') {
            --len;
        }
        lines.emplace_back(std::u16string_view(text).substr(start, len));
        if (end == std::u16string::npos) {
            break;
        }
        start = end + 1;
    }
    return TRUE;
}

BOOL CanOpenForReading(const CString& asked) {
    const CString path = asked.IsEmpty() ? CString() : ResolveExistingPath(asked);
    // Only a regular file: opening a FIFO would wait for a writer.
    if (path.IsEmpty() || !IsRegularFile(path)) {
        return FALSE;
    }
    CFile file;
    return file.Open(path, CFile::modeRead) ? TRUE : FALSE;
}
} // namespace kv
