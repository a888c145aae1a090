// The Edit view's commands over the texts of the course: find and replace, and the search words of
// a screen and of every screen.
#include "editor/view/commands/ToolCommands.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/pane/LeftPane.h"
#include "editor/pane/PropPageTree.h"
#include "editor/view/DlgSearchAndReplace.h"
#include "editor/view/DlgSearchWords.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"

void kv::editor::ToolCommands::OnSearchAndReplace() {
    CKestrovaDoc* course = m_view.GetCourse();
    if (course == nullptr) {
        return;
    }
    CDlgSearchAndReplace dialog(course, &m_view, &m_view);
    dialog.DoModal();
}

void kv::editor::ToolCommands::OnSearchWords() {
    if (m_view.GetCurrentPage() == nullptr) {
        return;
    }
    CDlgSearchWords dialog(&m_view);
    // Seeds the dialog with the page's present words, so OK without an edit gives the same text
    // back.
    dialog.m_words = m_view.GetCurrentPage()->SearchWords;
    if (dialog.DoModal() == IDOK) {
        // The comparison has to come before SetSearchWords; afterwards the two texts would no
        // longer show the difference. An unedited OK therefore stores the words again without
        // marking the course modified.
        const bool changed = dialog.m_words != m_view.GetCurrentPage()->SearchWords;
        m_view.GetCurrentPage()->SetSearchWords(dialog.m_words);
        if (changed) {
            if (CKestrovaDoc* course = m_view.GetCourse()) {
                course->SetModifiedFlag(TRUE);
            }
        }
    }
}

void kv::editor::ToolCommands::OnShowAllSearchWords() {
    CDlgShowAllSearchWords dialog(&m_view);
    // The dialog gets its course through a member rather than the constructor, so it must be set
    // before DoModal.
    dialog.m_pDoc = m_view.GetCourse();
    dialog.DoModal();
}

namespace {
// Gives null both when the view has no document and when the document is of another class. The
// three commands below then do nothing.
CKestrovaDocument* CourseOf(CEditFrmVw& view) {
    return dynamic_cast<CKestrovaDocument*>(view.GetDocument());
}
} // namespace

// The spell checks and the accessibility report are the document's.
void kv::editor::ToolCommands::OnToolsSpellCheckProject() {
    if (CKestrovaDocument* doc = CourseOf(m_view)) {
        doc->OnToolsSpellCheckProject();
    }
}

void kv::editor::ToolCommands::OnToolsSpellCheckThisPage() {
    if (CKestrovaDocument* doc = CourseOf(m_view)) {
        doc->OnToolsSpellCheckThisPage();
    }
}

void kv::editor::ToolCommands::OnToolsCheckAccessibility() {
    if (CKestrovaDocument* doc = CourseOf(m_view)) {
        doc->OnToolsAccessibilityReport();
    }
}

void kv::editor::ToolCommands::EditRemediation() {
    // The command applies to remediation pages alone; on another page type, or with no page, it
    // has no effect. The editing itself is done by the page tree in the left pane.
    if (m_view.GetCurrentPage() != nullptr && m_view.GetCurrentPage()->GetType() == kv::pt_remediation) {
        m_view.PaneOps()->TreePage().EditRemediation(m_view.GetCurrentPage());
    }
}

void kv::editor::ToolCommands::SetSpellingLanguage(UINT commandId) {
    if (CKestrovaDoc* course = m_view.GetCourse()) {
        // The menu command's id itself is stored as the language, with no translation, so
        // renumbering those commands would change the meaning of a stored value.
        course->SpellLanguage = static_cast<int>(commandId);
    }
}

UINT kv::editor::ToolCommands::GetSpellingLanguage() const {
    CKestrovaDoc* course = m_view.GetCourse();
    // Reverses the cast made in SetSpellingLanguage, so the caller can compare the result with
    // command ids. 0 stands for no course.
    return course ? static_cast<UINT>(course->SpellLanguage) : 0;
}
