/*
 * Collects pointers to media paths first and rewrites them together in Apply, so a refusal midway
 * leaves the paths untouched. Media and MediaCopiedTo check a path on disk once, keep the result
 * in a map and queue the change in m_moves. The CString objects handed in must stay alive and in
 * place until Apply has run.
 */
#include "objects/ProjectFolderMove.h"

#include "platform/base/files/FileBytes.h"
#include "platform/base/files/Path.h"

namespace kv {
// made is kept by reference, so the caller's set must outlive this object.
ProjectFolderMove::ProjectFolderMove(const CString& from, const CString& to, const MadeFiles& made)
    : m_from(PathWithSeparator(from)), m_to(PathWithSeparator(to)), m_made(made) {}

namespace {
const ProjectFolderMove::MadeFiles kNoneMade;
} // namespace

ProjectFolderMove::ProjectFolderMove(const CString& from, const CString& to, Moved)
    : m_from(PathWithSeparator(from)), m_to(PathWithSeparator(to)), m_made(kNoneMade), m_folderMoved(true) {}

void ProjectFolderMove::Media(CString& path) {
    if (path.IsEmpty() || m_refused) {
        return;
    }
    auto [at, added] = m_moved.try_emplace(path);
    if (added) {
        const std::u16string& old = path.str();
        const std::u16string& from = m_from.str();
        FileStamp stamp;
        // m_from ends in a separator, so "/p/ab/x" is not taken for a path inside "/p/a/".
        if (old.size() > from.size() && old.compare(0, from.size(), from) == 0) {
            CString moved =
                m_to + CString(old.data() + from.size(), static_cast<int>(old.size() - from.size()));
            // After a folder rename the old file must be gone and the new one present; after a
            // copy the new file must be one the copy made, not just one with the right name.
            if (m_folderMoved ? !GetFileStamp(path, stamp) && GetFileStamp(moved, stamp)
                              : GetFileStamp(moved, stamp) && m_made.count(KeyOf(stamp)) != 0) {
                at->second = std::move(moved);
            }
        }
    }
    if (at->second.IsEmpty()) {
        m_refused = !m_folderMoved;
        return;
    }
    // Rehashing an unordered_map leaves its elements in place, so this pointer to the value stays
    // valid.
    m_moves.emplace_back(&path, &at->second);
}

void ProjectFolderMove::MediaCopiedTo(CString& path, const CString& copy) {
    const std::u16string& from = m_from.str();
    const auto inOld = [&](const CString& p) {
        return p.GetLength() > m_from.GetLength() && p.str().compare(0, from.size(), from) == 0;
    };
    if (path.IsEmpty() || m_refused || inOld(path) || !inOld(copy)) {
        Media(path);
        return;
    }
    auto [at, added] = m_copiedIn.try_emplace({path, copy});
    if (added) {
        const CString moved = m_to + copy.Mid(m_from.GetLength());
        std::string bytes;
        FileStamp stamp;
        // Equal bytes alone are not enough: the file must also be in m_made.
        if (ReadFileBytes(ResolveExistingPath(path), bytes) && FileHoldsBytes(moved, bytes, &stamp) &&
            m_made.count(KeyOf(stamp)) != 0) {
            at->second = moved;
        }
    }
    if (at->second.IsEmpty()) {
        m_refused = true;
        return;
    }
    m_moves.emplace_back(&path, &at->second);
}

bool ProjectFolderMove::Apply() {
    if (m_refused) {
        return false;
    }
    for (const auto& [path, moved] : m_moves) {
        *path = *moved;
    }
    m_moves.clear();
    return true;
}
} // namespace kv
