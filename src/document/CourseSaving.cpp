// The Save and Save As commands of the course: the choice of the path, its cleaning, the backup
// of the previous save and the save itself.
#include "document/CourseSaving.h"

#include "document/KestrovaDoc.h"
#include "document/SaveNames.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/MessageBox.h"

namespace kv {
namespace {
CourseFileHost* g_host = nullptr;
const CString kExtension(u".ksv");
} // namespace

CourseFileHost* GetCourseFileHost() {
    return g_host;
}

CourseFileHost* SetCourseFileHost(CourseFileHost* host) {
    CourseFileHost* previous = g_host;
    g_host = host;
    return previous;
}

CString UntitledCourseFileName(const CString& title) {
    const int cut = title.FindOneOf(CString(u" #%;/\\"));
    return (cut >= 0 ? title.Left(cut) : title) + kExtension;
}

CString CleanCourseSavePath(const CString& chosen) {
    CString path = chosen;
    if (path.Right(4).CompareNoCase(kExtension) != 0) {
        path += kExtension;
    }
    const int nameStart = path.ReverseFind(u'/') + 1;
    const int nameEnd = path.GetLength() - 4;
    CString name;
    for (int i = nameStart; i < nameEnd; ++i) {
        const char16_t c = path[i];
        if (IsAlnum(c) || c == u' ' || c == u'_') {
            name += CString(c);
        }
    }
    if (name.IsEmpty()) {
        return CString();
    }
    return path.Left(nameStart) + name + path.Mid(nameEnd);
}
} // namespace kv

BOOL CKestrovaDoc::SaveCourse() {
    const CString path = GetPathName();
    if (path.IsEmpty()) {
        return SaveDocumentAs(CString(), TRUE);
    }
    // The author is told why the save asks for a place.
    const CString readOnly = kv::DescribeReadOnlySaveTarget(path);
    if (::GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES || !readOnly.IsEmpty()) {
        CString text;
        if (readOnly.IsEmpty()) {
            text.Format(
                u"The course file\n%s\nis no longer there (it or its folder may have been moved, renamed "
                u"or deleted). Choose where to save the course.",
                path);
        } else {
            text.Format(u"The course cannot be saved to\n%s\n%s\nChoose another place or name to save it.",
                        path, readOnly);
        }
        AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
        return SaveDocumentAs(CString(), TRUE);
    }
    if (!IsKnownFileOnDisk(path)) {
        CString text;
        text.Format(u"The course file\n%s\nhas been changed by another program since it was opened or saved "
                    u"here (another author may have saved it). Saving replaces those changes.\n\nSave all "
                    u"the same?",
                    path);
        if (AfxMessageBox(text, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
            return FALSE;
        }
    }
    return SaveDocumentAs(path, TRUE);
}

BOOL CKestrovaDoc::SaveDocumentAs(const CString& givenPath, BOOL replace) {
    kv::CourseFileHost* host = kv::GetCourseFileHost();
    CString path = givenPath;
    if (path.IsEmpty()) {
        CString name = GetPathName();
        if (name.IsEmpty() && replace) {
            name = kv::UntitledCourseFileName(host != nullptr ? host->CourseTitle() : CString(u"Untitled"));
        }
        CString chosen;
        if (host == nullptr || !host->AskSavePath(name, chosen)) {
            return FALSE;
        }
        path = kv::CleanCourseSavePath(chosen);
        if (path.IsEmpty()) {
            CString text;
            text.Format(
                u"The course was not saved: the name of\n%s\nholds no letter, digit, blank or underscore.",
                chosen);
            AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
    }
    // A backup that fails is told after the save, which goes on without it.
    CString backupFailure;
    CString backupTarget;
    if (!givenPath.IsEmpty() && EnableAutoBackup == 1) {
        backupFailure = MakeBackup(givenPath, backupTarget);
    }
    const CString previousPath = GetPathName();
    const FileOnDisk known = m_fileKnown;
    // The save writes beside the target and renames, so a failed save leaves any file that was
    // at the path as it was: there is nothing half-written to remove.
    const BOOL saved = SaveCourseFile(path);
    if (!backupFailure.IsEmpty()) {
        ReportBackupFailure(givenPath, backupTarget, backupFailure, saved != FALSE);
    }
    if (!saved) {
        return FALSE;
    }
    if (replace) {
        if (host != nullptr) {
            host->PathTaken(path);
        }
    } else {
        SetPathName(previousPath);
        m_fileKnown = known;
    }
    return TRUE;
}
