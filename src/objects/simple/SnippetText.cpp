#include "objects/simple/SnippetText.h"

#include "objects/SnippetTemplate.h"

#include <cstdio>
#include <string>

namespace kv {
namespace {
CString Escape(const CString& text, bool quotes) {
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        switch (c) {
        case u'&': out += u"&amp;"; break;
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'"': out += quotes ? u"&quot;" : u"\""; break;
        case u'\'': out += quotes ? u"&#39;" : u"'"; break;
        default: out += c;
        }
    }
    return out;
}

CString Hex(const char* format, unsigned value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, format, value);
    return CString(buf);
}
} // namespace

CString EscapeHtmlText(const CString& text) {
    return Escape(text, true);
}

CString EscapeHtmlAttribute(const CString& text) {
    return Escape(text, true);
}

CString EscapeJsString(const CString& text) {
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        switch (c) {
        case u'\\': out += u"\\\\"; break;
        case u'\n': out += u"\\n"; break;
        case u'\r': out += u"\\r"; break;
        case u'\t': out += u"\\t"; break;
        case u'"':
        case u'\'':
        case u'<':
        case u'>':
        case u'&':
        case u'`': out += Hex("\\x%02X", c); break;
        default:
            if (c < 0x20 || c == 0x2028 || c == 0x2029) {
                out += Hex("\\u%04X", c);
            } else {
                out += c;
            }
        }
    }
    return out;
}

CString EscapeUrlAttribute(const CString& text) {
    std::string encoded;
    for (unsigned char b : text.ToUtf8()) {
        const bool plain = b > 0x20 && b < 0x7F && b != '"' && b != '\'' && b != '<' && b != '>' && b != '`';
        if (plain) {
            encoded += static_cast<char>(b);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", b);
            encoded += buf;
        }
    }
    return EscapeHtmlAttribute(CString(encoded.c_str()));
}

CString SnippetColour(COLORREF colour) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", static_cast<unsigned>(GetRValue(colour)),
                  static_cast<unsigned>(GetGValue(colour)), static_cast<unsigned>(GetBValue(colour)));
    return CString(buf);
}

bool FillSnippet(const char16_t* templateName, const char* className, const RECT& rect,
                 const std::vector<std::pair<const char16_t*, CString>>& values, CString& out) {
    CString text;
    if (!ReadSnippetTemplate(SnippetTemplatePath(templateName), className, text)) {
        return false;
    }
    ReplaceRectPlaceholders(text, rect);
    for (const auto& [placeholder, value] : values) {
        text.Replace(placeholder, value);
    }
    out = text;
    return true;
}
} // namespace kv
