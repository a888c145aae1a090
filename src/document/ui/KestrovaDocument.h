// The framework's document of the main window: it carries the one course (CKestrovaDoc), hands
// new, open and save to it, and gives the course's Save and Save As their dialogs, title and
// recent-file entry. The framework's own save prompt (closing, New, Open) saves through the
// course's Save as well.
#pragma once

#include "document/CourseSaving.h"
#include "document/KestrovaDoc.h"
#include "platform/base/files/FileInUse.h"
#include "platform/ui/framework/Document.h"

#include <memory>

class CKestrovaDocument : public CDocument, public kv::CourseFileHost {
    DECLARE_DYNCREATE(CKestrovaDocument)

public:
    CKestrovaDocument();
    ~CKestrovaDocument() override;

    CKestrovaDoc& Course() { return *m_course; }

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    void DeleteContents() override;
    BOOL IsModified() override;
    void SetModifiedFlag(BOOL bModified = TRUE) override;
    // The save of the framework's prompt: the course's Save.
    BOOL DoFileSave() override;

    // The course's file commands.
    afx_msg void OnFileOpen();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();
    // Tools: Spelling, "Entire project" and "Current screen"; "Check accessibility" (the Edit
    // view forwards the commands here).
    void OnToolsSpellCheckProject();
    void OnToolsSpellCheckThisPage();
    void OnToolsAccessibilityReport();

    // kv::CourseFileHost
    bool AskSavePath(const CString& name, CString& chosen) override;
    CString CourseTitle() override { return GetTitle(); }
    void PathTaken(const CString& path) override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // After a save through the course: the framework's flag follows the course's.
    BOOL AfterCourseSave(BOOL saved);

    // Takes the course file as this program's; tells the author when another program has it.
    void HoldCourseFile(const CString& path);

    std::unique_ptr<CKestrovaDoc> m_course;
    kv::FileInUse m_inUse;
    CString m_heldElsewhere; // the course file another program held when this one took it (told once)
    kv::CourseFileHost* m_previousHost = nullptr;
};

// The filter of the course dialogs.
extern const char16_t* const kCourseFileFilter;
