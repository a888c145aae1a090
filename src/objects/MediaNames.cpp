/*
 * Takes paths and names apart and joins them as strings; only AcceptStoredPath also asks the disk.
 * JoinBareName relies on IsBareFileName, and both JoinBareName and AcceptStoredPath answer a
 * refusal with an empty string, so a caller has to test for that.
 */
#include "objects/MediaNames.h"

#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/files/StdioFile.h"
#include "platform/base/files/UserFolders.h"

namespace kv {
CString ProjectFolderOf(const CString& courseFile) {
    const int slash = courseFile.ReverseFind(u'/');
    const int dot = courseFile.ReverseFind(u'.');
    // The dot must come after the last slash: "/a.b/course" stays whole, while "/a.b/course.x"
    // loses ".x".
    return dot > slash ? courseFile.Left(dot) : courseFile;
}

CString ArchiveFolderOf(const CString& filePath) {
    return PathFolder(filePath);
}

CString FileNameOf(const CString& path) {
    int cut = -1;
    for (int i = 0; i < path.GetLength(); ++i) {
        if (path[i] == u'/' || path[i] == u'\\') {
            cut = i;
        }
    }
    // Without a separator cut is still -1, so the whole path is returned.
    return path.Mid(cut + 1);
}

bool IsBareFileName(const CString& name) {
    if (name.IsEmpty() || name.Find(u"..") >= 0) {
        return false;
    }
    for (int i = 0; i < name.GetLength(); ++i) {
        const char16_t c = name[i];
        if (c == u'/' || c == u'\\' || c < 0x20) {
            return false;
        }
    }
    return true;
}

CString JoinBareName(const CString& folder, const CString& sub, const CString& name) {
    if (!IsBareFileName(name)) {
        return CString();
    }
    return PathJoin(PathJoin(folder, sub), name);
}

CString AcceptStoredPath(const CString& path) {
    CString p = PathToSlashes(path);
    if (!p.IsEmpty()) {
        p = ResolveExistingPath(p);
    }
    if (p.IsEmpty() || !IsExistingFile(p)) {
        return CString();
    }
    return p;
}

} // namespace kv
