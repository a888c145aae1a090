/*
 * Turns a course's profile items into script assignments. WriteInternationalisationScript walks
 * the items in order, checks both names with IsScriptName, declares each base object before its
 * first property, and passes the text through ProfileScriptText so that it fits between double
 * quotes. Nothing is kept between calls.
 */
#include "publish/scripts/ProfileScript.h"

#include "publish/engine/PublishFile.h"

#include <set>

namespace kv::scripts {
namespace {
bool IsNameStart(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u'$';
}
bool IsNamePart(char16_t c) {
    return IsNameStart(c) || (c >= u'0' && c <= u'9');
}

// One script name, or with dots, a chain of them.
bool IsScriptName(const CString& name, bool dotted) {
    // True while a name part still needs its first character, so "a.b" passes, but "", "a." and
    // "a..b" fail.
    bool start = true;
    for (int i = 0; i < name.GetLength(); ++i) {
        const char16_t c = name[i];
        if (start) {
            if (!IsNameStart(c)) {
                return false;
            }
            start = false;
        } else if (c == u'.' && dotted) {
            start = true;
        } else if (!IsNamePart(c)) {
            return false;
        }
    }
    return !start;
}
} // namespace

CString ProfileScriptText(const CString& text, int limit) {
    // Cutting comes before escaping, so the limit counts source characters and can't split an
    // escape; the result may be longer than the limit.
    const CString cut = limit > 0 && text.GetLength() > limit ? text.Left(limit) : text;
    CString out;
    const int n = cut.GetLength();
    for (int i = 0; i < n; ++i) {
        const char16_t c = cut[i];
        switch (c) {
        case u'\r':
            if (i + 1 < n && cut[i + 1] == u'\n') {
                ++i;
            }
            out += u"\\n";
            break;
        case u'\n':
            out += u"\\n";
            break;
        case u'\\':
            // A stored backslash and n pass through as one line break, so "C:\new" shows a break
            // after "C:".
            if (i + 1 < n && cut[i + 1] == u'n') {
                out += u"\\n";
                ++i;
            } else {
                out += u"\\\\";
            }
            break;
        case u'"':
            out += u"\\\"";
            break;
        case u'\u2028':
            out += u"\\u2028";
            break;
        case u'\u2029':
            out += u"\\u2029";
            break;
        case u'<':
            out += i + 1 < n && cut[i + 1] == u'/' ? CString(u"<\\") : CString(u"<");
            break;
        default:
            out += CString(c);
            break;
        }
    }
    // Runs on the finished text, once the loop has handled single characters.
    out.Replace(u"]]>", u"] ]>");
    return out;
}

void WriteInternationalisationScript(const std::vector<ProfileItem>& items, TextOutput& out) {
    std::set<CString> declared;
    for (const ProfileItem& item : items) {
        if (!IsScriptName(item.baseVariable, true) || !IsScriptName(item.variable, false)) {
            continue;
        }
        // insert reports true only for a new name; a second "= {}" would wipe the properties
        // already assigned.
        if (declared.insert(item.baseVariable).second) {
            out.WriteString(item.baseVariable + u" = {};\n");
        }
        out.WriteString(item.baseVariable + u"." + item.variable + u" = \"" +
                        ProfileScriptText(item.text, item.limit) + u"\";\n");
    }
}
} // namespace kv::scripts
