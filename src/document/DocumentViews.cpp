#include "document/DocumentViews.h"

#include "document/CourseProfile.h"

namespace kv {
namespace {
DocumentViews* g_views = nullptr;
}

void DocumentViews::LoadProfile(CKestrovaDoc& doc, const CString& path) {
    LoadCourseProfile(doc, path);
}

DocumentViews& GetDocumentViews() {
    static DocumentViews none;
    return g_views ? *g_views : none;
}

DocumentViews* SetDocumentViews(DocumentViews* views) {
    DocumentViews* previous = g_views;
    g_views = views;
    return previous;
}
} // namespace kv
