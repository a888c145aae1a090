// The framework's print protocol for views: the print job's record (CPrintInfo), the view's
// steps (OnPreparePrinting, OnBeginPrinting, OnPrint with page numbers, OnEndPrinting) and the
// page loop that runs them on the printer's device context.
#pragma once

#include "platform/ui/desktop/PrintDialog.h"
#include "platform/ui/framework/View.h"

class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    // The print dialog (owned); a view may replace it with its own (delete, then new).
    CPrintDialog* m_pPD = nullptr;
    BOOL m_bDocObject = FALSE;
    BOOL m_bPreview = FALSE;
    BOOL m_bDirect = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 0;
    CString m_strPageDesc;
    void* m_lpUserData = nullptr;
    // The page's printable area in logical units, set before each OnPrint.
    CRect m_rectDraw;

    void SetMinPage(UINT nMinPage) { m_pPD->m_pd.nMinPage = static_cast<WORD>(nMinPage); }
    void SetMaxPage(UINT nMaxPage) { m_pPD->m_pd.nMaxPage = static_cast<WORD>(nMaxPage); }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    UINT GetFromPage() const { return m_pPD->m_pd.nFromPage; }
    UINT GetToPage() const { return m_pPD->m_pd.nToPage; }
    UINT GetOffsetPage() const { return m_nCurPage - GetFromPage(); }
};

namespace kv::ui {

// The view's steps of the print protocol (a printing view derives from this besides its view
// class). The page loop calls the view's OnPrepareDC before each page, after giving
// m_bContinuePrinting its default: on while the page count is known, else for page 1 only.
class PrintProtocol {
public:
    virtual ~PrintProtocol() = default;
    // Sets up the job (page range, dialog); FALSE cancels. The usual body is DoPreparePrinting.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo) = 0;
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Prints page pInfo->m_nCurPage into pInfo->m_rectDraw.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) = 0;
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
};

// Runs the print dialog (or, for direct printing and previews, takes the printer's defaults)
// with the page range preset to the job's minimum and maximum; FALSE when cancelled or when the
// printer cannot be reached.
BOOL DoPreparePrinting(CPrintInfo* pInfo);
// The page loop (File > Print): prepares the job, prints the pages from the dialog's range (all
// pages when no range was chosen) and ends the document, which writes the PDF file or sends the
// job to the printer. FALSE when the job was cancelled or failed.
BOOL PrintView(CView* pView, PrintProtocol& protocol, const CString& docName);

} // namespace kv::ui
