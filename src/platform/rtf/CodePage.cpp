#include "platform/rtf/CodePage.h"

#include <unicode/ucnv.h>

#include <map>
#include <memory>
#include <mutex>

namespace kv::rtf {

namespace {

const char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

std::u16string Decode1252(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) {
        out += (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : static_cast<char16_t>(b);
    }
    return out;
}

const char* IcuName(int cp) {
    switch (cp) {
    case 437: return "ibm-437";
    case 708: return "ISO-8859-6";
    case 850: return "ibm-850";
    case 852: return "ibm-852";
    case 866: return "ibm-866";
    case 874: return "windows-874";
    case 932: return "windows-31j";
    case 936: return "windows-936";
    case 949: return "windows-949";
    case 950: return "windows-950";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 1361: return "ibm-1361";
    case 10000: return "macintosh";
    default: return nullptr;
    }
}

struct ConverterClose {
    void operator()(UConverter* c) const { ucnv_close(c); }
};

} // namespace

int CodePageOfCharset(int charset) {
    switch (charset) {
    case 0: return 1252;
    case 1: return 0;
    case 2: return 42;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0;
    }
}

bool IsLeadByte(int cp, unsigned char b) {
    switch (cp) {
    case 932: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 949:
    case 950: return b >= 0x81 && b <= 0xFE;
    case 1361: return (b >= 0x84 && b <= 0xD3) || (b >= 0xD8 && b <= 0xDE) || (b >= 0xE0 && b <= 0xF9);
    default: return false;
    }
}

std::u16string DecodeCodePage(int cp, std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    if (cp == 42) {
        std::u16string out;
        for (unsigned char b : bytes) {
            out += b < 0x20 ? static_cast<char16_t>(b) : static_cast<char16_t>(0xF000 + b);
        }
        return out;
    }
    const char* name = IcuName(cp);
    if (cp == 1252 || cp == 0 || !name) {
        return Decode1252(bytes);
    }
    static std::mutex lock;
    static std::map<int, std::unique_ptr<UConverter, ConverterClose>> cache;
    std::lock_guard<std::mutex> guard(lock);
    auto& conv = cache[cp];
    if (!conv) {
        UErrorCode err = U_ZERO_ERROR;
        conv.reset(ucnv_open(name, &err));
        if (U_FAILURE(err)) {
            conv.reset();
        }
    }
    if (!conv) {
        return Decode1252(bytes);
    }
    ucnv_reset(conv.get());
    std::u16string out(bytes.size() * 2 + 4, u'\0');
    UErrorCode err = U_ZERO_ERROR;
    int32_t n = ucnv_toUChars(conv.get(), reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                              bytes.data(), static_cast<int32_t>(bytes.size()), &err);
    if (U_FAILURE(err)) {
        return Decode1252(bytes);
    }
    out.resize(static_cast<size_t>(n));
    return out;
}

int EncodeWindows1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return c;
    }
    for (int i = 0; i < 32; ++i) {
        if (kCp1252High[i] == c && c != 0xFFFD) {
            return 0x80 + i;
        }
    }
    return -1;
}

} // namespace kv::rtf
