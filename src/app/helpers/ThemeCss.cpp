/*
 * Looks up the default value of a key in a theme's style sheet, reading line by line up to the
 * first marked line for that key. The value is emptied first, so a refused theme name, a file that
 * does not open or an absent key gives an empty text.
 */
#include "app/helpers/ThemeCss.h"

#include "app/helpers/ProgramInfo.h"
#include "platform/base/StdioFile.h"

namespace kv {
namespace {
// A theme name names one folder below themes/: no separator, not "." or "..".
bool IsPlainName(const CString& name) {
    return !name.IsEmpty() && name.Find(u'/') < 0 && name.Find(u'\\') < 0 && name != "." && name != "..";
}
} // namespace

void GetThemeCssDefault(const CString& theme, const CString& key, CString& value) {
    value.Empty();
    if (!IsPlainName(theme)) {
        return;
    }
    CStdioFile file;
    if (!file.Open(GetAppFolder() + "themes/" + theme + u'/' + theme + ".css", CFile::modeRead | CFile::typeText)) {
        return;
    }
    const CString marker(u":::");
    const CString defaultMarker(u"default:");
    CString line;
    while (file.ReadString(line)) {
        if (line.Left(3) != marker || line.Mid(3, key.GetLength()) != key) {
            continue;
        }
        const int at = line.Find(defaultMarker);
        if (at >= 0) {
            // With the key "accent", the line ":::accent default: #336699" gives "#336699".
            value = line.Mid(at + defaultMarker.GetLength());
            value.Trim();
        }
        break;
    }
}
} // namespace kv
