/*
 * Joins the framework's document to the course object it owns: new, open and save are passed to
 * the course, and its path and modified state are copied back afterwards. There are two modified
 * flags, one in the framework and one in the course, and most methods here end by bringing them
 * together. As the registered course file host, the document also supplies the save path and
 * receives the path that was taken. File commands first call ExitCompositionBeforeFileCommand.
 */
#include "document/ui/KestrovaDocument.h"

#include "document/checks/AccessibilityReport.h"
#include "document/checks/SpellCheck.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/commands/CommandIds.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/framework/WinApp.h"
#include "shell/EditViewServices.h"

const char16_t* const kCourseFileFilter = u"Kestrova File (*.ksv)|*.ksv||";

IMPLEMENT_DYNCREATE(CKestrovaDocument, CDocument)

BEGIN_MESSAGE_MAP(CKestrovaDocument, CDocument)
ON_COMMAND(ID_FILE_OPEN, &CKestrovaDocument::OnFileOpen)
ON_COMMAND(ID_FILE_SAVE, &CKestrovaDocument::OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, &CKestrovaDocument::OnFileSaveAs)
END_MESSAGE_MAP()

CKestrovaDocument::CKestrovaDocument() : m_course(std::make_unique<CKestrovaDoc>()) {
    // The host that was set before is remembered, so the destructor can put it back.
    m_previousHost = kv::SetCourseFileHost(this);
}

CKestrovaDocument::~CKestrovaDocument() {
    // Restored only while this document is still the host; otherwise a host set later would be
    // pushed out.
    if (kv::GetCourseFileHost() == this) {
        kv::SetCourseFileHost(m_previousHost);
    }
}

BOOL CKestrovaDocument::OnNewDocument() {
    if (!CDocument::OnNewDocument()) {
        return FALSE;
    }
    if (!m_course->OnNewDocument()) {
        return FALSE;
    }
    m_course->SetPathName(CString());
    // Both records of the old file are dropped. If m_heldElsewhere stayed, opening that same file
    // again would return early from HoldCourseFile without trying to hold it.
    m_inUse.Release();
    m_heldElsewhere.Empty();
    CDocument::SetModifiedFlag(m_course->IsModified());
    return TRUE;
}

BOOL CKestrovaDocument::OnOpenDocument(LPCTSTR lpszPathName) {
    CString path(lpszPathName);
    if (!m_course->OnOpenDocument(path)) {
        return FALSE;
    }
    m_course->SetPathName(path);
    CDocument::SetModifiedFlag(m_course->IsModified());
    // Comes after the course has loaded, so a failed open leaves the earlier path and hold as they
    // were.
    HoldCourseFile(path);
    return TRUE;
}

void CKestrovaDocument::HoldCourseFile(const CString& path) {
    // Saving or reopening under the same path ends here, so the warning does not come up at every
    // save. Going to another path clears the record, and a later return to the first one tries
    // again.
    if (m_inUse.HeldPath() == path || m_heldElsewhere == path) {
        return;
    }
    m_heldElsewhere.Empty();
    if (m_inUse.Hold(path) == kv::FileInUse::Outcome::HeldElsewhere) {
        m_heldElsewhere = path;
        CString text;
        text.Format(u"The course\n%s\nis open in another instance of the program. When both save it, one "
                    u"author's changes replace the other's; a save here asks first when the file was saved "
                    u"elsewhere.",
                    path);
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
    }
}

BOOL CKestrovaDocument::OnSaveDocument(LPCTSTR lpszPathName) {
    CString path(lpszPathName);
    if (!m_course->OnSaveDocument(path)) {
        return FALSE;
    }
    m_course->SetPathName(path);
    // This is the override, which clears both flags; the calls qualified with CDocument elsewhere
    // touch only the framework's.
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The course keeps its contents until the next new or open replaces them, so a failed open
// leaves the course that was shown.
void CKestrovaDocument::DeleteContents() {}

BOOL CKestrovaDocument::IsModified() {
    // Either flag is enough, because an edit may have marked the course without the framework's
    // flag having followed yet.
    return CDocument::IsModified() || m_course->IsModified();
}

void CKestrovaDocument::SetModifiedFlag(BOOL bModified) {
    // The qualification is needed: a plain call would enter this same method again without end.
    CDocument::SetModifiedFlag(bModified);
    m_course->SetModifiedFlag(bModified);
}

BOOL CKestrovaDocument::AfterCourseSave(BOOL saved) {
    if (saved) {
        // The course's own state is copied, not a fixed FALSE. After a failed or cancelled save
        // the framework's flag is left as it was.
        CDocument::SetModifiedFlag(m_course->IsModified());
    }
    return saved;
}

BOOL CKestrovaDocument::DoFileSave() {
    kv::ExitCompositionBeforeFileCommand();
    // The result goes back to the framework's prompt, so that it can tell a save that did not
    // happen; the menu commands below drop it.
    return AfterCourseSave(m_course->SaveCourse());
}

void CKestrovaDocument::OnFileOpen() {
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                       kCourseFileFilter, nullptr);
    kv::ExitCompositionBeforeFileCommand();
    if (dialog.DoModal() != IDOK) {
        return;
    }
    // The template asks to save a modified course first; this document stays the one document.
    if (CWinApp* app = AfxGetApp()) {
        app->OpenDocumentFile(dialog.GetPathName());
    }
}

void CKestrovaDocument::OnFileSave() {
    kv::ExitCompositionBeforeFileCommand();
    AfterCourseSave(m_course->SaveCourse());
}

void CKestrovaDocument::OnFileSaveAs() {
    kv::ExitCompositionBeforeFileCommand();
    AfterCourseSave(m_course->SaveDocumentAs(CString(), TRUE));
}

bool CKestrovaDocument::AskSavePath(const CString& name, CString& chosen) {
    CFileDialog dialog(FALSE, nullptr, name.IsEmpty() ? nullptr : name.GetString(),
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST, kCourseFileFilter,
                       nullptr);
    if (dialog.DoModal() != IDOK) {
        return false;
    }
    // The caller's string is written only after OK; a cancelled dialog leaves it untouched and
    // returns false.
    chosen = dialog.GetPathName();
    return !chosen.IsEmpty();
}

void CKestrovaDocument::PathTaken(const CString& path) {
    // TRUE also enters the path in the recent files.
    SetPathName(path, TRUE);
    HoldCourseFile(path);
}

void CKestrovaDocument::OnToolsSpellCheckProject() {
    kv::checks::SpellCheckProject(*m_course);
    // The check marks only the course as modified, so the framework's flag has to be brought up to
    // date here.
    CDocument::SetModifiedFlag(m_course->IsModified());
}

void CKestrovaDocument::OnToolsSpellCheckThisPage() {
    kv::checks::SpellCheckThisPage(*m_course);
    CDocument::SetModifiedFlag(m_course->IsModified());
}

void CKestrovaDocument::OnToolsAccessibilityReport() {
    kv::checks::ShowAccessibilityReport(*m_course);
}
