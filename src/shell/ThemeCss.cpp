/*
 * Looks up a default value by reading the theme's installed style sheet line by line and stopping
 * at the first directive line that matches the key. The theme name is tested before a path is
 * built from it, and the value is emptied first, so every early return leaves it empty.
 */
#include "shell/ThemeCss.h"
#include "platform/base/files/Path.h"

#include "platform/base/files/FileOps.h"
#include "platform/base/files/StdioFile.h"
#include "shell/ThemeNames.h"
#include "shell/ThemePaths.h"

namespace kv {
void GetThemeCssDefault(const CString& theme, const CString& key, CString& value) {
    value.Empty();
    if (!IsPlainThemeName(theme)) {
        return;
    }
    // Installed data, found in any case; only a regular file is opened (a FIFO would wait).
    const CString path = ResolveExistingPath(InstalledThemeStyleSheet(theme));
    CStdioFile file;
    if (!IsRegularFile(path) || !file.Open(path, CFile::modeRead | CFile::typeText)) {
        return;
    }
    try {
        CString line;
        while (file.ReadString(line)) {
            if (IsThemeCssDirective(line, key, value)) {
                break;
            }
        }
    } catch (CException&) {
        value.Empty();
    }
}

BOOL IsThemeCssDirective(const CString& line, const CString& key, CString& value) {
    if (line.Left(3) != ":::" || line.Mid(3, key.GetLength()) != key) {
        return FALSE;
    }
    const CString marker(u"default:");
    // The first "default:" anywhere in the line counts: for key "color", ":::color default: red "
    // gives "red".
    const int at = line.Find(marker);
    value = at < 0 ? CString() : line.Mid(at + marker.GetLength());
    value.Trim();
    return TRUE;
}
} // namespace kv
