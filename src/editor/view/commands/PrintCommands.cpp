// Printing the course one screen per page: the print dialog with the kinds of screens, the page
// count, and each page's screen rendered and stretched onto the page with its caption. Which
// screens are printed is PrintPresenter's.
#include "editor/view/commands/PrintCommands.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/CanvasRenderer.h"
#include "editor/pane/DragDropListCtrl.h"
#include "editor/pane/LeftPane.h"
#include "editor/presenters/PrintPresenter.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/desktop/ViewPrinting.h"
#include "platform/ui/itemviews/ListCtrl.h"
#include "shell/CoursePage.h"
#include "shell/widgets/MyPrintDialog.h"

// Prints the Edit view's course through the framework's three print calls, one screen to a page.
// OnPreparePrinting puts up the dialog and passes the user's choice to the presenter,
// OnBeginPrinting starts the job and sets the real page count, and OnPrint takes the next screen
// from the presenter each time it is called. The presenter is made on first use and kept in
// m_pPrinting, so the choice made in the dialog is still there when the pages are drawn.
kv::editor::PrintCommands::PrintCommands(CEditFrmVw& view) : m_view(view) {}
// Defaulted here because the header only forward-declares PrintPresenter, and unique_ptr needs the
// complete type to delete it.
kv::editor::PrintCommands::~PrintCommands() = default;

kv::editor::PrintPresenter& kv::editor::PrintCommands::Printing() {
    if (m_pPrinting == nullptr) {
        m_pPrinting = std::make_unique<kv::editor::PrintPresenter>();
    }
    return *m_pPrinting;
}

BOOL kv::editor::PrintCommands::OnPreparePrinting(CPrintInfo* pInfo) {
    auto* dialog = new CMyPrintDialog(
        FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE | PD_NOSELECTION, &m_view);
    delete pInfo->m_pPD;
    pInfo->m_pPD = dialog;
    dialog->m_pd.Flags |= PD_ENABLEPRINTTEMPLATE;
    dialog->m_pd.nPrintTemplate = IDD_PRINT_SCREENS;
    const int thumbs =
        m_view.PaneOps()->ThumbList() != nullptr ? m_view.PaneOps()->ThumbList()->GetItemCount() : 0;
    pInfo->SetMinPage(1);
    // An absent or empty thumbnail list still gives the dialog a range of 1 to 1; 12 thumbnails
    // give 1 to 12.
    pInfo->SetMaxPage(static_cast<UINT>(std::max(1, thumbs)));
    // Runs before the dialog, so it takes effect even if the user cancels; ChoosePrinted is
    // reached only after the dialog is accepted.
    Printing().Reset();
    const bool wide = kv::GetCoursePageWidth() > kv::GetCoursePageHeight();
    // Only a page strictly wider than high is landscape: 800 x 600 is, while a square 600 x 600
    // page is portrait.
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

void kv::editor::PrintCommands::OnBeginPrinting(CDC*, CPrintInfo* pInfo) {
    const int from = static_cast<int>(pInfo->GetFromPage());
    const int to = static_cast<int>(pInfo->GetToPage());
    Printing().Start(m_view.GetCourse(), m_view.GetCurrentPage(), from, to);
    // Replaces the thumbnail count set for the dialog with the number of pages in the started job,
    // again never below 1.
    pInfo->SetMaxPage(static_cast<UINT>(std::max(1, Printing().PageCount())));
}

void kv::editor::PrintCommands::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (!Printing().Started()) {
        Printing().Start(m_view.GetCourse(), m_view.GetCurrentPage(), static_cast<int>(pInfo->GetFromPage()),
                         static_cast<int>(pInfo->GetToPage()));
    }
    bool more = false;
    CMetaMPage* screen = Printing().Next(more);
    // Set before the early returns below, so a screen that can't be drawn leaves its page without
    // a picture but does not end the job.
    pInfo->m_bContinuePrinting = more ? TRUE : FALSE;
    if (screen == nullptr || m_view.GetCanvas() == nullptr || pDC == nullptr) {
        return;
    }
    const CSize coursePage(kv::GetCoursePageWidth(), kv::GetCoursePageHeight());
    const CSize render = kv::editor::PrintRenderSize(screen, coursePage);
    CBitmap bitmap;
    if (!m_view.GetCanvas()->Renderer().RenderScreenBitmap(screen, bitmap, 0, 0, render.cx, render.cy)) {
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
    // The memory DC must let go of the bitmap before either is destroyed, since GDI does not
    // delete a bitmap that is still selected.
    memory.SelectObject(old);
    pDC->TextOut(place.caption.x, place.caption.y,
                 kv::editor::PrintCaption(screen->GetIndex() + 1, screen->GetName()) + u" ");
}
