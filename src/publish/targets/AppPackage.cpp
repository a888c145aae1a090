#include "publish/targets/AppPackage.h"

#include "document/CourseSettings.h"
#include "platform/base/files/FileFind.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/net/FtpsClient.h"
#include "publish/targets/LmsPackage.h"
#include "publish/targets/TargetSettings.h"
#include "publish/targets/UploadProgress.h"

#include <memory>
#include <vector>

namespace kv::targets {
namespace {
UploadProgressWindow* (*g_progressFactory)() = nullptr;

bool AllDigits(const CString& s) {
    for (int i = 0; i < s.GetLength(); ++i) {
        if (s[i] < u'0' || s[i] > u'9') {
            return false;
        }
    }
    return true;
}
} // namespace

void SetUploadProgressFactory(UploadProgressWindow* (*factory)()) {
    g_progressFactory = factory;
}
UploadProgressWindow* MakeUploadProgressWindow() {
    return g_progressFactory != nullptr ? g_progressFactory() : nullptr;
}

CString AppPackageName(const CString& customerId, const CTime& time) {
    return customerId + u"_" + time.Format(u"%Y%m%d-%H%M%S") + u".zip";
}

bool IsAppPackageName(const CString& fileName, const CString& customerId) {
    const CString prefix = customerId + u"_";
    // prefix, 8 digits, '-', 6 digits, ".zip"
    if (customerId.IsEmpty() || fileName.GetLength() != prefix.GetLength() + 8 + 1 + 6 + 4 ||
        fileName.Left(prefix.GetLength()) != prefix) {
        return false;
    }
    const CString rest = fileName.Mid(prefix.GetLength());
    return AllDigits(rest.Left(8)) && rest[8] == u'-' && AllDigits(rest.Mid(9, 6)) &&
           rest.Right(4) == u".zip";
}

void DeleteOldAppPackages(const CString& folder, const CString& customerId) {
    std::vector<CString> old;
    CFileFind find;
    BOOL more = find.FindFile(folder + u"/*.zip");
    while (more) {
        more = find.FindNextFile();
        if (!find.IsDirectory() && IsAppPackageName(find.GetFileName(), customerId)) {
            old.push_back(folder + u"/" + find.GetFileName());
        }
    }
    find.Close();
    for (const CString& path : old) {
        DeleteFile(path);
    }
}

BOOL CreateAppZipFile(const CourseSettings& course, const CString& outputFolder, const CString& baseFolder,
                      const TargetSettings& settings, CString& packagePath, CString& error) {
    if (settings.customerId.IsEmpty() || !IsSingleFolderName(settings.customerId)) {
        error =
            u"The app package needs a customer identifier (one name without \"/\"): set it in the program's "
            u"publish settings.";
        return FALSE;
    }
    DeleteOldAppPackages(baseFolder, settings.customerId);
    packagePath = baseFolder + u"/" + AppPackageName(settings.customerId, CTime::GetCurrentTime());
    if (!ZipFolder(outputFolder, packagePath, error)) {
        return FALSE;
    }
    if (course.AppNoProcessing) {
        return TRUE;
    }
    return UploadAppPackage(packagePath, settings, error);
}

BOOL UploadAppPackage(const CString& packagePath, const TargetSettings& settings, CString& error) {
    if (settings.appServer.IsEmpty()) {
        error = u"No app-processing server is set in the program's publish settings.";
        return FALSE;
    }
    std::unique_ptr<UploadProgressWindow> window(MakeUploadProgressWindow());
    if (window) {
        window->Open(packagePath, settings.appServer + u"/" + PathFileName(packagePath));
    }
    net::FtpsLogon logon;
    logon.host = settings.appServer;
    logon.user = settings.appServerUser;
    logon.password = settings.appServerPassword;
    logon.caFile = settings.appServerCaFile;
    net::FtpsClient client;
    net::FtpsStatus status = client.Logon(logon);
    if (status == net::FtpsStatus::Ok) {
        status = client.UploadFile(packagePath, [&](std::uint64_t sent, std::uint64_t total) {
            return !window || window->Update(sent, total);
        });
    }
    const CString failure = client.LastError();
    client.Logoff();
    if (window) {
        window->Close();
    }
    if (status != net::FtpsStatus::Ok) {
        error = u"The app package could not be sent to " + settings.appServer + u": " + failure +
                u"\nThe package stays in " + PathFolder(packagePath) + u".";
        return FALSE;
    }
    return TRUE;
}
} // namespace kv::targets
