/*
 * Compares a folder before and after a save: the constructor records the paths below it, and
 * RemoveAdded deletes those that are not in the record.
 */
#include "document/SaveLeftovers.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace kv {
namespace fs = std::filesystem;

namespace {
std::vector<fs::path> EntriesBelow(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        entries.push_back(it->path());
    }
    return entries;
}
} // namespace

SaveLeftovers::SaveLeftovers(const CString& folder) : m_folder(folder.ToUtf8()) {
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder counts as no folder.
    m_existed = fs::is_directory(fs::symlink_status(m_folder, ec));
    if (m_existed) {
        for (const fs::path& entry : EntriesBelow(m_folder)) {
            m_entries.insert(entry.string());
        }
    }
}

void SaveLeftovers::RemoveAdded() const {
    std::error_code ec;
    if (!m_existed) {
        if (fs::is_directory(fs::symlink_status(m_folder, ec))) {
            fs::remove_all(m_folder, ec);
        }
        return;
    }
    // The iterator gives a folder before its contents, so walking the list backwards reaches the
    // contents first.
    std::vector<fs::path> entries = EntriesBelow(m_folder);
    // Deepest first, so that a new folder is empty when its turn comes.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (m_entries.count(it->string()) == 0) {
            fs::remove_all(*it, ec);
        }
    }
}
} // namespace kv
