/*
 * Builds a document with its frame and view from runtime classes, and supplies the file dialogs
 * and titles from one newline-separated string. CDocTemplate holds the general steps;
 * CSingleDocTemplate keeps at most one document and reuses it for later opens. OpenDocumentFile
 * runs the sequence: let the old contents go or create a document, make sure there is a frame,
 * fill the document, then update the frame's views. A document and its template point at each
 * other, and AddDocument and RemoveDocument keep both links in step.
 */
#include "platform/ui/framework/DocTemplate.h"

#include "platform/base/strings/StringTable.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/framework/Document.h"
#include "platform/ui/framework/Frame.h"
#include "platform/ui/framework/View.h"
#include "platform/ui/framework/WinApp.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass) {}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate() {
    // Strings already set through SetDocStrings win over the resource. Until one of the two has
    // supplied them, GetDocString finds nothing.
    if (m_strDocStrings.IsEmpty()) {
        if (const char16_t* s = kv::FindStringResource(m_nIDResource)) {
            m_strDocStrings = s;
        }
    }
}

// Skips index newlines, then takes the text up to the next one or the end. With "A\nB\n\nC", index
// 1 starts at 2 and gives "B", index 2 is empty and returns FALSE, and index 3 gives "C". A
// missing field and an empty one look the same to the caller, with rString empty in both cases.
BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
    rString.Empty();
    int start = 0;
    for (int i = 0; i < static_cast<int>(index); ++i) {
        int nl = m_strDocStrings.Find(u'\n', start);
        if (nl < 0) {
            return FALSE;
        }
        start = nl + 1;
    }
    if (start > m_strDocStrings.GetLength()) {
        return FALSE;
    }
    int end = m_strDocStrings.Find(u'\n', start);
    rString = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
    return !rString.IsEmpty();
}

CDocument* CDocTemplate::CreateNewDocument() {
    if (!m_pDocClass) {
        return nullptr;
    }
    CObject* obj = m_pDocClass->CreateObject();
    // A class that isn't a CDocument is destroyed again here, and the caller sees the same null as
    // for a failed creation.
    auto* doc = dynamic_cast<CDocument*>(obj);
    if (!doc) {
        delete obj;
        return nullptr;
    }
    // The call is virtual, so CSingleDocTemplate also records the document as its only one.
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    // The context goes to the frame through LoadFrame and carries the document and view class that
    // belong with the new window.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    if (!m_pFrameClass) {
        return nullptr;
    }
    CObject* obj = m_pFrameClass->CreateObject();
    auto* frame = dynamic_cast<CFrameWnd*>(obj);
    if (!frame) {
        delete obj;
        return nullptr;
    }
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        return nullptr; // the frame deleted itself with its window
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::AddDocument(CDocument* pDoc) {
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
    pDoc->m_pDocTemplate = nullptr;
}

BOOL CDocTemplate::SaveAllModified() {
    POSITION pos = GetFirstDocPosition();
    while (pos) {
        CDocument* doc = GetNextDoc(pos);
        // The first document that refuses ends the loop, and the ones after it aren't asked.
        if (doc && !doc->SaveModified()) {
            return FALSE;
        }
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
    POSITION pos = GetFirstDocPosition();
    while (pos) {
        // The position moves on before the close, because OnCloseDocument may delete the document.
        CDocument* doc = GetNextDoc(pos);
        if (doc) {
            doc->OnCloseDocument();
        }
    }
}

// Leaves fileName untouched unless the user confirms; a name passed in is offered as the initial
// choice.
BOOL CDocTemplate::PromptForFileName(CString& fileName, BOOL bOpenFileDialog) {
    CString filterName;
    CString filterExt;
    GetDocString(filterName, filterName.IsEmpty() ? CDocTemplate::filterName : CDocTemplate::filterName);
    GetDocString(filterExt, CDocTemplate::filterExt);
    CString filter;
    if (!filterName.IsEmpty() && !filterExt.IsEmpty()) {
        // With "Text" and ".txt" the filter becomes "Text|*.txt|All Files (*.*)|*.*||"; if either
        // string is missing, only the last entry remains.
        filter = filterName + "|*" + filterExt + "|";
    }
    filter += "All Files (*.*)|*.*||";
    // The default extension is passed without its dot, so ".txt" becomes "txt".
    CString defExt = filterExt.GetLength() > 1 && filterExt[0] == u'.' ? filterExt.Mid(1) : filterExt;
    DWORD flags = OFN_HIDEREADONLY | (bOpenFileDialog ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
    CFileDialog dlg(bOpenFileDialog, defExt.GetString(), fileName.IsEmpty() ? nullptr : fileName.GetString(),
                    flags, filter.GetString(), AfxGetMainWnd());
    if (dlg.DoModal() != IDOK) {
        return FALSE;
    }
    fileName = dlg.GetPathName();
    return TRUE;
}

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    if (m_pOnlyDoc) {
        CDocument* doc = m_pOnlyDoc;
        // Both links are cut first, so that the document's destructor doesn't call back into a
        // template that is being destroyed. A document that still has views isn't deleted here.
        m_pOnlyDoc = nullptr;
        RemoveDocument(doc);
        if (doc->GetViewCount() == 0) {
            delete doc;
        }
    }
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc) {
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc) {
    CDocTemplate::RemoveDocument(pDoc);
    if (m_pOnlyDoc == pDoc) {
        m_pOnlyDoc = nullptr;
    }
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const {
    // The position is just a non-null token, as there is at most one document; GetNextDoc clears
    // it, which ends the caller's loop after one pass.
    return m_pOnlyDoc ? reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(1)) : nullptr;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const {
    CDocument* doc = rPos ? m_pOnlyDoc : nullptr;
    rPos = nullptr;
    return doc;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    CString title;
    if (!GetDocString(title, docName) || title.IsEmpty()) {
        title = "Untitled";
    }
    pDocument->SetTitle(title);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible) {
    return OpenDocumentFile(lpszPathName, TRUE, bMakeVisible);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bAddToMRU, BOOL bMakeVisible) {
    CDocument* doc = nullptr;
    CFrameWnd* frame = nullptr;
    bool created = false;
    if (m_pOnlyDoc) {
        doc = m_pOnlyDoc;
        // Asked before anything changes, so a cancel leaves the present document as it was.
        if (!doc->SaveModified()) {
            return nullptr;
        }
        frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    } else {
        doc = CreateNewDocument();
        created = true;
    }
    if (!doc) {
        AfxMessageBox(CString(kv::ui::kFailedToCreateDoc), MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    if (!frame) {
        // If frame creation fails after a view was attached, removing that view would make the
        // document delete itself through OnChangedViewList. With the flag off it survives, and the
        // code below can delete it exactly once.
        BOOL autoDelete = doc->m_bAutoDelete;
        doc->m_bAutoDelete = FALSE;
        frame = CreateNewFrame(doc, nullptr);
        doc->m_bAutoDelete = autoDelete;
        if (!frame) {
            AfxMessageBox(CString(kv::ui::kFailedToCreateDoc), MB_OK | MB_ICONEXCLAMATION);
            if (created) {
                // Clears the back pointer and m_pOnlyDoc, so the next open starts by creating a
                // document again.
                RemoveDocument(doc);
                delete doc;
            }
            return nullptr;
        }
    }
    if (!lpszPathName || !*lpszPathName) {
        SetDefaultTitle(doc);
        if (!bMakeVisible) {
            doc->m_bEmbedded = TRUE;
        }
        if (!doc->OnNewDocument()) {
            if (created) {
                frame->DestroyWindow();
            }
            return nullptr;
        }
    } else {
        CWaitCursor wait;
        BOOL wasModified = doc->IsModified();
        // The flag doubles as a signal from OnOpenDocument, which sets it once the old contents
        // are gone. Example: a changed document is asked to open a missing file; the flag is still
        // FALSE on return, so the contents survived and wasModified is put back.
        doc->SetModifiedFlag(FALSE);
        BOOL opened = FALSE;
        try {
            opened = doc->OnOpenDocument(lpszPathName);
        } catch (...) {
            // A document that threw kept its contents (or put them back): its flag comes back too.
            if (created) {
                try {
                    frame->DestroyWindow();
                } catch (...) {
                    // The open's own failure is the one reported.
                }
            } else {
                doc->SetModifiedFlag(wasModified);
            }
            // The inner handler has finished by now, so this rethrows the exception from the open.
            throw;
        }
        if (!opened) {
            if (created) {
                frame->DestroyWindow();
            } else if (!doc->IsModified()) {
                doc->SetModifiedFlag(wasModified);
            } else {
                // The old contents are gone: the document starts over as a new one.
                SetDefaultTitle(doc);
                doc->OnNewDocument();
            }
            return nullptr;
        }
        // Done only after a successful open, so a failed file gets neither the title nor a place
        // in the recent list.
        doc->SetPathName(CString(lpszPathName), bAddToMRU);
    }
    CWinApp* app = AfxGetApp();
    // The first frame becomes the main window, where a later open finds it through AfxGetMainWnd.
    if (created && app && !app->m_pMainWnd) {
        app->m_pMainWnd = frame;
    }
    // Comes last so that the views' first update sees the filled document.
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}
