/*
 * Brings media files into the project's folders under normalised names, writes playlists beside
 * them and turns stored names back into paths. CopyMediaInto settles the target name first, and
 * the other helpers work from that name.
 */
#include "objects/media/MediaFiles.h"
#include "objects/FailedCopies.h"

#include "objects/MediaNames.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "platform/xml/XmlWriter.h"
#include "shell/FileNames.h"
#include "shell/TextFiles.h"

#include <filesystem>
#include <system_error>

namespace kv::media {
CString StrippedFileName(const CString& path) {
    CString name = FileNameOf(path);
    StripSpecialChars(name);
    return name;
}

bool IsSameFile(const CString& a, const CString& b) {
    if (a.CompareNoCase(b) == 0) {
        return true;
    }
    std::error_code ec;
    const std::filesystem::path pa(ResolveExistingPath(a).ToUtf8());
    const std::filesystem::path pb(ResolveExistingPath(b).ToUtf8());
    // If the file system cannot compare the paths, for instance because neither exists, they count
    // as different.
    return std::filesystem::equivalent(pa, pb, ec) && !ec;
}

MediaCopy CopyMediaInto(const CString& source, const CString& folder) {
    MediaCopy result;
    result.target = PathLowerFileName(PathJoin(folder, StrippedFileName(source)));
    // Tested before copying, since the source may be the project's own copy from an earlier store.
    if (IsSameFile(source, result.target)) {
        return result;
    }
    CreateDirectoryPath(folder);
    // FALSE lets CopyFile replace an existing target. On failure the target name is still
    // returned, with copied cleared.
    if (!CopyFile(source, result.target, FALSE)) {
        result.copied = false;
        ReportFailedCopy(source, result.target);
    }
    return result;
}

CString PlaylistName(const CString& mediaName, const CString& extension) {
    const int dot = mediaName.ReverseFind(u'.');
    // Only the last full stop counts: "my.clip.wmv" with "wvx" gives "my.clip.wvx".
    return (dot >= 0 ? mediaName.Left(dot + 1) : mediaName + u".") + extension;
}

bool WriteMediaPlaylist(const CString& folder, const CString& playlistName, const CString& mediaName) {
    CString text = u"<ASX version = \"3.0\">\n    <Entry>\n";
    text += u"   <Ref href = \"" + XmlEscapeAttribute(mediaName) + u"\" />\n";
    text += u"    </Entry>\n</ASX>\n";
    const CString path = PathJoin(folder, playlistName);
    std::string old;
    // Compared as UTF-8 bytes, the form the old file is read in.
    if (ReadFileBytes(path, old) && old == text.ToUtf8()) {
        return true;
    }
    CreateDirectoryPath(folder);
    return WriteTextFileUTF8(text, path) != FALSE;
}

CString StoredMediaPath(const CString& folder, const CString& sub, const CString& name) {
    return JoinBareName(folder, sub, name);
}

CString LowerExtension(const CString& path) {
    // The folders are cut off first, so "v1.2/clip" has no extension instead of "2/clip".
    const CString name = FileNameOf(path);
    const int dot = name.ReverseFind(u'.');
    if (dot < 0) {
        return CString();
    }
    CString ext = name.Mid(dot + 1);
    ext.MakeLower();
    return ext;
}
} // namespace kv::media
