// CRecentFileList: the most recently used files, newest first, kept in the application profile
// as the entries "File1", "File2", ... of one section.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

namespace kv {
// How a path shows in a menu of recent files: unchanged up to maxChars characters; a longer path
// loses characters in its middle, replaced by an ellipsis, so that it starts as it did and ends with
// its whole file name (a file name too long for that is itself shortened in its middle).
CString ShortenPathForMenu(const CString& path, int maxChars);
} // namespace kv

class CRecentFileList {
public:
    // start: the command id of the first entry; entryFormat holds one %d (1 for the newest).
    CRecentFileList(UINT start, const CString& section, const CString& entryFormat, int size);

    int GetSize() const { return static_cast<int>(m_files.size()); }
    // The path of entry index (0 the newest); "" for an unused entry.
    CString operator[](int index) const;
    UINT GetStartId() const { return m_start; }
    // Entry index as the File menu shows it (kv::ShortenPathForMenu at kMenuChars).
    static constexpr int kMenuChars = 60;
    CString GetDisplayName(int index) const { return kv::ShortenPathForMenu((*this)[index], kMenuChars); }

    // Puts the path first; the same path (compared without regard to case) moves up instead of
    // appearing twice, and the oldest entry drops off a full list.
    void Add(const CString& path);
    void Remove(int index);

    void ReadList();
    // Replaces the section's entries with the list's used ones.
    void WriteList() const;

private:
    UINT m_start;
    CString m_section;
    CString m_entryFormat;
    std::vector<CString> m_files;
};
