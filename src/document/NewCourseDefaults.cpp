/*
 * Saves a course's settings as the author's defaults and lays them over a course again. The
 * defaults are kept in two files, an ini file and setting.bin, and a switch in the ini file
 * decides whether they are used. Saving writes both files and then turns the switch on, resetting
 * only turns it off, and applying reads the switch before it touches the course.
 */
#include "document/NewCourseDefaults.h"

#include "document/DefaultsIni.h"
#include "document/DocumentViews.h"
#include "document/KestrovaDoc.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "shell/LibraryLocation.h"

namespace kv {
namespace {
void ShowDefaultsFailure(const char16_t* format, const CString& path) {
    CString message;
    message.Format(format, path);
    AfxMessageBox(message, MB_OK);
}
} // namespace

CString GetDefaultsIniPath() {
    return GetUserIniPath();
}

CString GetSettingsBinPath() {
    return PathJoin(GetUserProgramFolder(), u"setting.bin");
}

BOOL SaveCurrentSettingsAsDefaults(CKestrovaDoc* doc) {
    if (doc == nullptr) {
        return FALSE;
    }
    const CString iniPath = GetDefaultsIniPath();
    // The ini file is the first thing written, so its folder has to be there before the write.
    CreateDirectoryPath(PathFolder(iniPath));
    if (!WriteDefaultsIni(*doc, iniPath)) {
        ShowDefaultsFailure(u"ERROR:\nFail to write file %s\nTo save current setting as a default", iniPath);
        return FALSE;
    }
    const CString binPath = GetSettingsBinPath();
    if (!doc->SaveSettingsFile(binPath)) {
        ShowDefaultsFailure(u"ERROR:\nFail to open file %s\nTo save current setting as a default", binPath);
        return FALSE;
    }
    if (!WriteUseCustomised(iniPath, true)) {
        ShowDefaultsFailure(u"ERROR:\nFail to write file %s\nTo save current setting as a default", iniPath);
        return FALSE;
    }
    return TRUE;
}

void ResetDefaultSettings() {
    WriteUseCustomised(GetDefaultsIniPath(), false);
}
} // namespace kv

namespace kv {
void ApplySavedCourseDefaults(CKestrovaDoc& doc) {
    const CString iniPath = GetDefaultsIniPath();
    if (!ReadUseCustomised(iniPath)) {
        return;
    }
    // Kept for the comparison after the read, so that the view is told of the profile file name
    // only when the ini file has changed it.
    const CString profileBefore = doc.InternationalProfileFilename;
    ReadDefaultsIni(doc, iniPath);
    if (doc.InternationalProfileFilename != profileBefore) {
        GetDocumentViews().ShowProfileFilename(doc.InternationalProfileFilename);
    }
    doc.LoadSettingsFile(GetSettingsBinPath());
}
} // namespace kv

void CKestrovaDoc::ReadNewCourseDefaults() {
    kv::ApplySavedCourseDefaults(*this);
}
