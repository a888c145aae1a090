/*
 * Turns a text into the body of a double-quoted script string in a single pass, so a backslash
 * that was added is never escaped again; EscapedScriptText is the same conversion returning its
 * result.
 */
#include "publish/engine/TextEscaping.h"

namespace kv {
void EscapeScriptText(const CString& text, CString& out) {
    // The output is emptied before the text is read, so the two arguments must not be the same
    // string.
    out.Empty();
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        switch (c) {
        case u'\n':
            out += u"\\n";
            break;
        case u'\r':
            break;
        case u'\\':
            out += u"\\\\";
            break;
        case u'\t':
            out += u' ';
            break;
        case u'"':
            out += u"\\\"";
            break;
        default:
            out += c;
            break;
        }
    }
    // Trimming comes after the escaping: a final LF is by then the two characters \n and stays,
    // while blanks and former tabs at the ends go.
    out.Trim();
}

CString EscapedScriptText(const CString& text) {
    CString out;
    EscapeScriptText(text, out);
    return out;
}

} // namespace kv
