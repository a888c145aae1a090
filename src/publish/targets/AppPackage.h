// The app package: a ZIP of the project folder named after the customer identifier and the time,
// earlier packages of the same identifier removed, and its upload to the app-processing server
// over FTP with TLS.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/base/system/Time.h"

class CourseSettings;

namespace kv::targets {
struct TargetSettings;

// "<id>_YYYYMMDD-hhmmss.zip" (hour on the 24-hour clock).
CString AppPackageName(const CString& customerId, const CTime& time);
// TRUE for a name of exactly that form for this identifier.
bool IsAppPackageName(const CString& fileName, const CString& customerId);
// Deletes the earlier packages of the identifier in the folder; other files stay.
void DeleteOldAppPackages(const CString& folder, const CString& customerId);

// Builds the package in the base folder from the output folder and, unless "Don't send" is on,
// uploads it. FALSE with error filled when the identifier is missing, the archive fails or the
// upload fails (the package then stays).
BOOL CreateAppZipFile(const CourseSettings& course, const CString& outputFolder, const CString& baseFolder,
                      const TargetSettings& settings, CString& packagePath, CString& error);
// Logs on to the app-processing server, uploads the file under its own name and logs off; FALSE
// with error filled (never the password) when anything fails.
BOOL UploadAppPackage(const CString& packagePath, const TargetSettings& settings, CString& error);
} // namespace kv::targets
