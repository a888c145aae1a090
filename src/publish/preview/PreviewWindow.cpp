/*
 * Keeps one process-wide pointer to the window service, null until one is installed, so
 * PublishPreview tests it before use. A replaced service is handed back, not deleted; the title
 * and folder helpers hold no state.
 */
#include "publish/preview/PreviewWindow.h"

#include "document/KestrovaDoc.h"
#include "shell/LibraryLocation.h"

namespace kv {
namespace {
PreviewWindowService* g_previewWindows = nullptr;
} // namespace

PreviewWindowService* SetPreviewWindowService(PreviewWindowService* service) {
    PreviewWindowService* previous = g_previewWindows;
    g_previewWindows = service;
    return previous;
}

PreviewWindowService* GetPreviewWindowService() {
    return g_previewWindows;
}

CString PreviewWindowTitle(const CKestrovaDoc& doc) {
    return doc.CourseName.IsEmpty() ? CString(u"Preview") : CString(u"Preview: ") + doc.CourseName;
}

CString GetPreviewFolder() {
    return GetUserProgramFolder() + u"/preview";
}
} // namespace kv
