// The engine's run of one publish target, the same for the Publish view and for every tool: which
// run a target takes for the course (a web course on ASP is the App run's server course) and the
// checks an app course must pass first.
#pragma once

#include "platform/base/strings/CString.h"
#include "publish/view/PublishViewPresenter.h"

namespace kv {
// FALSE, after saying why, when the course cannot be an app: it is not on ASP, or it names a
// tracking address without its name and code (trimmed here).
BOOL CheckAppTarget(CKestrovaDoc& doc);

// Runs the target on the engine. The server and app runs show no final message: their text is
// returned (empty for the other runs, which show theirs). serverCourse: the server course's folder
// a lesson export refers to.
CString RunPublishTarget(CPublish& engine, CKestrovaDoc& doc, PublishTarget target, BOOL lessonExport,
                         const CString& serverCourse);
} // namespace kv
