/*
 * Derives a short ASCII name from a course file's path. The path is cut down to the file name
 * without its extension, then cleaned in place, with a fixed fallback so that the result is never
 * empty.
 */
#include "publish/view/CoursePrefix.h"

#include "shell/PathHelpers.h"

namespace {
bool PrefixIsReservedName(const CString& text) {
    static const char16_t* const kReserved[] = {
        u"CON",  u"PRN",  u"AUX",  u"NUL",  u"COM1", u"COM2", u"COM3", u"COM4", u"COM5", u"COM6", u"COM7",
        u"COM8", u"COM9", u"LPT1", u"LPT2", u"LPT3", u"LPT4", u"LPT5", u"LPT6", u"LPT7", u"LPT8", u"LPT9"};
    for (const char16_t* name : kReserved) {
        if (text.CompareNoCase(name) == 0) {
            return true;
        }
    }
    return false;
}

bool PrefixKeepsChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'_';
}
} // namespace

void SanitizeCoursePrefix(CString& prefix) {
    // Underscores go before the reserved-name test, so "C_ON" becomes "CON", is recognised and
    // ends as "CON_". The appended underscore survives the filter below because PrefixKeepsChar
    // accepts it.
    prefix.Remove(u'_');
    if (PrefixIsReservedName(prefix)) {
        prefix += u"_";
    }
    CString kept;
    for (int i = 0; i < prefix.GetLength(); ++i) {
        if (PrefixKeepsChar(prefix[i])) {
            kept += prefix[i];
        }
    }
    prefix = kept.IsEmpty() ? CString(u"course") : kept;
}

namespace kv {
CString CoursePrefixFromPath(const CString& coursePath) {
    CString name;
    GetFileNameFromPath(coursePath, name, TRUE);
    // Only the last dot cuts: "Unit_1.2.abc" becomes "Unit_1.2" here and "Unit12" after cleaning.
    // A name without a dot is kept whole.
    if (const int dot = name.ReverseFind(u'.'); dot >= 0) {
        name = name.Left(dot);
    }
    SanitizeCoursePrefix(name);
    return name;
}
} // namespace kv
