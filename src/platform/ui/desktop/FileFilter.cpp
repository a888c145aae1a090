/*
 * Turns a dialog's filter text into names with their patterns, tests file names against them, and
 * completes a typed name with a default extension. Parsing cuts the text at '|' and then the
 * pattern parts at ';' with the same splitter. Matching and the extension test look only at what
 * follows the last '/', and no state is kept between calls.
 */
#include "platform/ui/desktop/FileFilter.h"

#include "platform/base/files/Wildcard.h"

namespace kv::ui {

namespace {
// Empty parts are kept, because ParseFileFilter needs them to see the end: "A|*.a||" gives "A",
// "*.a", "" and "".
std::vector<CString> Split(const CString& text, char16_t sep) {
    std::vector<CString> parts;
    int start = 0;
    for (;;) {
        const int at = text.Find(sep, start);
        if (at < 0) {
            parts.push_back(text.Mid(start));
            return parts;
        }
        parts.push_back(text.Mid(start, at - start));
        start = at + 1;
    }
}

CString BaseName(const CString& path) {
    const int slash = path.ReverseFind(u'/');
    return slash < 0 ? path : path.Mid(slash + 1);
}
} // namespace

std::vector<FileFilter> ParseFileFilter(const CString& filterText) {
    std::vector<FileFilter> filters;
    const std::vector<CString> parts = Split(filterText, u'|');
    // Parts are taken in pairs, name then patterns; a last name without a partner is dropped.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].IsEmpty()) {
            break; // "||" closes the list
        }
        FileFilter f;
        f.name = parts[i];
        for (CString p : Split(parts[i + 1], u';')) {
            p.Trim();
            if (!p.IsEmpty()) {
                f.patterns.push_back(p);
            }
        }
        if (f.patterns.empty()) {
            break;
        }
        filters.push_back(f);
    }
    return filters;
}

bool MatchesFileFilter(const FileFilter& filter, const CString& fileName) {
    const CString name = BaseName(fileName);
    for (const CString& p : filter.patterns) {
        if (kv::MatchesWildcard(name, p)) {
            return true;
        }
    }
    return false;
}

CString CaseInsensitiveGlob(const CString& pattern) {
    CString out;
    for (int i = 0; i < pattern.GetLength(); ++i) {
        const char16_t c = pattern[i];
        const bool lower = c >= u'a' && c <= u'z';
        const bool upper = c >= u'A' && c <= u'Z';
        if (lower || upper) {
            // Only ASCII letters are paired; wildcards, dots and digits are copied as they stand.
            const char16_t lo = lower ? c : static_cast<char16_t>(c - u'A' + u'a');
            const char16_t up = upper ? c : static_cast<char16_t>(c - u'a' + u'A');
            out += u'[';
            out += lo;
            out += up;
            out += u']';
        } else {
            out += c;
        }
    }
    return out;
}

CString WithDefaultExtension(const CString& fileName, const CString& defExt) {
    CString ext = defExt;
    if (!ext.IsEmpty() && ext[0] == u'.') {
        ext = ext.Mid(1);
    }
    if (ext.IsEmpty() || fileName.IsEmpty()) {
        return fileName;
    }
    const CString name = BaseName(fileName);
    // The test is > 0, so a leading dot is no extension: with "txt", ".notes" becomes ".notes.txt"
    // while "a.b" stays.
    if (name.ReverseFind(u'.') > 0) {
        return fileName;
    }
    return fileName + u"." + ext;
}

} // namespace kv::ui
