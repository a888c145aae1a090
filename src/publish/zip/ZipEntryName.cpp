/*
 * Turns a UTF-16 entry name into the bytes an archive stores and judges from its extension whether
 * the data is worth deflating. The two functions share no state.
 */
#include "publish/zip/ZipEntryName.h"

#include "platform/base/strings/CString.h"

#include <unicode/utf16.h>

#include <algorithm>
#include <cstring>

namespace kv {
namespace {
// The conversion buffer of the entry name holds 518 bytes with the terminating zero.
constexpr std::size_t kNameBufferBytes = 518;
} // namespace

bool ZipEntryNameBytes(const char16_t* name, std::string& bytes, bool* utf8) {
    bytes.clear();
    *utf8 = false;
    if (name == nullptr) {
        return false;
    }
    const std::u16string_view text(name);
    // Walks code units, stepping over a valid lead and trail pair together; a lone half stops the
    // check before conversion, leaving bytes empty.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (U16_IS_SURROGATE(text[i])) {
            if (!U16_IS_SURROGATE_LEAD(text[i]) || i + 1 >= text.size() || !U16_IS_TRAIL(text[i + 1])) {
                return false;
            }
            ++i;
        }
    }
    bytes = Utf16ToUtf8(text);
    *utf8 =
        std::any_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
    // An overlong name also returns false, yet bytes and *utf8 are already filled; 517 bytes pass,
    // 518 do not.
    return bytes.size() < kNameBufferBytes;
}

bool ZipIsStoredExtension(const std::string& name) {
    static const char* const kStored[] = {".Z", ".zip", ".zoo", ".arc", ".lzh", ".arj", ".gz", ".tgz"};
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return false;
    }
    // The dot stays in the comparison: "a.tar.GZ" yields ".GZ", which matches ".gz" regardless of
    // case.
    const char* ext = name.c_str() + dot;
    for (const char* s : kStored) {
        if (strcasecmp(ext, s) == 0) {
            return true;
        }
    }
    return false;
}
} // namespace kv
