#include "deckscribe/SlideXmlText.h"

#include "platform/base/strings/MarkupEscaping.h"

#include <charconv>
#include <cmath>

namespace kv::deckscribe {
namespace {
// What XML 1.0 can hold, with the vertical tab (a line break in a deck's text) as LF.
CString SlideXmlAllowed(CString text) {
    text.Replace(u'\v', u'\n');
    return XmlAllowedText(text);
}
} // namespace

std::string EscapeCData(const SubstitutionTable& table, const CString& text) {
    return XmlCData(SlideXmlAllowed(ApplySubstitutions(table, text))).ToUtf8();
}

std::string EscapeXmlText(const CString& text) {
    return XmlEscapeText(SlideXmlAllowed(text)).ToUtf8();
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
