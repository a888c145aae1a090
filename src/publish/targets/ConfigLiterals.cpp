#include "publish/targets/ConfigLiterals.h"

namespace kv::targets {
CString YesNoWord(BOOL on) {
    return on ? u"true" : u"false";
}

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
} // namespace kv::targets
