/*
 * Splits, joins and converts path text, and looks up the spelling that names have on disk. The
 * text functions find their cut points by the last '/' or the last dot and leave the disk alone.
 * ResolveExistingPath breaks a path into components and hands them to ResolveFrom, which tries
 * them folder by folder and backs out of dead ends; ResolveTargetPath uses it on the folder part
 * only. PathFromNative and NativePath are inverses that carry bytes outside UTF-8 through UTF-16
 * text.
 */
#include "platform/base/files/Path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kv {
namespace {
constexpr char16_t kSep = u'/';

// With no separator ReverseFind gives -1, so the name starts at 0 and the whole path is the file
// name.
int FileNameStart(const CString& path) {
    return path.ReverseFind(kSep) + 1;
}

bool Exists(const std::string& p) {
    struct stat st {};
    // lstat looks at the entry itself, so a link whose target is gone still counts as existing.
    return ::lstat(p.c_str(), &st) == 0;
}

// Entries of folder dir whose names equal name ignoring case (the exact name excluded), sorted.
std::vector<std::string> FindNoCase(const std::string& dir, const std::u16string& name,
                                    const std::string& exact) {
    std::vector<std::string> hits;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) {
        return hits;
    }
    const CString want(name);
    while (dirent* e = ::readdir(d)) {
        const std::string entry = e->d_name;
        if (entry == "." || entry == ".." || entry == exact) {
            continue;
        }
        const CString have = CString::FromUtf8(entry);
        // Names that are not valid UTF-8 cannot be reproduced from their UTF-16 text.
        if (have.ToUtf8() != entry) {
            continue;
        }
        if (have.CompareNoCase(want) == 0) {
            hits.push_back(entry);
        }
    }
    ::closedir(d);
    // readdir promises no order; sorting makes the choice between "DATA" and "Data" the same on
    // each run.
    std::sort(hits.begin(), hits.end());
    return hits;
}

// Resolves parts[i...] below the existing folder (or file) resolved; false when nothing matches.
bool ResolveFrom(const std::vector<std::u16string>& parts, size_t i, std::string& resolved) {
    if (i == parts.size()) {
        return true;
    }
    const std::u16string& part = parts[i];
    // An empty prefix stands for the current folder and "/" already ends in its separator; adding
    // another would turn a relative path into an absolute one.
    const std::string prefix = resolved.empty() || resolved.back() == '/' ? resolved : resolved + "/";
    const std::string exact = Utf16ToUtf8(part);
    const std::string saved = resolved;
    if (part == u"." || part == u".." || Exists(prefix + exact)) {
        resolved = prefix + exact;
        if (ResolveFrom(parts, i + 1, resolved)) {
            return true;
        }
        // An exact match may still be a dead end further down. With "Data" and "data" both on disk
        // and x.txt only in "data", "Data/x.txt" fails below "Data", is reset here and succeeds
        // through the other spelling.
        resolved = saved;
        // These two have no other spelling to try.
        if (part == u"." || part == u"..") {
            return false;
        }
    }
    // The list is built once from the folder in resolved, before the loop body changes it. When
    // resolved is a file, opendir fails and the list is empty.
    for (const std::string& match : FindNoCase(resolved, part, exact)) {
        resolved = prefix + match;
        if (ResolveFrom(parts, i + 1, resolved)) {
            return true;
        }
        resolved = saved;
    }
    return false;
}
} // namespace

CString PathJoin(const CString& a, const CString& b) {
    if (a.IsEmpty()) {
        return b;
    }
    if (b.IsEmpty()) {
        return a;
    }
    CString left = a;
    // Stopping at length 1 keeps the root: "a//" becomes "a", but "/" stays.
    while (left.GetLength() > 1 && left[left.GetLength() - 1] == kSep) {
        left.Delete(left.GetLength() - 1);
    }
    int skip = 0;
    while (skip < b.GetLength() && b[skip] == kSep) {
        ++skip;
    }
    // The root already ends in the separator, so adding one would give "//b".
    if (left == u"/") {
        return left + b.Mid(skip);
    }
    return left + kSep + b.Mid(skip);
}

CString PathFileName(const CString& path) {
    return path.Mid(FileNameStart(path));
}

CString PathFileTitle(const CString& path) {
    const CString name = PathFileName(path);
    const CString ext = PathExtension(name);
    return name.Left(name.GetLength() - ext.GetLength());
}

CString PathExtension(const CString& path) {
    const CString name = PathFileName(path);
    const int dot = name.ReverseFind(u'.');
    // Covers both no dot (-1) and a dot in front (0), so ".profile" has no extension.
    if (dot <= 0) {
        return {};
    }
    return name.Mid(dot);
}

CString PathReplaceExtension(const CString& path, const CString& ext) {
    // Cuts by the extension's length, which comes from the file name alone; the dot in "a.b/c" is
    // therefore left untouched.
    CString base = path.Left(path.GetLength() - PathExtension(path).GetLength());
    if (ext.IsEmpty()) {
        return base;
    }
    if (ext[0] != u'.') {
        base += u'.';
    }
    return base + ext;
}

CString PathFolder(const CString& path) {
    const int slash = path.ReverseFind(kSep);
    if (slash < 0) {
        return {};
    }
    CString folder = path.Left(slash);
    // A slash at index 0 leaves nothing to its left, which means the root and not "no folder".
    return folder.IsEmpty() ? CString(u"/") : folder;
}

CString PathWithSeparator(const CString& path) {
    if (path.IsEmpty()) {
        return path;
    }
    return PathWithoutSeparator(path) == u"/" ? CString(u"/") : PathWithoutSeparator(path) + kSep;
}

CString PathWithoutSeparator(const CString& path) {
    CString p = path;
    while (p.GetLength() > 1 && p[p.GetLength() - 1] == kSep) {
        p.Delete(p.GetLength() - 1);
    }
    return p;
}

CString PathToSlashes(const CString& path) {
    CString p = path;
    p.Replace(u'\\', kSep);
    return p;
}

CString PathLowerFileName(const CString& path) {
    const int start = FileNameStart(path);
    CString name = path.Mid(start);
    name.MakeLower();
    return path.Left(start) + name;
}

bool PathIsAbsolute(const CString& path) {
    return !path.IsEmpty() && path[0] == kSep;
}

CString ResolveExistingPath(const CString& path) {
    if (path.IsEmpty() || Exists(path.ToUtf8())) {
        return path;
    }
    std::vector<std::u16string> parts;
    const std::u16string& s = path.str();
    size_t pos = 0;
    while (pos <= s.size()) {
        size_t next = s.find(kSep, pos);
        if (next == std::u16string::npos) {
            next = s.size();
        }
        // Empty components are dropped, so "a//b" gives just "a" and "b".
        if (next > pos) {
            parts.push_back(s.substr(pos, next - pos));
        }
        pos = next + 1;
    }
    std::string resolved = PathIsAbsolute(path) ? "/" : "";
    if (!ResolveFrom(parts, 0, resolved)) {
        return path;
    }
    // Keep a trailing separator the caller wrote.
    if (s.back() == kSep && resolved.back() != '/') {
        resolved += '/';
    }
    return CString::FromUtf8(resolved);
}
CString ResolveTargetPath(const CString& path) {
    const CString trimmed = PathWithoutSeparator(path);
    const int slash = trimmed.ReverseFind(kSep);
    // With no folder, or only the root before the name, there is no spelling to look up.
    if (slash <= 0) {
        return path;
    }
    const CString folder = trimmed.Left(slash);
    CString resolved = ResolveExistingPath(folder);
    // An unchanged folder that does not exist means that some component had no match. Going up one
    // level finds the part that is there: for "Data/new/x.txt" with only "data" on disk, the inner
    // call gives "data/new" and the result is "data/new/x.txt". Each call gets a shorter path, so
    // this ends.
    if (resolved == folder && !Exists(folder.ToUtf8())) {
        resolved = ResolveTargetPath(folder);
    }
    // Trimming only shortened the tail, so slash is the same index in path, and a trailing
    // separator is kept.
    return resolved + path.Mid(slash);
}

namespace {
// The length of the UTF-8 sequence at the start of s, or 0 when it is none (overlong forms,
// surrogates and code points above U+10FFFF are none).
std::size_t PathUtf8SequenceLength(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // Needs a non-empty s; the caller checks that bytes remain.
    const unsigned char c = byte(0);
    if (c < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        // Only the second byte has a narrower range: after 0xE0 a lower one would be overlong,
        // after 0xED a higher one would encode a surrogate.
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (s.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}
} // namespace

CString PathFromNative(std::string_view bytes) {
    std::u16string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t valid = i;
        // Measures the longest valid run, so that it is converted in one piece.
        while (valid < bytes.size()) {
            const std::size_t n = PathUtf8SequenceLength(bytes.substr(valid));
            if (n == 0) {
                break;
            }
            valid += n;
        }
        out += Utf8ToUtf16(bytes.substr(i, valid - i));
        if (valid < bytes.size()) {
            // The byte here is at least 0x80, since ASCII is a valid sequence. The bytes 61 FF 62
            // become 'a', U+DCFF, 'b'.
            out += static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[valid]));
            ++valid;
        }
        i = valid;
    }
    return CString(out);
}

std::string NativePath(const CString& path) {
    const std::u16string& s = path.str();
    std::string out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        // A low surrogate after a high one is half of a real character: U+1F480 is D83D DC80, and
        // its second unit must not turn into the byte 0x80.
        const bool paired = i > 0 && s[i - 1] >= 0xD800 && s[i - 1] <= 0xDBFF;
        if (c >= 0xDC80 && c <= 0xDCFF && !paired) {
            out += Utf16ToUtf8(std::u16string_view(s).substr(start, i - start));
            out += static_cast<char>(c - 0xDC00);
            start = i + 1;
        }
    }
    out += Utf16ToUtf8(std::u16string_view(s).substr(start));
    return out;
}
} // namespace kv
