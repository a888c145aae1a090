/*
 * Escapes or filters text for XML and HTML. The entity functions share one Escape pass and differ
 * in which quotes it replaces. Neither they nor XmlCData drop characters that XML forbids, so a
 * caller needing that must run XmlAllowedText as well.
 */
#include "platform/base/strings/MarkupEscaping.h"

namespace kv {
namespace {
enum class Quotes { None, Double, Both };

CString Escape(const CString& text, Quotes quotes) {
    CString out;
    out.Preallocate(text.GetLength());
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        switch (c) {
        case u'&':
            // The output is not scanned again, so the ampersand of an entity written here is not
            // escaped twice.
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'"':
            out += quotes != Quotes::None ? u"&quot;" : u"\"";
            break;
        case u'\'':
            out += quotes == Quotes::Both ? u"&#39;" : u"'";
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}
} // namespace

CString XmlEscapeText(const CString& text) {
    return Escape(text, Quotes::None);
}
CString XmlEscapeAttribute(const CString& text) {
    return Escape(text, Quotes::Double);
}
CString HtmlEscapeAttribute(const CString& text) {
    return Escape(text, Quotes::Both);
}

CString XmlCData(const CString& text) {
    CString body = text;
    // For a]]>b the first section holds a]] and the second >b, so neither contains the end mark.
    body.Replace(u"]]>", u"]]]]><![CDATA[>");
    return u"<![CDATA[" + body + u"]]>";
}

CString XmlAllowedText(const CString& text) {
    CString out;
    out.Preallocate(text.GetLength());
    const int n = text.GetLength();
    for (int i = 0; i < n; ++i) {
        const char16_t c = text[i];
        // A high surrogate passes only with its low half, and both are copied at once; a lone half
        // is dropped without a replacement.
        if (IsHighSurrogate(c)) {
            if (i + 1 < n && IsLowSurrogate(text[i + 1])) {
                out += c;
                out += text[++i];
            }
        } else if (c < 0x20 ? c == u'\t' || c == u'\n' || c == u'\r'
                            : !IsLowSurrogate(c) && c != 0xFFFE && c != 0xFFFF) {
            out += c;
        }
    }
    return out;
}
} // namespace kv
