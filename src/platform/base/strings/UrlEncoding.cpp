/*
 * The public encoders share one loop over bytes and differ in the test they pass for bytes to
 * keep. Texts are turned into UTF-8 first, so a non-ASCII character becomes several escapes, while
 * a path goes in as the bytes it has.
 */
#include "platform/base/strings/UrlEncoding.h"

namespace kv {
namespace {
template <class Keep> std::string EncodeBytes(std::string_view bytes, Keep keep) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const char byte : bytes) {
        // Without the unsigned type a byte from 0x80 up could be negative and index before the
        // digits; 0xE9 gives 14 and 9, so "%E9".
        const auto b = static_cast<unsigned char>(byte);
        if (keep(b)) {
            out += byte;
        } else {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    return out;
}

template <class Keep> CString Encode(const CString& text, Keep keep) {
    return CString::FromUtf8(EncodeBytes(text.ToUtf8(), keep));
}

bool IsUnreserved(unsigned char b) {
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
           b == '.' || b == '_' || b == '~';
}
} // namespace

CString PercentEncodeComponent(const CString& text) {
    return Encode(text, IsUnreserved);
}

CString PercentEncodeAddress(const CString& text) {
    return Encode(text, [](unsigned char b) {
        // '%' is kept, so escapes already in the address are not encoded twice.
        return b > 0x20 && b < 0x7F && b != '"' && b != '\'' && b != '<' && b != '>' && b != '`';
    });
}

std::string PercentEncodePath(std::string_view bytes) {
    return EncodeBytes(bytes, [](unsigned char b) { return IsUnreserved(b) || b == '/'; });
}
} // namespace kv
