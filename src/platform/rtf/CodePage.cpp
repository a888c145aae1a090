/*
 * Takes font charset numbers to Windows code pages, and characters between those pages and UTF-16.
 * A result of CodePageOfCharset can go straight into IsLeadByte and DecodeCodePage: 0 there means
 * no page of its own and 42 means symbol fonts. No state is kept between calls.
 */
#include "platform/rtf/CodePage.h"

#include "platform/base/strings/CodePage.h"

namespace kv::rtf {

int CodePageOfCharset(int charset) {
    switch (charset) {
    case 0:
        return 1252;
    case 1:
        return 0;
    case 2:
        return 42;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        return 0;
    }
}

bool IsLeadByte(int cp, unsigned char b) {
    switch (cp) {
    case 932:
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 949:
    case 950:
        return b >= 0x81 && b <= 0xFE;
    case 1361:
        return (b >= 0x84 && b <= 0xD3) || (b >= 0xD8 && b <= 0xDE) || (b >= 0xE0 && b <= 0xF9);
    default:
        return false;
    }
}

std::u16string DecodeCodePage(int cp, std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    if (cp == 42) {
        // symbol fonts: bytes stand for the private-use characters U+F020 to U+F0FF
        std::u16string out;
        for (unsigned char b : bytes) {
            // Control bytes stay as they are, so 0x09 is still a tab, while 0x41 becomes U+F041.
            out += b < 0x20 ? static_cast<char16_t>(b) : static_cast<char16_t>(0xF000 + b);
        }
        return out;
    }
    // The 0 that CodePageOfCharset gives for charset 1 and unknown ones decodes with the ANSI
    // page.
    return kv::MultiByteToWide(cp <= 0 ? kv::kAnsiCodePage : static_cast<UINT>(cp), 0, bytes);
}

int EncodeWindows1252(char16_t c) {
    if (c < 0x80) {
        return c;
    }
    // Half of a surrogate pair has no byte by itself.
    if (c >= 0xD800 && c <= 0xDFFF) {
        return -1;
    }
    bool usedDefault = false;
    std::string b = kv::WideToMultiByte(kv::kAnsiCodePage, 0, std::u16string_view(&c, 1), '?', &usedDefault);
    // A character without a byte is converted to '?', which alone would look like a good result,
    // so usedDefault decides.
    return usedDefault || b.size() != 1 ? -1 : static_cast<unsigned char>(b[0]);
}

} // namespace kv::rtf
