#include "deckscribe/SlideXmlText.h"

#include <charconv>
#include <cmath>

namespace kv::deckscribe {
namespace {
// Characters XML 1.0 allows, with unpaired surrogates and the two non-characters left out.
std::u16string SlideXmlAllowed(const std::u16string& in) {
    std::u16string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const char16_t c = in[i];
        if (c == 0x0b) {
            out += u'\n';
        } else if (c < 0x20) {
            if (c == u'\t' || c == u'\r' || c == u'\n') {
                out += c;
            }
        } else if (c >= 0xd800 && c <= 0xdbff) {
            if (i + 1 < in.size() && in[i + 1] >= 0xdc00 && in[i + 1] <= 0xdfff) {
                out += c;
                out += in[++i];
            }
        } else if ((c >= 0xdc00 && c <= 0xdfff) || c == 0xfffe || c == 0xffff) {
            continue;
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

std::string EscapeCData(const SubstitutionTable& table, const CString& text) {
    std::string body = CString(SlideXmlAllowed(ApplySubstitutions(table, text).str())).ToUtf8();
    std::string out = "<![CDATA[";
    size_t from = 0;
    for (size_t at = body.find("]]>"); at != std::string::npos; at = body.find("]]>", from)) {
        // "]]" ends this section, ">" begins the next.
        out.append(body, from, at + 2 - from);
        out += "]]><![CDATA[";
        from = at + 2;
    }
    out.append(body, from, std::string::npos);
    out += "]]>";
    return out;
}

std::string EscapeXmlText(const CString& text) {
    std::u16string kept = SlideXmlAllowed(text.str());
    std::string utf8 = CString(std::move(kept)).ToUtf8();
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string FormatPoints(float value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string out(buffer, r.ptr);
    return out == "-0" ? std::string("0") : out;
}
} // namespace kv::deckscribe
