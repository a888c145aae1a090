/*
 * Keeps a fixed number of slots, newest path first, with empty strings for unused ones. Add and
 * Remove preserve that number; ReadList and WriteList exchange the slots with profile entries
 * numbered from 1.
 */
#include "platform/base/RecentFileList.h"

#include "platform/base/Profile.h"

CRecentFileList::CRecentFileList(UINT start, const CString& section, const CString& entryFormat, int size)
    : m_start(start), m_section(section), m_entryFormat(entryFormat),
      m_files(static_cast<size_t>(size < 0 ? 0 : size)) {}

CString CRecentFileList::operator[](int index) const {
    if (index < 0 || index >= GetSize()) {
        return {};
    }
    return m_files[static_cast<size_t>(index)];
}

void CRecentFileList::Add(const CString& path) {
    if (m_files.empty() || path.IsEmpty()) {
        return;
    }
    // The slot to give up is the path's old place, or else the last one. With A, B, C, adding C
    // gives C, A, B and adding D gives D, A, B.
    size_t at = m_files.size() - 1;
    for (size_t i = 0; i < m_files.size(); ++i) {
        if (m_files[i].CompareNoCase(path) == 0) {
            at = i;
            break;
        }
    }
    for (size_t i = at; i > 0; --i) {
        m_files[i] = m_files[i - 1];
    }
    m_files[0] = path;
}

void CRecentFileList::Remove(int index) {
    if (index < 0 || index >= GetSize()) {
        return;
    }
    m_files.erase(m_files.begin() + index);
    // Refills the end so that the number of slots stays the same.
    m_files.emplace_back();
}

void CRecentFileList::ReadList() {
    for (size_t i = 0; i < m_files.size(); ++i) {
        const CString entry = CString::Formatted(m_entryFormat, static_cast<int>(i + 1));
        m_files[i] = kv::GetProfileString(m_section, entry);
    }
}

void CRecentFileList::WriteList() const {
    // Clears the section first, so higher-numbered entries of a longer list do not survive.
    kv::WriteProfileString(m_section, nullptr, nullptr);
    int n = 0;
    for (const CString& file : m_files) {
        if (!file.IsEmpty()) {
            // Counts only the paths written, which closes gaps left by empty slots.
            kv::WriteProfileString(m_section, CString::Formatted(m_entryFormat, ++n), file);
        }
    }
}
