/*
 * Routes the document's requests to whichever views are registered. GetDocumentViews hands out the
 * object registered last, and a chained one passes a call it does not override to its previous
 * link, down to a plain DocumentViews at the end. The defaults there do nothing, apart from
 * LoadProfile, which still loads the profile.
 */
#include "document/DocumentViews.h"

#include "document/CourseProfile.h"

namespace kv {
namespace {
// Not owned: nothing here deletes it, so a registered object must stay alive until
// SetDocumentViews puts another or nullptr in its place.
DocumentViews* g_views = nullptr;

// Each call goes to the views registered before, else to what no views do.
DocumentViews& ChainedNext(DocumentViews* previous) {
    // Ends the chain, so no forwarder has to test for null. Links must not form a circle, or a
    // call would recurse without end.
    static DocumentViews none;
    return previous ? *previous : none;
}
} // namespace

void DocumentViews::LoadProfile(CKestrovaDoc& doc, const CString& path) {
    LoadCourseProfile(doc, path);
}

void ChainedDocumentViews::RefreshThemes(BOOL redraw) {
    ChainedNext(previous).RefreshThemes(redraw);
}
// False at the end of the chain, which makes the document skip its Edit view work.
bool ChainedDocumentViews::HasEditView() {
    return ChainedNext(previous).HasEditView();
}
void ChainedDocumentViews::SetCurrentScreen(CMetaMPage* screen) {
    ChainedNext(previous).SetCurrentScreen(screen);
}
CMetaMPage* ChainedDocumentViews::GetCurrentScreen() {
    return ChainedNext(previous).GetCurrentScreen();
}
void ChainedDocumentViews::ClearCanvasSelection() {
    ChainedNext(previous).ClearCanvasSelection();
}
void ChainedDocumentViews::SetCanvasPageSize(int width, int height) {
    ChainedNext(previous).SetCanvasPageSize(width, height);
}
void ChainedDocumentViews::FreeBackgroundBitmap() {
    ChainedNext(previous).FreeBackgroundBitmap();
}
void ChainedDocumentViews::BuildBackgroundScreen() {
    ChainedNext(previous).BuildBackgroundScreen();
}
void ChainedDocumentViews::BuildBackgroundBitmap() {
    ChainedNext(previous).BuildBackgroundBitmap();
}
int ChainedDocumentViews::GetThumbnailIndex(const CMetaMPage* screen) {
    return ChainedNext(previous).GetThumbnailIndex(screen);
}
void ChainedDocumentViews::AddGlossaryScreen(const CString& term, const CString& text) {
    ChainedNext(previous).AddGlossaryScreen(term, text);
}
void ChainedDocumentViews::RescaleCourseLayout(int oldWidth, int oldHeight, int width, int height) {
    ChainedNext(previous).RescaleCourseLayout(oldWidth, oldHeight, width, height);
}
void ChainedDocumentViews::RepositionThemeButtons() {
    ChainedNext(previous).RepositionThemeButtons();
}
void ChainedDocumentViews::RebuildThumbnails() {
    ChainedNext(previous).RebuildThumbnails();
}
void ChainedDocumentViews::InsertTopicContent() {
    ChainedNext(previous).InsertTopicContent();
}
void ChainedDocumentViews::UpdateImportView() {
    ChainedNext(previous).UpdateImportView();
}
void ChainedDocumentViews::UpdateAllViews() {
    ChainedNext(previous).UpdateAllViews();
}
void ChainedDocumentViews::LoadProfile(CKestrovaDoc& doc, const CString& path) {
    ChainedNext(previous).LoadProfile(doc, path);
}
void ChainedDocumentViews::ShowProfileFilename(const CString& path) {
    ChainedNext(previous).ShowProfileFilename(path);
}
// The caller owns the dialog and must expect nullptr, the answer when no link opens one.
std::unique_ptr<ProgressDialog> ChainedDocumentViews::OpenProgress(int count) {
    return ChainedNext(previous).OpenProgress(count);
}

DocumentViews& GetDocumentViews() {
    static DocumentViews none;
    return g_views ? *g_views : none;
}

// Keep the result as the new link's previous so that the earlier views stay reachable, and pass it
// back here to undo the registration.
DocumentViews* SetDocumentViews(DocumentViews* views) {
    DocumentViews* previous = g_views;
    g_views = views;
    return previous;
}
} // namespace kv
