// The Edit view's commands over the texts of the course: find and replace, and the search words of
// a screen and of every screen.
#include "editor/view/EditFrmVw.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/view/DlgSearchAndReplace.h"
#include "editor/view/DlgSearchWords.h"

void CEditFrmVw::OnSearchAndReplace() {
    CKestrovaDoc* course = GetCourse();
    if (course == nullptr) {
        return;
    }
    CDlgSearchAndReplace dialog(course, this, this);
    dialog.DoModal();
}

void CEditFrmVw::OnSearchWords() {
    if (m_pCurrentPage == nullptr) {
        return;
    }
    CDlgSearchWords dialog(this);
    dialog.m_words = m_pCurrentPage->SearchWords;
    if (dialog.DoModal() == IDOK) {
        const bool changed = dialog.m_words != m_pCurrentPage->SearchWords;
        m_pCurrentPage->SetSearchWords(dialog.m_words);
        if (changed) {
            if (CKestrovaDoc* course = GetCourse()) {
                course->SetModifiedFlag(TRUE);
            }
        }
    }
}

void CEditFrmVw::OnShowAllSearchWords() {
    CDlgShowAllSearchWords dialog(this);
    dialog.m_pDoc = GetCourse();
    dialog.DoModal();
}
