#include "settings/themes/ThemeTextFile.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace kv {
namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The one place that opens theme files; the path is used as it is.
BOOL ReadBytes(const CString& path, std::string& bytes) {
    std::unique_ptr<std::FILE, FileCloser> f(path.IsEmpty() ? nullptr : std::fopen(path.ToUtf8().c_str(), "rb"));
    if (!f) {
        return FALSE;
    }
    char buf[1 << 14];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) {
        bytes.append(buf, n);
    }
    return std::ferror(f.get()) ? FALSE : TRUE;
}

// Windows-1252 code points of the bytes 0x80 to 0x9F (undefined bytes keep their value).
const char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::u16string Decode(const std::string& b) {
    if (b.size() >= 2 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xFE) {
        std::u16string out;
        for (size_t i = 2; i + 1 < b.size(); i += 2) {
            out += static_cast<char16_t>(static_cast<unsigned char>(b[i]) | (static_cast<unsigned char>(b[i + 1]) << 8));
        }
        return out;
    }
    if (b.size() >= 3 && b.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        return Utf8ToUtf16(std::string_view(b).substr(3));
    }
    std::u16string out;
    out.reserve(b.size());
    for (unsigned char c : b) {
        out += c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : static_cast<char16_t>(c);
    }
    return out;
}
} // namespace

BOOL ReadThemeTextLines(const CString& path, std::vector<CString>& lines) {
    lines.clear();
    std::string bytes;
    if (!ReadBytes(path, bytes)) {
        return FALSE;
    }
    std::u16string text = Decode(bytes);
    size_t start = 0;
    while (start < text.size()) {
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

BOOL CanOpenForReading(const CString& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::path(path.ToUtf8()), ec)) {
        return FALSE;
    }
    std::unique_ptr<std::FILE, FileCloser> f(path.IsEmpty() ? nullptr : std::fopen(path.ToUtf8().c_str(), "rb"));
    return f ? TRUE : FALSE;
}
} // namespace kv
