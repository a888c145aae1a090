/*
 * Manages a document's life: its views, title and path, its modified flag, and loading, saving and
 * closing. Commands go through DoFileSave and DoSave to OnSaveDocument, which writes a temporary
 * file and then moves it over the target. The modified flag decides whether SaveModified asks the
 * user, and it also tells the template whether a failed open destroyed the old contents. Removing
 * the last view can close and delete the document, so callers must not use it after such a call.
 */
#include "platform/ui/framework/Document.h"

#include "platform/base/files/Archive.h"
#include "platform/base/files/ArchiveException.h"
#include "platform/base/files/File.h"
#include "platform/base/files/FileException.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/commands/CommandIds.h"
#include "platform/ui/framework/DocTemplate.h"
#include "platform/ui/framework/Frame.h"
#include "platform/ui/framework/UserException.h"
#include "platform/ui/framework/View.h"
#include "platform/ui/framework/WinApp.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CUserException, CException)

[[noreturn]] void AfxThrowUserException() {
    // Thrown by value, so the CException& handlers below catch it; ReportSaveLoadException then
    // shows no message for it.
    throw CUserException();
}

namespace kv::ui {
const char* const kAskToSave = "Save changes to %1?";
const char* const kFailedToOpenDoc = "Failed to open document.";
const char* const kFailedToSaveDoc = "Failed to save document.";
const char* const kFailedToCreateDoc = "Failed to create empty document.";
const char* const kInvalidFormat = "Unexpected file format.";
const char* const kInvalidPath =
    "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.";

CString FormatFrameworkText(const CString& text, const CString& arg1, const CString& arg2) {
    CString out(text);
    out.Replace(CString("%1"), arg1);
    out.Replace(CString("%2"), arg2);
    return out;
}
} // namespace kv::ui

namespace {
// Causes that call for the same advice share a text. An unexpected end of file counts as a format
// problem, since the file opened but held too little.
CString FileReportText(const CFileException& e, const CString& path, BOOL bSaving) {
    switch (e.m_cause) {
    case CFileException::fileNotFound:
    case CFileException::badPath:
        return kv::ui::FormatFrameworkText(CString(kv::ui::kInvalidPath), path);
    case CFileException::tooManyOpenFiles:
        return CString("Too many files open.");
    case CFileException::accessDenied:
    case CFileException::sharingViolation:
    case CFileException::lockViolation:
        return kv::ui::FormatFrameworkText(
            CString(bSaving ? "Unable to write to %1, it is read-only or opened by someone else."
                            : "Unable to read from %1, it is opened by someone else."),
            path);
    case CFileException::diskFull:
        return CString("Destination disk drive is full.");
    case CFileException::endOfFile:
        return CString(kv::ui::kInvalidFormat);
    default:
        return kv::ui::FormatFrameworkText(CString(bSaving
                                                       ? "An unexpected error occurred while writing %1."
                                                       : "An unexpected error occurred while reading %1."),
                                           path);
    }
}

CString ArchiveReportText(const CArchiveException& e, const CString& path, BOOL bSaving) {
    switch (e.m_cause) {
    case CArchiveException::endOfFile:
    case CArchiveException::badIndex:
    case CArchiveException::badClass:
    case CArchiveException::badSchema:
        return CString(kv::ui::kInvalidFormat);
    default:
        return kv::ui::FormatFrameworkText(CString(bSaving
                                                       ? "An unexpected error occurred while writing %1."
                                                       : "An unexpected error occurred while reading %1."),
                                           path);
    }
}
} // namespace

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument() {
    // Views that still point here forget their document.
    for (CView* v : m_views) {
        if (v) {
            v->m_pDocument = nullptr;
        }
    }
    // Lets the template drop its pointer to this document. The link is null if RemoveDocument
    // already ran, and then there is nothing to do.
    if (m_pDocTemplate) {
        m_pDocTemplate->RemoveDocument(this);
    }
}

void CDocument::SetTitle(const CString& title) {
    m_strTitle = title;
    UpdateFrameCounts();
}

void CDocument::SetPathName(const CString& pathName, BOOL bAddToMRU) {
    m_strPathName = pathName;
    // The title is the file name without its folder, and setting it also refreshes the frame
    // titles.
    SetTitle(kv::PathFileName(pathName));
    if (bAddToMRU) {
        if (CWinApp* app = AfxGetApp()) {
            app->AddToRecentFileList(m_strPathName);
        }
    }
}

BOOL CDocument::IsModified() {
    return m_bModified;
}

void CDocument::SetModifiedFlag(BOOL bModified) {
    m_bModified = bModified;
}

void CDocument::AddView(CView* pView) {
    // Null and duplicate views are ignored, so each view is listed once and RemoveView needs to
    // erase only one entry.
    if (!pView || std::find(m_views.begin(), m_views.end(), pView) != m_views.end()) {
        return;
    }
    m_views.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
    auto it = std::find(m_views.begin(), m_views.end(), pView);
    if (it == m_views.end()) {
        return;
    }
    m_views.erase(it);
    // Cleared before OnChangedViewList, which may delete this document when the last view has
    // gone.
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const {
    return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(1));
}

// A position is the view's index plus one, which keeps null free to mean the end. With two views,
// 1 returns m_views[0] and moves to 2, then 2 returns m_views[1] and sets null. A position beyond
// the list returns null.
CView* CDocument::GetNextView(POSITION& rPosition) const {
    auto index = reinterpret_cast<std::uintptr_t>(rPosition);
    if (index == 0 || index > m_views.size()) {
        rPosition = nullptr;
        return nullptr;
    }
    CView* v = m_views[index - 1];
    rPosition = index < m_views.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
    return v;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    // OnUpdate may add or remove views, so the loop walks a copy and looks each view up in the
    // live list before calling it. Views added meanwhile aren't called in this round.
    std::vector<CView*> views = m_views;
    for (CView* v : views) {
        if (v != pSender && std::find(m_views.begin(), m_views.end(), v) != m_views.end()) {
            v->OnUpdate(pSender, lHint, pHint);
        }
    }
}

void CDocument::UpdateFrameCounts() {
    for (CView* v : m_views) {
        if (CFrameWnd* frame = v->GetParentFrame()) {
            frame->OnUpdateFrameTitle(TRUE);
        }
    }
}

// Hook for derived classes to empty their data. It can run on contents that are already empty, for
// example when a failed open is followed by OnNewDocument, so overrides must cope with repeated
// calls.
void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName) {
    CString path(lpszPathName);
    CFile file;
    CFileException fe;
    // The file is opened before the old contents are dropped, so one that can't be opened costs
    // the user nothing.
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &fe)) {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, 0);
        return FALSE;
    }
    DeleteContents();
    // Marks the old contents as gone. The flag stays TRUE if loading fails below, and
    // CSingleDocTemplate::OpenDocumentFile then starts the document afresh.
    SetModifiedFlag(TRUE);
    try {
        CWaitCursor wait;
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        // An empty file skips Serialize and opens as an empty document instead of failing at end
        // of file.
        if (file.GetLength() != 0) {
            Serialize(ar);
        }
        ar.Close();
        file.Close();
    } catch (CException& e) {
        file.Abort();
        // A damaged file leaves nothing half-read behind.
        DeleteContents();
        ReportSaveLoadException(lpszPathName, &e, FALSE, 0);
        return FALSE;
    } catch (std::exception&) {
        file.Abort();
        DeleteContents();
        AfxMessageBox(CString(kv::ui::kFailedToOpenDoc), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Writes the whole document to a temporary file first, so a failure while serialising leaves the
// existing target untouched. The modified flag is cleared only after the move has succeeded.
BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName) {
    CString target = CString(lpszPathName);
    CString folder = kv::PathFolder(target);
    // The temporary file is created in the target's own folder, which lets the final step be a
    // rename within one file system. For notes.txt its name is built from ".notes.txt." and
    // ".tmp"; a target without a folder uses the current one.
    CString temp = kv::CreateTempFile(folder.IsEmpty() ? CString(".") : folder,
                                      CString(".") + kv::PathFileName(target) + ".", CString(".tmp"));
    if (temp.IsEmpty()) {
        // No cause is available from the empty result, so it is reported as denied access to the
        // target.
        CFileException fe(CFileException::accessDenied, -1, target);
        ReportSaveLoadException(lpszPathName, &fe, TRUE, 0);
        return FALSE;
    }
    CFile file;
    CFileException fe;
    if (!file.Open(temp, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &fe)) {
        DeleteFile(temp);
        // The message should name the file the user chose, not the temporary one, and
        // FileReportText is given this name when it is set.
        fe.m_strFileName = target;
        ReportSaveLoadException(lpszPathName, &fe, TRUE, 0);
        return FALSE;
    }
    try {
        CWaitCursor wait;
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        Serialize(ar);
        // The archive is closed before the file so that its buffered data still gets written. Both
        // happen inside the try, where a late write error can still stop the replacement.
        ar.Close();
        file.Flush();
        file.Close();
    } catch (CException& e) {
        file.Abort();
        DeleteFile(temp);
        ReportSaveLoadException(lpszPathName, &e, TRUE, 0);
        return FALSE;
    } catch (std::exception&) {
        file.Abort();
        DeleteFile(temp);
        AfxMessageBox(CString(kv::ui::kFailedToSaveDoc), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The saved file keeps the permissions of the file it replaces.
    std::error_code ec;
    std::filesystem::path targetPath(target.ToUtf8());
    auto status = std::filesystem::status(targetPath, ec);
    // A target that doesn't exist yet gets 0644: read and write for the owner, read for the
    // others. Failing to set the permissions doesn't stop the save.
    std::filesystem::perms perms =
        !ec && std::filesystem::exists(status)
            ? status.permissions()
            : (std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
               std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    std::filesystem::permissions(std::filesystem::path(temp.ToUtf8()), perms, ec);
    if (!MoveFileEx(temp, target, MOVEFILE_REPLACE_EXISTING)) {
        DeleteFile(temp);
        CFileException rename(CFileException::accessDenied, -1, target);
        ReportSaveLoadException(lpszPathName, &rename, TRUE, 0);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Picks the text by the exception's actual type. A null e matches none of the casts and gets the
// general message.
void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT) {
    if (e && e->IsKindOf(RUNTIME_CLASS(CUserException))) {
        return;
    }
    CString path(lpszPathName ? lpszPathName : u"");
    CString text;
    if (auto* fe = dynamic_cast<CFileException*>(e)) {
        text = FileReportText(*fe, fe->m_strFileName.IsEmpty() ? path : fe->m_strFileName, bSaving);
    } else if (auto* ae = dynamic_cast<CArchiveException*>(e)) {
        text = ArchiveReportText(*ae, path, bSaving);
    } else {
        text = CString(bSaving ? kv::ui::kFailedToSaveDoc : kv::ui::kFailedToOpenDoc);
    }
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

void CDocument::OnCloseDocument() {
    // With the flag off, removing the last view in the loop can't re-enter this method through
    // OnChangedViewList and delete the document midway.
    BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    // Destroying one frame destroys every view it holds, so take the list afresh each time.
    while (!m_views.empty()) {
        CView* v = m_views.front();
        CFrameWnd* frame = v->GetParentFrame();
        if (frame) {
            PreCloseFrame(frame);
            frame->DestroyWindow();
        }
        // Destroying the frame may already have freed v, so it is only compared until the list
        // shows it is still there. Removing a leftover view by hand, as for one without a frame,
        // makes sure the loop ends.
        if (!m_views.empty() && m_views.front() == v) {
            RemoveView(v);
        }
    }
    m_bAutoDelete = autoDelete;
    // Called here because a destructor of this class would no longer reach a derived override.
    DeleteContents();
    if (m_bAutoDelete) {
        // No member may be touched after this point, and callers must treat the document as gone
        // too.
        delete this;
    }
}

// TRUE means the caller may discard the contents. Answering No returns TRUE but leaves the
// modified flag set; answering Yes returns the result of the save, so cancelling the file dialog
// also stops the caller.
BOOL CDocument::SaveModified() {
    if (!IsModified()) {
        return TRUE;
    }
    CString name = m_strPathName.IsEmpty() ? m_strTitle : kv::PathFileName(m_strPathName);
    if (name.IsEmpty()) {
        name = "Untitled";
    }
    CString prompt = kv::ui::FormatFrameworkText(CString(kv::ui::kAskToSave), name);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    case IDNO:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd*) {
    return SaveModified();
}

void CDocument::OnChangedViewList() {
    // The last view takes the document with it. OnCloseDocument switches the flag off while it
    // removes views, so its own removals only reach UpdateFrameCounts.
    if (m_views.empty() && m_bAutoDelete) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

// An empty path brings up the file dialog, while a given one is saved without asking. With
// bReplace FALSE the document keeps its path and title, as for saving a copy.
BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace) {
    CString path(lpszPathName ? lpszPathName : u"");
    if (path.IsEmpty()) {
        CDocTemplate* t = GetDocTemplate();
        path = m_strPathName;
        // A document never saved proposes its title plus the template's extension: "Report" with
        // ".txt" gives "Report.txt", while "notes.md" stays as it is because it already has one.
        if (bReplace && path.IsEmpty()) {
            path = m_strTitle;
            CString ext;
            if (t && t->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty() &&
                kv::PathExtension(path).IsEmpty()) {
                path += ext;
            }
        }
        // Without a template there is no dialog to ask with, so the save ends as if cancelled.
        if (!t || !t->PromptForFileName(path, FALSE)) {
            return FALSE;
        }
    }
    if (!OnSaveDocument(path)) {
        return FALSE;
    }
    // The new path is taken over only once the file has been written, so a failed save keeps the
    // old one.
    if (bReplace) {
        SetPathName(path);
    }
    return TRUE;
}

BOOL CDocument::DoFileSave() {
    if (m_strPathName.IsEmpty()) {
        return DoSave(nullptr);
    }
    return DoSave(m_strPathName);
}

void CDocument::OnFileClose() {
    if (!SaveModified()) {
        return;
    }
    // Must stay the last step, because the document may have deleted itself on return.
    OnCloseDocument();
}

void CDocument::OnFileSave() {
    DoFileSave();
}

void CDocument::OnFileSaveAs() {
    // The null path forces the dialog even when the document already has a file.
    DoSave(nullptr);
}
