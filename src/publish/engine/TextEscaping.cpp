#include "publish/engine/TextEscaping.h"

namespace kv {
void EscapeScriptText(const CString& text, CString& out) {
    out.Empty();
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        switch (c) {
        case u'\n': out += u"\\n"; break;
        case u'\r': break;
        case u'\\': out += u"\\\\"; break;
        case u'\t': out += u' '; break;
        case u'"': out += u"\\\""; break;
        default: out += c; break;
        }
    }
    out.Trim();
}

CString EscapedScriptText(const CString& text) {
    CString out;
    EscapeScriptText(text, out);
    return out;
}

CString JsStringEscape(const CString& text) {
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        switch (c) {
        case u'\\': out += u"\\\\"; break;
        case u'"': out += u"\\\""; break;
        case u'\'': out += u"\\'"; break;
        case u'\n': out += u"\\n"; break;
        case u'\r': out += u"\\r"; break;
        case u'\t': out += u"\\t"; break;
        case 0x2028: out += u"\\u2028"; break;
        case 0x2029: out += u"\\u2029"; break;
        case u'/':
            out += (i > 0 && text[i - 1] == u'<') ? u"\\/" : u"/";
            break;
        default: out += c; break;
        }
    }
    return out;
}

CString HtmlEscapeText(const CString& text) {
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        switch (c) {
        case u'&': out += u"&amp;"; break;
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        default: out += c; break;
        }
    }
    return out;
}

CString HtmlEscapeAttribute(const CString& text) {
    CString out = HtmlEscapeText(text);
    out.Replace(u"\"", u"&quot;");
    out.Replace(u"'", u"&#39;");
    return out;
}

} // namespace kv
