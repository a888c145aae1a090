/*
 * Converts between code page bytes and UTF-16. Both directions first resolve the page number, then
 * branch: UTF-8 returns early and ignores the flags, 1252 uses the table here, and other pages go
 * through an ICU converter opened for that call. Normalization runs after decoding but before
 * encoding. ICU failures are not reported as errors; they show up as U+FFFD, the default character
 * or text left unnormalized.
 */
#include "platform/base/strings/CodePage.h"

#include <unicode/normalizer2.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <array>
#include <memory>
#include <string>

namespace kv {
namespace {
// Windows-1252 bytes 0x80 to 0x9F; the five bytes the page leaves undefined map to the C1
// controls of the same number, as the system conversion does.
constexpr char16_t k1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t Decode1252(unsigned char b) {
    return b >= 0x80 && b <= 0x9F ? k1252High[b - 0x80] : b;
}

// The 1252 byte for a code point, or -1.
int Encode1252(char32_t c) {
    // These ranges encode as themselves. U+0081 is left to the table, which holds it, while U+0080
    // is not there and gives -1, since byte 0x80 means U+20AC.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<int>(c);
    }
    for (int i = 0; i < 32; ++i) {
        if (k1252High[i] == c) {
            return 0x80 + i;
        }
    }
    return -1;
}

std::u16string Normalize(std::u16string_view text, bool compose) {
    UErrorCode err = U_ZERO_ERROR;
    const icu::Normalizer2* n =
        compose ? icu::Normalizer2::getNFCInstance(err) : icu::Normalizer2::getNFDInstance(err);
    if (U_FAILURE(err) || !n) {
        return std::u16string(text);
    }
    // A read-only alias of the caller's buffer, with false because a view need not end in NUL; the
    // text must outlive src.
    const icu::UnicodeString src(false, text.data(), static_cast<int32_t>(text.size()));
    if (n->isNormalized(src, err) && U_SUCCESS(err)) {
        return std::u16string(text);
    }
    // A failed check leaves an error code, and ICU calls do nothing when entered with one.
    err = U_ZERO_ERROR;
    const icu::UnicodeString out = n->normalize(src, err);
    if (U_FAILURE(err)) {
        return std::u16string(text);
    }
    return std::u16string(out.getBuffer(), static_cast<size_t>(out.length()));
}

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// Tries two ICU names, for 1251 windows-1251 and then cp1251; the result is null if neither opens.
Converter OpenConverter(UINT codePage) {
    UErrorCode err = U_ZERO_ERROR;
    const std::string name = "windows-" + std::to_string(codePage);
    UConverter* c = ucnv_open(name.c_str(), &err);
    if (U_FAILURE(err)) {
        err = U_ZERO_ERROR;
        c = ucnv_open(("cp" + std::to_string(codePage)).c_str(), &err);
    }
    return Converter(U_SUCCESS(err) ? c : nullptr);
}

std::u16string DecodeOther(UINT codePage, std::string_view bytes) {
    Converter c = OpenConverter(codePage);
    if (!c) {
        return std::u16string(bytes.size(), u'\uFFFD');
    }
    std::u16string out(bytes.size() * 2 + 16, u'\0');
    UErrorCode err = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(c.get(), out.data(), static_cast<int32_t>(out.size()), bytes.data(),
                                    static_cast<int32_t>(bytes.size()), &err);
    // Any failure, a full buffer included, discards the partial output for one U+FFFD per input
    // byte.
    if (U_FAILURE(err)) {
        return std::u16string(bytes.size(), u'\uFFFD');
    }
    out.resize(static_cast<size_t>(n));
    return out;
}

// One code point of another code page, or an empty string when the page cannot hold it.
std::string EncodeOther(UConverter* c, std::u16string_view cp) {
    if (!c) {
        return std::string();
    }
    ucnv_reset(c);
    UErrorCode err = U_ZERO_ERROR;
    // Makes ICU stop with an error on an unmappable character; by default it would write a
    // substitution character, and the caller could not tell.
    ucnv_setFromUCallBack(c, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    char buf[16];
    err = U_ZERO_ERROR;
    const int32_t n = ucnv_fromUChars(c, buf, sizeof buf, cp.data(), static_cast<int32_t>(cp.size()), &err);
    if (U_FAILURE(err) || n <= 0) {
        return std::string();
    }
    return std::string(buf, static_cast<size_t>(n));
}
} // namespace

UINT ResolveCodePage(UINT codePage) {
    return codePage == CP_ACP || codePage == 0xFFFFFFFFu ? kAnsiCodePage : codePage;
}

std::u16string MultiByteToWide(UINT codePage, DWORD flags, std::string_view bytes) {
    codePage = ResolveCodePage(codePage);
    if (codePage == CP_UTF8) {
        return Utf8ToUtf16(bytes);
    }
    std::u16string out;
    if (codePage == 1252) {
        out.reserve(bytes.size());
        for (char b : bytes) {
            out += Decode1252(static_cast<unsigned char>(b));
        }
    } else {
        out = DecodeOther(codePage, bytes);
    }
    // MB_COMPOSITE is tested first and wins when both flags are set.
    if (flags & MB_COMPOSITE) {
        return Normalize(out, false);
    }
    if (flags & MB_PRECOMPOSED) {
        return Normalize(out, true);
    }
    return out;
}

std::string WideToMultiByte(UINT codePage, DWORD flags, std::u16string_view text, char defaultChar,
                            bool* usedDefault) {
    codePage = ResolveCodePage(codePage);
    if (usedDefault) {
        *usedDefault = false;
    }
    if (codePage == CP_UTF8) {
        return Utf16ToUtf8(text);
    }
    // Declared outside the if because text becomes a view of it and is read until the loop ends.
    std::u16string composed;
    if (flags & WC_COMPOSITECHECK) {
        composed = Normalize(text, true);
        text = composed;
    }
    Converter other;
    if (codePage != 1252) {
        other = OpenConverter(codePage);
    }
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t len = 1;
        char32_t c = text[i];
        if (U16_IS_LEAD(c) && i + 1 < text.size() && U16_IS_TRAIL(text[i + 1])) {
            c = U16_GET_SUPPLEMENTARY(c, text[i + 1]);
            len = 2;
        }
        std::string bytes;
        if (codePage == 1252) {
            // Pairs were joined above, so a surrogate value here is unpaired and takes the default
            // character.
            const int b = (c >= 0xD800 && c <= 0xDFFF) ? -1 : Encode1252(c);
            if (b >= 0) {
                bytes.assign(1, static_cast<char>(b));
            }
        } else if (!(c >= 0xD800 && c <= 0xDFFF)) {
            // A null converter yields an empty string too, so with an unknown page every code
            // point, ASCII included, becomes defaultChar.
            bytes = EncodeOther(other.get(), text.substr(i, len));
        }
        if (bytes.empty()) {
            bytes.assign(1, defaultChar);
            if (usedDefault) {
                *usedDefault = true;
            }
        }
        out += bytes;
        i += len;
    }
    return out;
}

CString AnsiToString(std::string_view bytes) {
    return CString(MultiByteToWide(CP_ACP, MB_PRECOMPOSED, bytes));
}

// The letter e followed by U+0301 is composed to U+00E9 and comes out as byte 0xE9; without the
// composite check the mark would become a separate '#'.
std::string StringToAnsi(const CString& text) {
    return WideToMultiByte(CP_ACP, WC_COMPOSITECHECK | WC_SEPCHARS, text.str(), '#');
}
} // namespace kv
