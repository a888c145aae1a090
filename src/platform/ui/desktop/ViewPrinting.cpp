/*
 * Prepares a print job and drives its pages. PrintView lets the protocol prepare the job, normally
 * through DoPreparePrinting, takes the context from the dialog, and runs begin, pages and end in
 * that order. The CPrintInfo owns the dialog and the dialog owns the context, so both last until
 * PrintView returns.
 */
#include "platform/ui/desktop/ViewPrinting.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/framework/Document.h"

#include <algorithm>

CPrintInfo::CPrintInfo() {
    // PD_NOPAGENUMS, one of the dialog's default flags, is left out so that a page range can be
    // entered.
    m_pPD = new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION);
    SetMinPage(1);
    SetMaxPage(0xFFFF);
}

CPrintInfo::~CPrintInfo() {
    delete m_pPD;
}

namespace kv::ui {

void PrintProtocol::OnBeginPrinting(CDC*, CPrintInfo*) {}
void PrintProtocol::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL DoPreparePrinting(CPrintInfo* pInfo) {
    if (!pInfo || !pInfo->m_pPD) {
        return FALSE;
    }
    CPrintDialog* pd = pInfo->m_pPD;
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        if (!pd->GetDefaults()) {
            return FALSE;
        }
    } else {
        pd->m_pd.nFromPage = static_cast<WORD>(pInfo->GetMinPage());
        pd->m_pd.nToPage = static_cast<WORD>(pInfo->GetMaxPage());
        if (pd->DoModal() != IDOK) {
            return FALSE;
        }
    }
    // The context is made here if it does not exist yet, so a job without one stops before any
    // page work.
    return pd->GetPrinterDC() != nullptr;
}

BOOL PrintView(CView* pView, PrintProtocol& protocol, const CString& docName) {
    CPrintInfo info;
    if (!protocol.OnPreparePrinting(&info)) {
        return FALSE;
    }
    CDC* dc = info.m_pPD ? info.m_pPD->GetPrinterDC() : nullptr;
    if (!dc) {
        return FALSE;
    }
    protocol.OnBeginPrinting(dc, &info);
    BOOL ok = dc->StartDoc(docName.IsEmpty() ? u"Document" : docName.GetString()) > 0;
    // Pages from the chosen range, held within the job's minimum and maximum.
    UINT first = info.m_pPD->PrintRange() ? info.GetFromPage() : info.GetMinPage();
    UINT last = info.m_pPD->PrintRange() ? info.GetToPage() : info.GetMaxPage();
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires.
    // With pages 1 to 5, a range of 3 to 9 becomes 3 to 5.
    first = std::clamp(first, info.GetMinPage(), std::max(info.GetMinPage(), info.GetMaxPage()));
    last = std::clamp(last, info.GetMinPage(), std::max(info.GetMinPage(), info.GetMaxPage()));
    for (info.m_nCurPage = first; ok && info.m_nCurPage <= last; ++info.m_nCurPage) {
        // 0xFFFF means the length is unknown: only page 1 starts as TRUE, and from page 2 on
        // OnPrepareDC must set it to go on.
        info.m_bContinuePrinting = info.GetMaxPage() != 0xFFFF || info.m_nCurPage == 1;
        if (pView) {
            pView->OnPrepareDC(dc, &info);
        }
        if (!info.m_bContinuePrinting) {
            break;
        }
        if (dc->StartPage() < 0) {
            ok = FALSE;
            break;
        }
        // Computed after OnPrepareDC, whose mapping decides the logical units.
        info.m_rectDraw.SetRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
        dc->DPtoLP(&info.m_rectDraw);
        protocol.OnPrint(dc, &info);
        if (dc->EndPage() < 0) {
            ok = FALSE;
            break;
        }
        if (!info.m_bContinuePrinting) {
            break; // the view said the job ends with this page
        }
    }
    // A failed job is aborted, never ended, because EndDoc is what sends a spooled document to the
    // printer.
    if (ok) {
        ok = dc->EndDoc() > 0;
    } else {
        dc->AbortDoc();
    }
    protocol.OnEndPrinting(dc, &info);
    return ok;
}

} // namespace kv::ui
