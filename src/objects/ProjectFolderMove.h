// A course's project folder copied to a new place: the objects' media paths move with it, as
// storing the course there would leave them, without the course being stored again.
#pragma once

#include "platform/base/files/FileOps.h"
#include "platform/base/strings/CString.h"

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kv {
class ProjectFolderMove {
public:
    // The files the copy made, by device and inode.
    using MadeFiles = std::set<std::pair<std::uint64_t, std::uint64_t>>;
    static std::pair<std::uint64_t, std::uint64_t> KeyOf(const FileStamp& stamp) {
        return {stamp.device, stamp.inode};
    }

    ProjectFolderMove(const CString& from, const CString& to, const MadeFiles& made);
    // The project folder itself went from one place to the other (its folder renamed while the
    // course was open): a path inside the old folder, its file gone, takes the same place in the
    // new one where the file is; every other path stays, and nothing is refused.
    struct Moved {};
    ProjectFolderMove(const CString& from, const CString& to, Moved);

    // A path a store copies into the project folder and then takes: one inside the old folder
    // becomes the same place in the new one, a file the copy made. An empty path stays; any other
    // (outside the old folder, its copy not made) is one the store would copy again: the move
    // is refused.
    void Media(CString& path);
    // A path outside the old folder that a store copies to copy, a place in the old folder, and
    // then takes: it becomes copy's place in the new folder when the copy made there holds the
    // same bytes as its file. Any other path goes to Media.
    void MediaCopiedTo(CString& path, const CString& copy);
    // The old project folder.
    const CString& From() const { return m_from; }
    // The object holds what a store would change otherwise than by moving its paths.
    void Refuse() { m_refused = !m_folderMoved; }
    bool Refused() const { return m_refused; }

    // Sets every path taken; nothing is changed when the move was refused.
    bool Apply();

private:
    CString m_from; // the old project folder and a separator
    CString m_to;
    const MadeFiles& m_made;
    // Each old path met: the same place in the new folder, "" when the copy did not make it.
    std::unordered_map<CString, CString> m_moved;
    // Each copy met by MediaCopiedTo, by the path and the copy's place: its place in the new folder
    // ("" when not made).
    std::map<std::pair<CString, CString>, CString> m_copiedIn;
    std::vector<std::pair<CString*, const CString*>> m_moves;
    bool m_refused = false;
    bool m_folderMoved = false;
};
} // namespace kv
