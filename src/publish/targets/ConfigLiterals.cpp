#include "publish/targets/ConfigLiterals.h"

namespace kv::targets {
CString PhpLiteral(const CString& value) {
    CString inner = value;
    inner.Replace(u"\\", u"\\\\");
    inner.Replace(u"'", u"\\'");
    return u"'" + inner + u"'";
}

CString VbStringText(const CString& value) {
    CString inner = value;
    inner.Replace(u"\"", u"\"\"");
    return inner;
}

CString YesNoWord(BOOL on) { return on ? u"true" : u"false"; }

CString CleanCourseName(const CString& name) {
    CString s = name;
    s.Remove(u'\\');
    s.Remove(u'"');
    s.Remove(u'\'');
    return s;
}

CString Terminated(const CString& value) {
    return value.IsEmpty() || value.Right(1) == u";" ? value : value + u";";
}

CString BackslashesDoubled(const CString& value) {
    CString s = value;
    s.Replace(u"\\\\", u"\\");
    s.Replace(u"\\", u"\\\\");
    return s;
}

CString VbStringExpression(const CString& text) {
    CString s = u"\"" + VbStringText(text);
    s.Replace(u"\r\n", u"\" + vbCrlf + \"");
    s.Replace(u" + \"\" + ", u" + ");
    s.Remove(u'\n');
    s.Remove(u'\r');
    if (s.GetLength() >= 4 && s.Right(4) == u" + \"") {
        s = s.Left(s.GetLength() - 4);
    } else {
        s += u"\"";
    }
    return s;
}
} // namespace kv::targets
