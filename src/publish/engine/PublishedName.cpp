/*
 * Derives a file's published name by lower-casing and stripping it, and tests whether stripping
 * changes a name by comparing both in lower case: Photo.PNG keeps its name, since only the letter
 * case differs.
 */
#include "publish/engine/PublishedName.h"

#include "publish/engine/TokenHelpers.h"
#include "shell/FileNames.h"

namespace kv {
CString PublishedName(const CString& path) {
    CString name = FileNameOf(path);
    name.MakeLower();
    StripSpecialChars(name);
    return name;
}

BOOL KeepsItsName(const CString& fileName) {
    CString lower = FileNameOf(fileName);
    lower.MakeLower();
    return PublishedName(fileName) == lower;
}
} // namespace kv
