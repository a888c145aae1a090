// The auto-backup made before a course is saved to its existing file, in the process: the course
// file and its project folder are copied into a stamp-named folder, and the oldest backups are
// removed so that the set number is kept.
#include "document/AutoBackup.h"

#include "document/DocumentViews.h"
#include "document/KestrovaDoc.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/FolderOps.h"
#include "platform/base/system/MessageBox.h"
#include "platform/base/system/SystemError.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace kv {
BackupPlace BackupPlaceOf(const CString& coursePath) {
    BackupPlace place;
    const int dot = coursePath.ReverseFind(u'.');
    const int slash = coursePath.ReverseFind(u'/');
    place.projectFolder = dot > slash ? coursePath.Left(dot) : coursePath;
    place.fileName = coursePath.Mid(slash + 1);
    const int nameSlash = place.projectFolder.ReverseFind(u'/');
    place.courseName = place.projectFolder.Mid(nameSlash + 1);
    const CString courseFolder = nameSlash >= 0 ? place.projectFolder.Left(nameSlash) : CString(u".");
    place.backupsFolder.Format(u"%s/%s Backups", courseFolder, place.courseName);
    return place;
}

bool IsBackupFolderName(const CString& folderName, const CString& courseName, CString* stamp) {
    const int n = courseName.GetLength();
    if (folderName.GetLength() != n + 16 || folderName.Left(n) != courseName || folderName[n] != u' ') {
        return false;
    }
    const CString s = folderName.Mid(n + 1);
    for (int i = 0; i < 15; ++i) {
        const bool ok = i == 8 ? s[i] == u'-' : (s[i] >= u'0' && s[i] <= u'9');
        if (!ok) {
            return false;
        }
    }
    if (stamp != nullptr) {
        *stamp = s;
    }
    return true;
}

std::vector<CString> ListBackups(const CString& backupsFolder, const CString& courseName) {
    std::vector<std::pair<CString, CString>> found; // stamp, name
    std::error_code ec;
    std::filesystem::directory_iterator it(std::filesystem::path(backupsFolder.ToUtf8()), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code sec;
        // symlink_status: a link is never taken for the folder it points at.
        if (!std::filesystem::is_directory(it->symlink_status(sec))) {
            continue;
        }
        const CString name = CString::FromUtf8(it->path().filename().string());
        CString stamp;
        if (IsBackupFolderName(name, courseName, &stamp)) {
            found.emplace_back(stamp, name);
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<CString> names;
    for (auto& [stamp, name] : found) {
        names.push_back(name);
    }
    return names;
}
} // namespace kv

namespace {
// A backup is made under a hidden name and takes its own name once whole, so that a backup that
// failed or was cut short is never taken for one: ".NAME STAMP.partial".
CString PartialBackupName(const CString& backupName) {
    return u"." + backupName + u".partial";
}

// Whether a backup holds the course file it was made for (copied last): NAME.ksv in any case.
bool HoldsCourseFile(const CString& backup, const CString& courseName) {
    const CString fileName = courseName + u".ksv";
    std::error_code ec;
    std::filesystem::directory_iterator it(std::filesystem::path(backup.ToUtf8()), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code sec;
        if (std::filesystem::is_regular_file(it->symlink_status(sec)) &&
            CString::FromUtf8(it->path().filename().string()).CompareNoCase(fileName) == 0) {
            return true;
        }
    }
    return false;
}

// Removes the partial backups of the course that earlier saves left (only real folders whose names
// are a backup's name of this course made hidden and partial).
void RemovePartialBackups(const CString& backupsFolder, const CString& courseName) {
    std::error_code ec;
    std::filesystem::directory_iterator it(std::filesystem::path(backupsFolder.ToUtf8()), ec);
    std::vector<CString> partial;
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code sec;
        if (!std::filesystem::is_directory(it->symlink_status(sec))) {
            continue;
        }
        const CString name = CString::FromUtf8(it->path().filename().string());
        const int n = name.GetLength();
        if (n > 9 && name[0] == u'.' && name.Right(8) == u".partial" &&
            kv::IsBackupFolderName(name.Mid(1, n - 9), courseName)) {
            partial.push_back(name);
        }
    }
    for (const CString& name : partial) {
        kv::RemoveSubFolderTree(backupsFolder, name);
    }
}
} // namespace

void CKestrovaDoc::PruneBackups(const CString& backupsFolder, const CString& courseName) {
    if (LimitBackups != 1) {
        return;
    }
    // Only whole backups count: a folder that lacks its course file is left alone and pushes no
    // whole one out.
    std::vector<CString> backups;
    for (const CString& name : kv::ListBackups(backupsFolder, courseName)) {
        if (HoldsCourseFile(backupsFolder + u"/" + name, courseName)) {
            backups.push_back(name);
        }
    }
    const size_t keep = BackupLimit > 1 ? static_cast<size_t>(BackupLimit) : 1;
    for (size_t i = 0; i + keep < backups.size(); ++i) {
        kv::RemoveSubFolderTree(backupsFolder, backups[i]);
    }
}

BOOL CKestrovaDoc::BackupProject(const CString& path) {
    CString target;
    const CString failure = MakeBackup(path, target);
    if (failure.IsEmpty()) {
        return TRUE;
    }
    ReportBackupFailure(path, target, failure, true);
    return FALSE;
}

void CKestrovaDoc::ReportBackupFailure(const CString& path, const CString& target, const CString& failure,
                                       bool saved) {
    CString text;
    text.Format(u"The backup of the course\n%s\ncould not be made%s%s:\n%s%s", path,
                target.IsEmpty() ? CString() : CString(u" in\n"), target, failure,
                saved ? CString(u"\nThe course is saved all the same.") : CString());
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

CString CKestrovaDoc::MakeBackup(const CString& path, CString& target) {
    const kv::BackupPlace place = kv::BackupPlaceOf(path);
    CString stamp;
    if (!MakeBackupTimeStamp(path, stamp)) {
        return kv::GetSystemErrorText(kv::GetLastSystemError());
    }
    const CString backupName = CString::Formatted(u"%s %s", place.courseName, stamp);
    target = place.backupsFolder + u"/" + backupName;
    RemovePartialBackups(place.backupsFolder, place.courseName);
    const CString partial = place.backupsFolder + u"/" + PartialBackupName(backupName);
    const bool hasFolder = kv::IsExistingFolder(place.projectFolder) != FALSE;
    // One step per folder of the project and one for the course file.
    std::unique_ptr<kv::ProgressDialog> progress =
        kv::GetDocumentViews().OpenProgress((hasFolder ? kv::CountFolderTree(place.projectFolder) : 0) + 1);
    auto step = [&progress](const CString& what) {
        if (progress) {
            progress->SetStatus(CString::Formatted(u"Backing up: %s", what));
            progress->StepIt();
        }
    };
    CString failure;
    if (!kv::CreateDirectoryPath(partial)) {
        failure = kv::GetSystemErrorText(kv::GetLastSystemError());
    } else if (hasFolder &&
               !kv::CopyFolderTree(place.projectFolder, partial + u"/" + place.courseName, step)) {
        failure = kv::GetSystemErrorText(kv::GetLastSystemError());
    } else {
        step(path);
        if (!::CopyFile(path, partial + u"/" + place.fileName, FALSE)) {
            failure = kv::GetSystemErrorText(kv::GetLastSystemError());
        }
    }
    if (progress) {
        progress->Close();
    }
    // A backup of the same save made before (its stamp is the save's time) gives way to this one.
    if (failure.IsEmpty() && kv::IsExistingFolder(target) &&
        !kv::RemoveSubFolderTree(place.backupsFolder, backupName)) {
        failure = kv::GetSystemErrorText(kv::GetLastSystemError());
    }
    if (failure.IsEmpty() && !::MoveFile(partial, target)) {
        failure = kv::GetSystemErrorText(kv::GetLastSystemError());
    }
    if (!failure.IsEmpty()) {
        // What did not become a backup goes, with the room it took.
        kv::RemoveSubFolderTree(place.backupsFolder, PartialBackupName(backupName));
        return failure;
    }
    PruneBackups(place.backupsFolder, place.courseName);
    return CString();
}
