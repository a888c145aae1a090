/*
 * Decides whether a course may become an app and turns a publish target into a single engine call.
 * Both functions branch on the course's own fields, so one target can lead to different runs.
 * RunPublishTarget does not call CheckAppTarget: a caller that publishes an app has to make that
 * check first.
 */
#include "publish/view/TargetRun.h"

#include "document/KestrovaDoc.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/view/PublishViewTexts.h"

namespace kv {
BOOL CheckAppTarget(CKestrovaDoc& doc) {
    if (!doc.UseASP) {
        AfxMessageBox(publish_view_text::kAppNeedsAsp, MB_OK);
        return FALSE;
    }
    // Trimming changes the document itself, even when the course is then refused. An address of
    // blanks alone becomes empty and skips the name and code check.
    doc.TrackingURL.Trim();
    if (!doc.TrackingURL.IsEmpty()) {
        doc.CourseCode.Trim();
        if (!doc.CourseCode.IsEmpty()) {
            doc.CourseName.Trim();
        }
        if (doc.CourseCode.IsEmpty() || doc.CourseName.IsEmpty()) {
            AfxMessageBox(publish_view_text::kAppNeedsNameAndCode, MB_OK);
            return FALSE;
        }
    }
    return TRUE;
}

CString RunPublishTarget(CPublish& engine, CKestrovaDoc& doc, PublishTarget target, BOOL lessonExport,
                         const CString& serverCourse) {
    switch (target) {
    case PublishTarget::Standalone:
        engine.PublishStandalone();
        return CString();
    case PublishTarget::Lan:
        engine.PublishLanDatabase();
        return CString();
    case PublishTarget::Lms:
        if (doc.LmsVorlani) {
            engine.ExportVorlaniLesson(serverCourse);
        } else {
            engine.PublishLms();
        }
        return CString();
    case PublishTarget::Web:
        // Without ASP the web run returns an empty text here; with it, control goes on to
        // PublishApp.
        if (!doc.UseASP) {
            engine.PublishWebDatabase();
            return CString();
        }
        return engine.PublishApp(AppRunTarget::AspWebDatabase, {.lessonExport = lessonExport});
    case PublishTarget::WebRemote:
        return engine.PublishApp(AppRunTarget::WebRemote, {.lessonExport = lessonExport});
    case PublishTarget::App:
        return engine.PublishApp(AppRunTarget::App, {.lessonExport = lessonExport});
    }
    return CString();
}
} // namespace kv
