#include "publish/targets/CourseRegistration.h"

#include "document/CourseSettings.h"
#include "platform/base/system/MessageBox.h"
#include "platform/db/OdbcConnection.h"

namespace kv::targets {
CString TrackingConnectionString(const CString& connectionTemplate, const CString& baseFolder) {
    if (baseFolder.FindOneOf(u";{}") >= 0) {
        return {};
    }
    CString s = connectionTemplate;
    s.Replace(u"{base}", baseFolder);
    return s;
}

BOOL UpdateMDB(const CourseSettings& course, const CString& baseFolder, const CString& connectionTemplate) {
    const CString connection = TrackingConnectionString(connectionTemplate, baseFolder);
    db::OdbcConnection database;
    if (connection.IsEmpty() || !database.Open(connection)) {
        AfxMessageBox(CString::Formatted(u"Unable to connect to %s/ksv.mdb", baseFolder));
        return FALSE;
    }
    std::unique_ptr<db::OdbcStatement> insert =
        database.Prepare(u"INSERT INTO Table4 (CourseCode, CourseName) VALUES (?, ?)");
    if (!insert) {
        AfxMessageBox(database.LastError());
        return TRUE;
    }
    insert->BindText(1, course.CourseCode);
    insert->BindText(2, course.CourseName);
    if (!insert->Execute()) {
        AfxMessageBox(insert->LastError());
    }
    return TRUE;
}
} // namespace kv::targets
