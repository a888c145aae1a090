/*
 * Resolves paths under the program folder and lists the files of a folder, with its sub-folders on
 * request. An error ends the listing of that folder quietly and keeps what was found so far.
 */
#include "publish/engine/InstalledFiles.h"

#include "platform/base/files/Path.h"
#include "shell/ProgramInfo.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace kv {
CString InstalledPath(const CString& relative) {
    return ResolveExistingPath(PathJoin(GetAppFolder(), relative));
}

namespace {
void ListInto(const std::filesystem::path& folder, const CString& prefix, bool recursive,
              std::vector<CString>& out) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // symlink_status looks at the link itself, so a link is neither file nor folder here,
        // which also keeps the recursion out of link loops.
        const auto status = it->symlink_status(ec);
        if (ec) {
            break;
        }
        const CString name = prefix + CString(it->path().filename().string());
        if (std::filesystem::is_regular_file(status)) {
            out.push_back(name);
        } else if (recursive && std::filesystem::is_directory(status)) {
            // The prefix grows on the way down: a.js in the folder sub is listed as sub/a.js.
            ListInto(it->path(), name + u"/", true, out);
        }
    }
}
} // namespace

std::vector<CString> ListFolderFiles(const CString& folder, bool recursive) {
    std::vector<CString> out;
    ListInto(std::filesystem::path(ResolveExistingPath(folder).ToUtf8()), CString(), recursive, out);
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace kv
