/*
 * Runs a folder search as a snapshot: FindFile reads, filters and sorts all matching entries at
 * once, and FindNextFile then only moves an index over them. The getters go through Current, which
 * is null until the first FindNextFile, so before it they give empty or zero values. Changes to
 * the folder after FindFile don't show until the next search.
 */
#include "platform/base/files/FileFind.h"

#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/files/Wildcard.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

namespace {
bool DotsName(const CString& name) {
    return name == u"." || name == u"..";
}

// "*", "*.*" and "*." list the folder's own "." and ".." entries as the system's search does.
bool ListsDots(const CString& pattern) {
    return pattern == u"*" || pattern == u"*.*" || pattern == u"*.";
}
} // namespace

BOOL CFileFind::FindFile(const char16_t* pattern, DWORD) {
    Close();
    const CString full = pattern ? CString(pattern) : CString(u"*.*");
    const int slash = full.ReverseFind(u'/');
    const CString namePattern = full.Mid(slash + 1);
    if (namePattern.IsEmpty()) {
        kv::SetLastSystemError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    std::string folder = ".";
    if (slash >= 0) {
        const CString folderPart = slash == 0 ? CString(u"/") : full.Left(slash);
        const CString resolved = kv::ResolveExistingPath(folderPart);
        m_root = kv::PathWithSeparator(resolved);
        folder = resolved.ToUtf8();
    }
    DIR* d = ::opendir(folder.c_str());
    if (!d) {
        kv::SetLastErrorFromErrno(errno);
        return FALSE;
    }
    const bool wild = kv::HasWildcards(namePattern);
    const int dfd = ::dirfd(d);
    while (dirent* e = ::readdir(d)) {
        const std::string raw = e->d_name;
        const CString name = CString::FromUtf8(raw);
        // The dot entries skip the wildcard match, so ".*" doesn't list them although it would
        // fit.
        if (DotsName(name) ? !ListsDots(namePattern) : !kv::MatchesWildcard(name, namePattern)) {
            continue;
        }
        struct statx sx {};
        // The first call follows a link to describe its target; the second describes the link
        // itself, so a link whose target is gone is still listed. The name's raw bytes are used,
        // relative to the open folder. An entry that fails both is left out.
        if (::statx(dfd, raw.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0 &&
            ::statx(dfd, raw.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) {
            continue;
        }
        Entry entry;
        entry.name = name;
        const bool dir = S_ISDIR(sx.stx_mode);
        entry.attributes = dir ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
        // Read-only means that no one has a write bit: 0444 counts, 0644 does not.
        if ((sx.stx_mode & 0222) == 0) {
            entry.attributes |= FILE_ATTRIBUTE_READONLY;
        }
        if (raw.size() > 1 && raw[0] == '.' && raw != "..") {
            entry.attributes |= FILE_ATTRIBUTE_HIDDEN;
        }
        entry.length = dir ? 0 : sx.stx_size;
        entry.modified = sx.stx_mtime.tv_sec;
        entry.accessed = sx.stx_atime.tv_sec;
        // Not every file system records a birth time; the last status change stands in when the
        // mask lacks it.
        entry.created = (sx.stx_mask & STATX_BTIME) ? sx.stx_btime.tv_sec : sx.stx_ctime.tv_sec;
        m_entries.push_back(std::move(entry));
    }
    ::closedir(d);
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        const int c = a.name.CompareNoCase(b.name);
        // Names equal but for case fall back to the exact comparison, so the order never depends
        // on readdir.
        return c != 0 ? c < 0 : a.name.Compare(b.name) < 0;
    });
    if (!wild && m_entries.size() > 1) {
        // One name asked for: its exact spelling, else the first that differs only in case.
        auto exact = std::find_if(m_entries.begin(), m_entries.end(),
                                  [&](const Entry& e) { return e.name == namePattern; });
        // Copied out first, because assign must not be given a reference into the vector it
        // overwrites.
        Entry keep = exact != m_entries.end() ? *exact : m_entries.front();
        m_entries.assign(1, keep);
    }
    if (m_entries.empty()) {
        kv::SetLastSystemError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}

BOOL CFileFind::FindNextFile() {
    // With three entries the calls return TRUE, TRUE, FALSE while the index goes 0, 1, 2, so the
    // entry reached with FALSE is still to be handled. A further call leaves the index on the last
    // entry.
    if (m_index + 1 >= static_cast<int>(m_entries.size())) {
        return FALSE;
    }
    ++m_index;
    return m_index + 1 < static_cast<int>(m_entries.size());
}

void CFileFind::Close() {
    m_root.Empty();
    m_entries.clear();
    m_index = -1;
}

const CFileFind::Entry* CFileFind::Current() const {
    if (m_index < 0 || m_index >= static_cast<int>(m_entries.size())) {
        return nullptr;
    }
    return &m_entries[static_cast<size_t>(m_index)];
}

CString CFileFind::GetFileName() const {
    return Current() ? Current()->name : CString();
}

CString CFileFind::GetFilePath() const {
    return Current() ? m_root + Current()->name : CString();
}

CString CFileFind::GetFileTitle() const {
    return kv::PathFileTitle(GetFileName());
}

ULONGLONG CFileFind::GetLength() const {
    return Current() ? Current()->length : 0;
}

BOOL CFileFind::IsDots() const {
    return Current() && DotsName(Current()->name);
}

BOOL CFileFind::MatchesMask(DWORD mask) const {
    return Current() && (Current()->attributes & mask) == mask;
}

std::int64_t CFileFind::GetLastWriteSeconds() const {
    return Current() ? Current()->modified : 0;
}
std::int64_t CFileFind::GetLastAccessSeconds() const {
    return Current() ? Current()->accessed : 0;
}
std::int64_t CFileFind::GetCreationSeconds() const {
    return Current() ? Current()->created : 0;
}
