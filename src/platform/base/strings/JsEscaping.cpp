/*
 * Escapes text for JavaScript and JSON string literals in one pass over the code units. The public
 * functions differ only in the Form they hand to Escape, where the order of tests matters: the
 * attribute test comes before the general quote and slash tests.
 */
#include "platform/base/strings/JsEscaping.h"

namespace kv {
namespace {
enum class Form { Script, Attribute, Json };

void AppendHex(CString& out, const char16_t* format, char16_t c) {
    out.AppendFormat(format, static_cast<unsigned>(c));
}

CString Escape(const CString& text, Form form) {
    const char16_t* unicode = form == Form::Json ? u"\\u%04x" : u"\\u%04X";
    CString out;
    out.Preallocate(text.GetLength());
    const int n = text.GetLength();
    for (int i = 0; i < n; ++i) {
        const char16_t c = text[i];
        switch (c) {
        case u'\\':
            out += u"\\\\";
            continue;
        case u'\n':
            out += u"\\n";
            continue;
        case u'\r':
            out += u"\\r";
            continue;
        case u'\t':
            out += u"\\t";
            continue;
        default:
            break;
        }
        if (form == Form::Attribute &&
            (c == u'"' || c == u'\'' || c == u'<' || c == u'>' || c == u'&' || c == u'`')) {
            // Two digits are enough, as the characters listed are all ASCII: a less-than sign
            // becomes \x3C.
            AppendHex(out, u"\\x%02X", c);
        } else if (c == u'"') {
            out += u"\\\"";
        } else if (c == u'\'' && form == Form::Script) {
            out += u"\\'";
        } else if (c == u'/' && form != Form::Attribute && i > 0 && text[i - 1] == u'<') {
            // Only a slash right after a less-than sign is escaped; the attribute form needs no
            // such step, having already written that sign as \x3C.
            out += u"\\/";
        } else if (c < 0x20 || c == 0x2028 || c == 0x2029) {
            AppendHex(out, unicode, c);
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 &&
                   text[i + 1] <= 0xDFFF) {
            // The pair is copied whole; the extra increment keeps its low half from being taken as
            // unpaired.
            out += c;
            out += text[++i];
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            AppendHex(out, unicode, c);
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

CString JsStringEscape(const CString& text) {
    return Escape(text, Form::Script);
}
CString JsStringEscapeForAttribute(const CString& text) {
    return Escape(text, Form::Attribute);
}
CString JsonStringEscape(const CString& text) {
    return Escape(text, Form::Json);
}
} // namespace kv
