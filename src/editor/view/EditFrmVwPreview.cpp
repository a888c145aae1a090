// The preview of the current screen: the publishing engine's preview run into the per-user
// preview folder, shown in the program's preview window.
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/EditFrmVw.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishServices.h"
#include "publish/preview/PreviewWindow.h"
#include "publish/view/CoursePrefix.h"

void CEditFrmVw::OnPreview() {
    CMetaMPage* screen = GetCurrentPage();
    CKestrovaDoc* doc = GetCourse();
    if (screen == nullptr || doc == nullptr) {
        return;
    }
    kv::PublishWaitCursor cursor;
    const CString folder = kv::GetPreviewFolder();
    // An unsaved course has no file name and gives no prefix (the engine then names its files "course").
    const CString prefix =
        doc->GetPathName().IsEmpty() ? CString() : kv::CoursePrefixFromPath(doc->GetPathName());
    if (screen->CompositionMode) {
        screen->HideComponents();
        screen->CompositionMode = FALSE;
        screen->ShowComponents();
    }
    doc->RemoveBrokenLinks(screen);
    CPublish engine(doc, folder, prefix, &PaneOps()->Tree());
    if (m_previewRun) {
        m_previewRun(engine, screen);
        return;
    }
    engine.PublishPreview(screen);
}
