#include "objects/ProjectFolderMove.h"

#include "platform/base/Path.h"

namespace kv {
ProjectFolderMove::ProjectFolderMove(const CString& from, const CString& to, const MadeFiles& made)
    : m_from(PathWithSeparator(from)), m_to(PathWithSeparator(to)), m_made(made) {}

void ProjectFolderMove::Media(CString& path) {
    if (path.IsEmpty() || m_refused) {
        return;
    }
    if (path.GetLength() <= m_from.GetLength() || path.Left(m_from.GetLength()) != m_from) {
        m_refused = true;
        return;
    }
    CString moved = m_to + path.Mid(m_from.GetLength());
    auto [at, added] = m_checked.try_emplace(moved, false);
    if (added) {
        FileStamp stamp;
        at->second = GetFileStamp(moved, stamp) && m_made.count(KeyOf(stamp)) != 0;
    }
    if (!at->second) {
        m_refused = true;
        return;
    }
    m_moves.emplace_back(&path, std::move(moved));
}

bool ProjectFolderMove::Apply() {
    if (m_refused) {
        return false;
    }
    for (auto& [path, moved] : m_moves) {
        *path = std::move(moved);
    }
    m_moves.clear();
    return true;
}
} // namespace kv
