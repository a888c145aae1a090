// The registration of a course in the tracking database (table Table4) of the app and remote
// web-database targets, through ODBC.
#pragma once

#include "platform/base/strings/CString.h"

class CourseSettings;

namespace kv::targets {
// The connection string with "{base}" replaced by the base folder; empty when the folder holds
// a character that would change the connection string (';', '{' or '}').
CString TrackingConnectionString(const CString& connectionTemplate, const CString& baseFolder);
// Inserts CourseCode and CourseName, bound as parameters and stored as they are. A database that
// cannot be opened: "Unable to connect to <base>/ksv.mdb" shown, FALSE. A failed insert: the
// database's own text shown, TRUE.
BOOL UpdateMDB(const CourseSettings& course, const CString& baseFolder, const CString& connectionTemplate);
} // namespace kv::targets
