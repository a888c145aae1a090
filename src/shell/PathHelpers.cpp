/*
 * Cuts names and extensions out of path texts and probes the disk for existing or readable files.
 */
#include "shell/PathHelpers.h"

#include "platform/base/files/FileFind.h"
#include "platform/base/files/StdioFile.h"

namespace kv {
void GetFileNameFromPath(const CString& path, CString& name, BOOL keepExtension) {
    // ReverseFind gives -1 without a separator, so the cut starts at 0 and keeps the whole path.
    name = path.Mid(path.ReverseFind(u'/') + 1);
    if (!keepExtension) {
        const int dot = name.ReverseFind(u'.');
        // Only the last extension goes: "a/b.tar.gz" becomes "b.tar".
        name = dot < 0 ? CString() : name.Left(dot);
    }
}

void GetFileExtension(const CString& path, CString& extension) {
    extension = path.Mid(path.ReverseFind(u'.') + 1);
}

BOOL FileExists(const CString& path) {
    if (path.IsEmpty()) {
        return FALSE;
    }
    CFileFind finder;
    return finder.FindFile(path);
}

BOOL CanOpenFileForReading(const CString& path) {
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText)) {
        return FALSE;
    }
    file.Close();
    return TRUE;
}
} // namespace kv
