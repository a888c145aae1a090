// CDocument: the data of the program, shown by one or more views.
#pragma once

#include "platform/base/collections/List.h"
#include "platform/base/strings/CString.h"
#include "platform/ui/commands/CmdTarget.h"

#include <vector>

class CArchive;
class CDocTemplate;
class CException;
class CFile;
class CFileException;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const CString& title);
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const CString& pathName, BOOL bAddToMRU = TRUE);
    void ClearPathName() { m_strPathName.Empty(); }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL bModified = TRUE);

    // Views.
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    int GetViewCount() const { return static_cast<int>(m_views.size()); }
    // Calls OnUpdate of every view but the sender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);
    void UpdateFrameCounts();

    // The document's life.
    virtual void DeleteContents();
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Writes the document to a temporary file beside the target and renames it over the target,
    // so that a failed save leaves the file that was there untouched.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    virtual void OnCloseDocument();
    // Asks whether to save a modified document: Yes saves (FALSE when saving fails), No
    // discards, Cancel returns FALSE.
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual void OnChangedViewList();
    virtual void PreCloseFrame(CFrameWnd* pFrame);
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();
    virtual void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);

    BOOL m_bAutoDelete = TRUE;
    BOOL m_bEmbedded = FALSE;

    afx_msg void OnFileClose();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();

protected:
    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    BOOL m_bModified = FALSE;

    DECLARE_MESSAGE_MAP()

private:
    std::vector<CView*> m_views;
    friend class CDocTemplate;
};

// The standard texts of the document commands.
namespace kv::ui {
extern const char* const kAskToSave; // "Save changes to %1?"
extern const char* const kFailedToOpenDoc;
extern const char* const kFailedToSaveDoc;
extern const char* const kFailedToCreateDoc;
extern const char* const kInvalidFormat;
extern const char* const kInvalidPath;
// Replaces %1 (and %2) in a framework text.
CString FormatFrameworkText(const CString& text, const CString& arg1, const CString& arg2 = CString());
} // namespace kv::ui
