/*
 * Puts the framework's document calls in front of the one course object, which does the real work.
 * New, open and save go to the course first or stop on failure, and only a success changes the
 * course's path and the modified flags.
 */
#include "app/views/KestrovaDocument.h"

IMPLEMENT_DYNCREATE(CKestrovaDocument, CDocument)

CKestrovaDocument::CKestrovaDocument() : m_course(std::make_unique<CKestrovaDoc>()) {}

CKestrovaDocument::~CKestrovaDocument() = default;

BOOL CKestrovaDocument::OnNewDocument() {
    if (!CDocument::OnNewDocument()) {
        return FALSE;
    }
    if (!m_course->OnNewDocument()) {
        return FALSE;
    }
    m_course->SetPathName(CString());
    CDocument::SetModifiedFlag(m_course->IsModified());
    return TRUE;
}

BOOL CKestrovaDocument::OnOpenDocument(LPCTSTR lpszPathName) {
    CString path(lpszPathName);
    // A failed open returns before the path or either flag is touched.
    if (!m_course->OnOpenDocument(path)) {
        return FALSE;
    }
    m_course->SetPathName(path);
    CDocument::SetModifiedFlag(m_course->IsModified());
    return TRUE;
}

BOOL CKestrovaDocument::OnSaveDocument(LPCTSTR lpszPathName) {
    CString path(lpszPathName);
    if (!m_course->OnSaveDocument(path)) {
        return FALSE;
    }
    m_course->SetPathName(path);
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The course keeps its contents until the next new or open replaces them, so a failed open
// leaves the course that was shown.
void CKestrovaDocument::DeleteContents() {}

BOOL CKestrovaDocument::IsModified() { return CDocument::IsModified() || m_course->IsModified(); }

// Both flags are written because IsModified joins them with OR: clearing just one could leave the
// document modified.
void CKestrovaDocument::SetModifiedFlag(BOOL bModified) {
    CDocument::SetModifiedFlag(bModified);
    m_course->SetModifiedFlag(bModified);
}
