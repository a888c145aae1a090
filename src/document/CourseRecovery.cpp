// The recovery copy of a course whose command failed: saved beside the auto-backups, the course
// keeping its own path and its unsaved state.
#include "document/KestrovaDoc.h"

#include "document/AutoBackup.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/Time.h"

CString CKestrovaDoc::SaveRecoveryCopy(const CString& fallbackFolder) {
    const CString coursePath = GetPathName();
    const CTime now = CTime::GetCurrentTime();
    CString stamp;
    stamp.Format(u"%d%02d%02d-%02d%02d%02d", now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(),
                 now.GetMinute(), now.GetSecond());
    CString folder = fallbackFolder;
    CString name = u"Untitled";
    if (!coursePath.IsEmpty()) {
        const kv::BackupPlace place = kv::BackupPlaceOf(coursePath);
        folder = place.backupsFolder;
        name = place.courseName;
    }
    if (folder.IsEmpty() || !kv::CreateDirectoryPath(folder)) {
        return CString();
    }
    CString path;
    path.Format(u"%s/%s recovery %s.ksv", folder, name, stamp);
    const BOOL modified = IsModified();
    const FileOnDisk known = m_fileKnown;
    BOOL saved = FALSE;
    try {
        saved = SaveCourseFile(path);
    } catch (...) {
        // Out of memory again: no copy (the file is written whole or not at all).
    }
    // The course goes on from its own file's media, not the copy's.
    if (saved) {
        ReturnObjectsToCourse(coursePath, path);
    }
    SetPathName(coursePath);
    SetModifiedFlag(modified);
    m_fileKnown = known;
    return saved ? path : CString();
}
