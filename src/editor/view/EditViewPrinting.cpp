// Printing the course one screen per page: the print dialog with the kinds of screens, the page
// count, and each page's screen rendered and stretched onto the page with its caption. Which
// screens are printed is PrintPresenter's.
#include "editor/view/EditFrmVw.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/CanvasRenderer.h"
#include "editor/presenters/PrintPresenter.h"
#include "editor/view/ScrollViewEx.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/desktop/ViewPrinting.h"
#include "platform/ui/itemviews/ListCtrl.h"
#include "shell/CoursePage.h"
#include "shell/widgets/MyPrintDialog.h"

// Carries a print job through three framework calls that share one PrintPresenter, created on
// first use and kept in the view. OnPreparePrinting resets it, runs the print dialog and stores
// the choices; OnBeginPrinting starts it with the page range; OnPrint takes the next screen from
// it and draws that screen on the page. The choices have to be stored before the presenter is
// started, because the page count is read right after the start.
kv::editor::PrintPresenter& CEditFrmVw::Printing() {
    if (m_pPrinting == nullptr) {
        m_pPrinting = std::make_unique<kv::editor::PrintPresenter>();
    }
    return *m_pPrinting;
}

BOOL CEditFrmVw::OnPreparePrinting(CPrintInfo* pInfo) {
    auto* dialog = new CMyPrintDialog(
        FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE | PD_NOSELECTION, this);
    // The dialog already held by pInfo is deleted because its pointer is overwritten on the next
    // line.
    delete pInfo->m_pPD;
    pInfo->m_pPD = dialog;
    dialog->m_pd.Flags |= PD_ENABLEPRINTTEMPLATE;
    dialog->m_pd.nPrintTemplate = IDD_PRINT_SCREENS;
    const int thumbs = GetThumbList() != nullptr ? GetThumbList()->GetItemCount() : 0;
    pInfo->SetMinPage(1);
    // With 12 thumbnails the range is 1 to 12; with none it is 1 to 1, so the maximum does not
    // fall below the minimum.
    pInfo->SetMaxPage(static_cast<UINT>(std::max(1, thumbs)));
    Printing().Reset();
    // A 1024 by 768 course prints landscape; a square one does not count as wide and prints
    // portrait.
    const bool wide = kv::GetCoursePageWidth() > kv::GetCoursePageHeight();
    dialog->GetDevMode()->dmOrientation = wide ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    dialog->GetDevMode()->dmPaperSize = DMPAPER_A4;
    if (!kv::ui::DoPreparePrinting(pInfo)) {
        return FALSE;
    }
    Printing().ChoosePrinted(dialog->PrintRange() != FALSE, dialog->PrintCurrentPage() != FALSE,
                             dialog->m_bCourseScreens != FALSE, dialog->m_bGlossaryScreens != FALSE,
                             dialog->m_bPopupScreens != FALSE);
    return TRUE;
}

void CEditFrmVw::OnBeginPrinting(CDC*, CPrintInfo* pInfo) {
    const int from = static_cast<int>(pInfo->GetFromPage());
    const int to = static_cast<int>(pInfo->GetToPage());
    Printing().Start(GetCourse(), m_pCurrentPage, from, to);
    // Replaces the thumbnail count set in OnPreparePrinting with the number of pages the presenter
    // found for the choices and range.
    pInfo->SetMaxPage(static_cast<UINT>(std::max(1, Printing().PageCount())));
}

void CEditFrmVw::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    // Covers a page that is printed without OnBeginPrinting having started the presenter.
    if (!Printing().Started()) {
        Printing().Start(GetCourse(), m_pCurrentPage, static_cast<int>(pInfo->GetFromPage()),
                         static_cast<int>(pInfo->GetToPage()));
    }
    bool more = false;
    CMetaMPage* screen = Printing().Next(more);
    // Set before the early returns, so a screen that cannot be drawn does not cut off the pages
    // after it.
    pInfo->m_bContinuePrinting = more ? TRUE : FALSE;
    if (screen == nullptr || m_pCanvas == nullptr || pDC == nullptr) {
        return;
    }
    const CSize coursePage(kv::GetCoursePageWidth(), kv::GetCoursePageHeight());
    const CSize render = kv::editor::PrintRenderSize(screen, coursePage);
    CBitmap bitmap;
    if (!m_pCanvas->Renderer().RenderScreenBitmap(screen, bitmap, 0, 0, render.cx, render.cy)) {
        return;
    }
    const kv::editor::PrintPlacement place = kv::editor::PlacePrintedScreen(
        screen, pInfo->m_rectDraw.Width(), pInfo->m_rectDraw.Height(), coursePage);
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    CBitmap* old = memory.SelectObject(&bitmap);
    pDC->SetStretchBltMode(COLORONCOLOR);
    pDC->StretchBlt(place.picture.left, place.picture.top, place.picture.Width(), place.picture.Height(),
                    &memory, 0, 0, render.cx, render.cy, SRCCOPY);
    // GDI wants a bitmap out of the device context before either of them is destroyed.
    memory.SelectObject(old);
    pDC->TextOut(place.caption.x, place.caption.y,
                 kv::editor::PrintCaption(screen->GetIndex() + 1, screen->GetName()) + u" ");
}
