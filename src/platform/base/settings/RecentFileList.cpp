/*
 * Keeps a fixed number of path slots in order of use, where unused slots are empty strings, and
 * loads and saves them through the application profile. Changes stay in memory until WriteList is
 * called. The path shortening for menus counts UTF-16 code units and avoids splitting surrogate
 * pairs.
 */
#include "platform/base/settings/RecentFileList.h"

#include "platform/base/settings/Profile.h"

#include <string>

namespace kv {
namespace {
constexpr char16_t kEllipsis = u'\u2026';

bool IsTrailSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The first n code units, one less when that would split a surrogate pair.
std::u16string Head(const std::u16string& s, size_t n) {
    if (n < s.size() && n > 0 && IsTrailSurrogate(s[n])) {
        --n;
    }
    return s.substr(0, n);
}

// The last n code units, one less when that would split a surrogate pair.
std::u16string Tail(const std::u16string& s, size_t n) {
    size_t from = s.size() - n;
    if (from < s.size() && IsTrailSurrogate(s[from])) {
        ++from;
    }
    return s.substr(from);
}

// Expects max of at least 3 and a longer s. For max 10, 9 units are kept: 5 from the start and 4
// from the end around the ellipsis.
std::u16string CutMiddle(const std::u16string& s, size_t max) {
    const size_t keep = max - 1;
    return Head(s, keep - keep / 2) + kEllipsis + Tail(s, keep / 2);
}
} // namespace

CString ShortenPathForMenu(const CString& path, int maxChars) {
    const std::u16string& whole = path.str();
    if (maxChars < 3 || whole.size() <= static_cast<size_t>(maxChars)) {
        return path;
    }
    const size_t max = static_cast<size_t>(maxChars);
    const size_t slash = whole.find_last_of(u'/');
    // The name keeps its leading slash; without a slash it is the whole path, which is too long
    // for the next test and gets cut in its middle.
    const std::u16string name = slash == std::u16string::npos ? whole : whole.substr(slash);
    // The start of the path, the ellipsis and "/name", with at least a few characters of the start.
    if (name.size() + 4 <= max) {
        return CString(Head(whole, max - 1 - name.size()) + kEllipsis + name);
    }
    return CString(CutMiddle(whole, max));
}
} // namespace kv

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
    // Without a match the last slot is overwritten. Adding C to A, B, C, D moves only the first
    // two down and gives C, A, B, D; adding E gives E, A, B, C.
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
    // Deleting the section first clears entries beyond the new count, and also anything else
    // stored there. Empty slots are then skipped in the numbering, so gaps close up.
    kv::WriteProfileString(m_section, nullptr, nullptr);
    int n = 0;
    for (const CString& file : m_files) {
        if (!file.IsEmpty()) {
            kv::WriteProfileString(m_section, CString::Formatted(m_entryFormat, ++n), file);
        }
    }
}
