#include "publish/zip/ZipEntryName.h"

#include <cstring>

namespace kv {
namespace {
// The conversion buffer of the entry name holds 518 bytes with the terminating zero.
constexpr std::size_t kNameBufferBytes = 518;

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}
} // namespace

bool ZipEntryNameBytes(const char16_t* name, std::string& bytes, bool* utf8) {
    bytes.clear();
    *utf8 = false;
    if (name == nullptr) {
        return false;
    }
    for (const char16_t* p = name; *p != 0; ++p) {
        char32_t c = *p;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (p[1] < 0xDC00 || p[1] > 0xDFFF) {
                return false;
            }
            c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
        if (c >= 0x80) {
            *utf8 = true;
        }
        AppendUtf8(bytes, c);
        if (bytes.size() >= kNameBufferBytes) {
            return false;
        }
    }
    return true;
}

bool ZipIsStoredExtension(const std::string& name) {
    static const char* const kStored[] = {".Z", ".zip", ".zoo", ".arc", ".lzh", ".arj", ".gz", ".tgz"};
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return false;
    }
    const char* ext = name.c_str() + dot;
    for (const char* s : kStored) {
        if (strcasecmp(ext, s) == 0) {
            return true;
        }
    }
    return false;
}
} // namespace kv
