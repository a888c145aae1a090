// The auto-backup made before a course is saved to its existing file, in the process: the course
// file and its project folder are copied into a stamp-named folder, and the oldest backups are
// removed so that the set number is kept.
#include "document/AutoBackup.h"

#include "document/DocumentViews.h"
#include "document/KestrovaDoc.h"
#include "platform/base/FileOps.h"
#include "platform/base/FolderOps.h"
#include "platform/base/MessageBox.h"
#include "platform/base/SystemError.h"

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

void CKestrovaDoc::PruneBackups(const CString& backupsFolder, const CString& courseName) {
    if (LimitBackups != 1) {
        return;
    }
    std::vector<CString> backups = kv::ListBackups(backupsFolder, courseName);
    // Room is made for the backup that follows: limit - 1 are kept.
    const size_t keep = BackupLimit > 1 ? static_cast<size_t>(BackupLimit - 1) : 0;
    for (size_t i = 0; i + keep < backups.size(); ++i) {
        kv::RemoveFolderTree(backupsFolder + u"/" + backups[i]);
    }
}

BOOL CKestrovaDoc::BackupProject(const CString& path) {
    const kv::BackupPlace place = kv::BackupPlaceOf(path);
    CString stamp;
    CString failure;
    CString target;
    if (!MakeBackupTimeStamp(path, stamp)) {
        failure = kv::GetSystemErrorText(kv::GetLastSystemError());
    } else {
        target.Format(u"%s/%s %s", place.backupsFolder, place.courseName, stamp);
        PruneBackups(place.backupsFolder, place.courseName);
        const bool hasFolder = kv::IsExistingFolder(place.projectFolder) != FALSE;
        // One step per folder of the project and one for the course file.
        std::unique_ptr<kv::ProgressDialog> progress = kv::GetDocumentViews().OpenProgress(
            (hasFolder ? kv::CountFolderTree(place.projectFolder) : 0) + 1);
        auto step = [&progress](const CString& what) {
            if (progress) {
                progress->SetStatus(CString::Formatted(u"Backing up: %s", what));
                progress->StepIt();
            }
        };
        if (!kv::CreateDirectoryPath(target)) {
            failure = kv::GetSystemErrorText(kv::GetLastSystemError());
        } else if (hasFolder &&
                   !kv::CopyFolderTree(place.projectFolder, target + u"/" + place.courseName, step)) {
            failure = kv::GetSystemErrorText(kv::GetLastSystemError());
        } else {
            step(path);
            if (!::CopyFile(path, target + u"/" + place.fileName, FALSE)) {
                failure = kv::GetSystemErrorText(kv::GetLastSystemError());
            }
        }
        if (progress) {
            progress->Close();
        }
    }
    if (failure.IsEmpty()) {
        return TRUE;
    }
    CString text;
    text.Format(
        u"The backup of the course\n%s\ncould not be made%s%s:\n%s\nThe course is saved all the same.", path,
        target.IsEmpty() ? CString() : CString(u" in\n"), target, failure);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}
