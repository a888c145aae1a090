/*
 * Builds paths inside the themes folder and finds the themes in it. EnumerateThemes keeps the
 * sub-folders whose style sheet opens, and SortThemeNames orders such a list without touching the
 * disk.
 */
#include "settings/themes/ThemeFolders.h"

#include "settings/themes/ThemeTextFile.h"

#include "platform/base/files/FileFind.h"
#include "platform/base/files/Path.h"

#include <algorithm>

namespace kv {
namespace {
// The sub-folder names of a folder in listing order, "." and ".." left out.
std::vector<CString> ListSubFolders(const CString& folder) {
    std::vector<CString> out;
    CFileFind find;
    BOOL more = find.FindFile(kv::PathJoin(folder, "*.*"));
    // FindNextFile loads the next entry and tells whether more follow, so the entry is tested
    // after the call and the last one is still handled when more turns false.
    while (more) {
        more = find.FindNextFile();
        if (find.IsDirectory() && !find.IsDots()) {
            out.push_back(find.GetFileName());
        }
    }
    return out;
}
} // namespace

CString GetThemeButtonsPath(const CString& themesFolder, const CString& theme, int size) {
    if (size < 0 || size > 2) {
        size = 2;
    }
    return GetThemeFilePath(themesFolder, theme,
                            CString("buttons/") + kButtonSizeNames[size] + "/buttons.xml");
}

CString GetSundryControlsPath(const CString& themesFolder) {
    return kv::PathJoin(themesFolder, "sundry_controls.xml");
}

std::vector<CString> EnumerateThemes(const CString& themesFolder) {
    std::vector<CString> themes;
    for (const CString& name : ListSubFolders(themesFolder)) {
        if (CanOpenForReading(GetThemeStyleSheetPath(themesFolder, name))) {
            themes.push_back(name);
        }
    }
    return themes;
}

std::vector<CString> SortThemeNames(std::vector<CString> names) {
    // Names that differ only in case are settled by an exact comparison, so their order does not
    // depend on the folder listing.
    std::stable_sort(names.begin(), names.end(), [](const CString& a, const CString& b) {
        int c = a.CompareNoCase(b);
        return c != 0 ? c < 0 : a.Compare(b) < 0;
    });
    return names;
}
} // namespace kv
