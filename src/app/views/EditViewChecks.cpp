// The Edit view's commands that hand the course's checks to the document.
#include "app/views/EditFrmVw.h"
#include "app/views/KestrovaDocument.h"

namespace {
// Null when the view has no document or one of another type; the commands below then only record
// their name.
CKestrovaDocument* CourseOf(CEditFrmVw& view) { return dynamic_cast<CKestrovaDocument*>(view.GetDocument()); }
} // namespace

void CEditFrmVw::OnToolsSpellCheckProject() {
    Record("OnToolsSpellCheckProject");
    if (CKestrovaDocument* doc = CourseOf(*this)) {
        doc->OnToolsSpellCheckProject();
    }
}

void CEditFrmVw::OnToolsSpellCheckThisPage() {
    Record("OnToolsSpellCheckThisPage");
    if (CKestrovaDocument* doc = CourseOf(*this)) {
        doc->OnToolsSpellCheckThisPage();
    }
}

void CEditFrmVw::OnToolsCheckAccessibility() {
    Record("OnToolsCheckAccessibility");
    // The handler called here has another name than the command, while both spelling commands call
    // a document handler named like themselves.
    if (CKestrovaDocument* doc = CourseOf(*this)) {
        doc->OnToolsAccessibilityReport();
    }
}
