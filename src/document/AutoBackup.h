// The folders of the auto-backup: "NAME Backups" beside the course file NAME.ksv, holding one
// folder "NAME YYYYMMDD-HHMMSS" per backup (the stamp is the last save's time).
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

namespace kv {
struct BackupPlace {
    CString projectFolder; // the course path without its extension
    CString fileName;      // NAME.ksv
    CString courseName;    // NAME
    CString backupsFolder; // FOLDER/NAME Backups
};
BackupPlace BackupPlaceOf(const CString& coursePath);

// True for "NAME YYYYMMDD-HHMMSS" of this course name exactly; stamp receives the stamp.
bool IsBackupFolderName(const CString& folderName, const CString& courseName, CString* stamp = nullptr);
// The backups of the course in the folder, oldest first by stamp: only real folders (never a link)
// whose names are backup names; nothing else in the folder is listed.
std::vector<CString> ListBackups(const CString& backupsFolder, const CString& courseName);
} // namespace kv
