// CFileFind: the entries of a folder that match a name pattern ('*', '?', "*." for names
// without a dot, "*.*" for every name). The folder part is found through the
// case-insensitive fallback and names match without regard to case, as a finder of the
// system's does; every entry reports the spelling on disk. Entries come in name order.
//
//     CFileFind ff;
//     BOOL more = ff.FindFile(folder + "/*.*");
//     while (more) { more = ff.FindNextFile(); if (!ff.IsDots()) ... }
#pragma once

#include "platform/base/files/FileOps.h"
#include "platform/base/strings/CString.h"

#include <cstdint>
#include <vector>

class CFileFind {
public:
    CFileFind() = default;
    ~CFileFind() = default;
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // Starts a search; nullptr means "*.*" in the current folder. TRUE when something matches.
    BOOL FindFile(const char16_t* pattern = nullptr, DWORD unused = 0);
    BOOL FindFile(const CString& pattern) { return FindFile(pattern.c_str()); }
    // Moves to the next entry (the first after FindFile); FALSE when that entry is the last one.
    BOOL FindNextFile();
    void Close();

    CString GetFileName() const;
    // The folder of the pattern (as found on disk), a separator and the name.
    CString GetFilePath() const;
    // The name without its extension.
    CString GetFileTitle() const;
    // The folder of the pattern ending with a separator.
    CString GetRoot() const { return m_root; }
    ULONGLONG GetLength() const;

    BOOL IsDots() const;
    BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
    BOOL IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }
    BOOL IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
    BOOL IsArchived() const { return MatchesMask(FILE_ATTRIBUTE_ARCHIVE); }
    BOOL IsNormal() const { return MatchesMask(FILE_ATTRIBUTE_NORMAL); }
    BOOL IsSystem() const { return FALSE; }
    BOOL IsCompressed() const { return FALSE; }
    BOOL IsTemporary() const { return FALSE; }
    // TRUE when the current entry has every FILE_ATTRIBUTE_ bit of the mask.
    BOOL MatchesMask(DWORD mask) const;

    // Times in seconds since 1970 UTC.
    std::int64_t GetLastWriteSeconds() const;
    std::int64_t GetLastAccessSeconds() const;
    std::int64_t GetCreationSeconds() const;
    // Time types constructible from seconds since 1970 (CTime among them).
    template <class T> BOOL GetLastWriteTime(T& time) const { return SetTime(time, GetLastWriteSeconds()); }
    template <class T> BOOL GetLastAccessTime(T& time) const { return SetTime(time, GetLastAccessSeconds()); }
    template <class T> BOOL GetCreationTime(T& time) const { return SetTime(time, GetCreationSeconds()); }

private:
    struct Entry {
        CString name;
        DWORD attributes = 0;
        ULONGLONG length = 0;
        std::int64_t modified = 0;
        std::int64_t accessed = 0;
        std::int64_t created = 0;
    };
    const Entry* Current() const;
    template <class T> BOOL SetTime(T& time, std::int64_t seconds) const {
        if (!Current()) {
            return FALSE;
        }
        time = T(seconds);
        return TRUE;
    }

    CString m_root;
    std::vector<Entry> m_entries;
    // Index of the current entry; -1 before the first FindNextFile.
    int m_index = -1;
};
