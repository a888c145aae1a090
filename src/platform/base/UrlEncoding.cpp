/*
 * Percent-encodes the UTF-8 bytes of a text; the two public functions differ only in the bytes
 * they keep.
 */
#include "platform/base/UrlEncoding.h"

namespace kv {
namespace {
template <class Keep> CString Encode(const CString& text, Keep keep) {
    CString out;
    for (const char byte : text.ToUtf8()) {
        // Where char is signed, bytes from 0x80 up would be negative; this way é becomes %C3%A9.
        const auto b = static_cast<unsigned char>(byte);
        if (keep(b)) {
            out.AppendChar(static_cast<char16_t>(b));
        } else {
            out.AppendFormat(u"%%%02X", static_cast<unsigned>(b));
        }
    }
    return out;
}
} // namespace

CString PercentEncodeComponent(const CString& text) {
    return Encode(text, [](unsigned char b) {
        return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
               b == '.' || b == '_' || b == '~';
    });
}

CString PercentEncodeAddress(const CString& text) {
    return Encode(text, [](unsigned char b) {
        // The percent sign is kept, so existing escapes are not encoded twice.
        return b > 0x20 && b < 0x7F && b != '"' && b != '\'' && b != '<' && b != '>' && b != '`';
    });
}
} // namespace kv
