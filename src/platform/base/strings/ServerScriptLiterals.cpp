/*
 * Builds PHP and VBScript string literals by ordered replacements on a copy; quotes already in the
 * value are escaped before any delimiting quotes are added.
 */
#include "platform/base/strings/ServerScriptLiterals.h"

namespace kv {
CString PhpStringLiteral(const CString& value) {
    CString inner = value;
    // Backslashes go first; otherwise the one added before an apostrophe would be doubled and the
    // apostrophe would end the literal.
    inner.Replace(u"\\", u"\\\\");
    inner.Replace(u"'", u"\\'");
    return u"'" + inner + u"'";
}

CString VbStringText(const CString& value) {
    CString inner = value;
    inner.Replace(u"\"", u"\"\"");
    return inner;
}

CString VbStringExpression(const CString& text) {
    CString s = u"\"" + VbStringText(text);
    s.Replace(CString(u'\0'), u"\" + Chr(0) + \"");
    // Must precede the Remove calls, which would delete both halves of each pair.
    s.Replace(u"\r\n", u"\" + vbCrlf + \"");
    s.Replace(u" + \"\" + ", u" + ");
    s.Remove(u'\n');
    s.Remove(u'\r');
    // Last, as dropping a line break may join a % and a >.
    s.Replace(u"%>", u"%\" + \">");
    s.Replace(u"<%", u"<\" + \"%");
    // Text ending in CR LF leaves an empty piece just opened; cutting it turns a and CR LF into
    // "a" + vbCrlf.
    if (s.GetLength() >= 4 && s.Right(4) == u" + \"") {
        s = s.Left(s.GetLength() - 4);
    } else {
        s += u"\"";
    }
    return s;
}
} // namespace kv
