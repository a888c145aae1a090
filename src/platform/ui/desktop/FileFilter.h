// The file-type filters of the open and save dialogs, written as the framework writes them:
// "Pictures (*.png;*.jpg)|*.png;*.jpg|All files (*.*)|*.*||". Patterns match without regard to
// case, as on the system the filters were written for.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

namespace kv::ui {

struct FileFilter {
    CString name;                  // what the dialog shows
    std::vector<CString> patterns; // "*.png", "*.*" ...
};

// The filters of a filter text; a name without patterns ends the list, and "||" (or the end of
// the text) closes it.
std::vector<FileFilter> ParseFileFilter(const CString& filterText);
// True when the file name (without folders) matches one of the filter's patterns.
bool MatchesFileFilter(const FileFilter& filter, const CString& fileName);
// A glob that matches the pattern whatever the case of its letters ("*.png" -> "*.[pP][nN][gG]"),
// for desktop dialogs whose patterns are case-sensitive.
CString CaseInsensitiveGlob(const CString& pattern);
// The name a save dialog gives back: with defExt appended (after a dot) when the name has no
// extension of its own and defExt is not empty.
CString WithDefaultExtension(const CString& fileName, const CString& defExt);

} // namespace kv::ui
