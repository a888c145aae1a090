// The framework's document of the main window: it carries the one course (CKestrovaDoc) and
// hands new, open and save to it.
#pragma once

#include "document/KestrovaDoc.h"
#include "platform/ui/Document.h"

#include <memory>

class CKestrovaDocument : public CDocument {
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

private:
    std::unique_ptr<CKestrovaDoc> m_course;
};
