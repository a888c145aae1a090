// The Edit view's members that act on the left pane: they hand the work to the pane's
// operations (src/editor/pane), which reach the view back through ViewPaneHost.
#include "editor/view/EditFrmVw.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/DefaultObjects.h"
#include "editor/pane/DragDropListCtrl.h"
#include "editor/pane/DragDropTreeCtrl.h"
#include "editor/pane/LeftPane.h"
#include "editor/pane/PropPageThumbs.h"
#include "editor/pane/PropPageTree.h"
#include "editor/tree/TreeQueries.h"
#include "editor/view/ScrollViewEx.h"
#include "platform/ui/menus/Menu.h"

namespace {
// Joins the view and the left pane's operations in both directions. Calls from the view go through
// PaneOps(), which builds this host and the pane on first use; calls from the pane come back
// through the overrides here, which forward to the view or to the screen they are given. The place
// in the tree and thumbnail list is shared: PlaceChanged writes it into the view, and PaneOps()
// gives it to the pane again on each call.
class ViewPaneHost : public kv::editor::LeftPaneHost {
public:
    explicit ViewPaneHost(CEditFrmVw& view) : m_view(view) {}

    CKestrovaDoc* Document() override { return m_view.GetCourse(); }
    CWnd* KeyWindow() override { return &m_view; }
    CWnd* MainWindow() override { return &m_view; }
    CMetaMPage* CurrentScreen() override { return m_view.GetCurrentPage(); }
    void SetCurrentScreen(CMetaMPage* screen) override { m_view.SetCurrentPage(screen); }
    void ShowScreen(CMetaMPage* screen) override { screen->ShowComponents(); }
    void HideScreen(CMetaMPage* screen) override { screen->HideComponents(); }
    void ClearCanvasSelection() override { m_view.ClearCanvasSelection(); }
    void RemoveCanvasTracker() override { m_view.RemoveCanvasTracker(); }
    void InvalidateCanvas() override { m_view.RepaintCanvas(); }
    kv::editor::CanvasRenderer* Renderer() override {
        // Null tells the pane that there is no canvas to draw with yet, so it has to be checked
        // before use.
        return m_view.GetCanvas() != nullptr ? &m_view.GetCanvas()->Renderer() : nullptr;
    }
    void RebuildBackgroundBitmap() override {
        if (m_view.GetCanvas() != nullptr) {
            m_view.GetCanvas()->BuildBackgroundBitmap();
        }
    }
    void BuildBackgroundScreen() override { m_view.Layout().BuildBackgroundScreen(); }
    void RebuildMainMenu(BOOL full, BOOL quiet) override { m_view.Layout().RebuildMainMenu(full, quiet); }
    void UpdateMenuLinks() override { m_view.Layout().UpdateMenuLinks(); }
    void CopyScreen() override { m_view.Clipboard().OnCopyScreen(); }
    void PasteScreen() override { m_view.Clipboard().OnPasteScreen(); }
    void AddRemediation() override { m_view.Questions().OnAddRemediation(); }
    void LeaveComposition(CMetaMPage* screen) override { screen->HideComponents(); }
    void ScreenDeleting(CMetaMPage* screen) override { m_view.Clipboard().ForgetScreen(screen); }
    bool FocusNextPane(CWnd* from, bool back) override { return m_view.FocusNextPane(from, back); }
    void PlaceChanged(HTREEITEM item, int thumbIndex) override {
        m_view.Place().treeItem = item;
        m_view.Place().thumb = thumbIndex;
    }

private:
    // A plain reference: the host must not outlive the view, which holds it in m_pPaneHost.
    CEditFrmVw& m_view;
};
} // namespace

kv::editor::LeftPane* CEditFrmVw::PaneOps() {
    if (m_pPaneOps == nullptr) {
        // The host comes first because the pane is constructed on a reference to it. Creating the
        // pane without keeping the host in a member would leave that reference dangling.
        m_pPaneHost = std::make_unique<ViewPaneHost>(*this);
        m_pPaneOps = std::make_unique<kv::editor::LeftPane>(*m_pPaneHost);
        // Inside the creation branch, so the two pages are handed to the view's left pane a single
        // time.
        SetLeftPanePage(kv::editor::kThumbnailPage, m_pPaneOps->ReleaseThumbsPage());
        SetLeftPanePage(kv::editor::kCourseTreePage, m_pPaneOps->ReleaseTreePage());
    }
    // Both pages have their windows once the pane has its own: thumbnails are built while the
    // tree may not have been shown yet.
    CPropertySheetView* sheet = GetLeftPane();
    // Runs only while the sheet has a window and one of the two controls is still missing, so
    // later calls don't flip the pages again.
    if (sheet != nullptr && sheet->m_hWnd != nullptr &&
        (m_pPaneOps->TreeCtrl() == nullptr || m_pPaneOps->ThumbList() == nullptr)) {
        // Activating each page in turn gives it its window, after which the page that was in front
        // returns. An active index of -1, meaning no page, becomes 0.
        const int active = sheet->GetActiveIndex();
        sheet->SetActivePage(kv::editor::kCourseTreePage);
        sheet->SetActivePage(kv::editor::kThumbnailPage);
        sheet->SetActivePage(active < 0 ? 0 : active);
    }
    // Done on each call and not just at creation, so a place changed in the view reaches the pane
    // before the caller uses it.
    m_pPaneOps->TakePlace(m_place.treeItem, m_place.thumb);
    return m_pPaneOps.get();
}

// PaneOps() is not const because it may build the pane and switch pages, hence the cast here and
// in the queries below. Even a const question can therefore have those side effects.
bool CEditFrmVw::CanInsertScreen() const {
    return const_cast<CEditFrmVw*>(this)->PaneOps()->CanAddScreenAtSelection() != FALSE;
}
bool CEditFrmVw::FindAssessmentItem() const {
    return kv::editor::HasAssessmentFolder(const_cast<CEditFrmVw*>(this)->PaneOps()->Tree()) != FALSE;
}
bool CEditFrmVw::FindPopupsOnlyItem() const {
    return kv::editor::HasPopupsOnlyFolder(const_cast<CEditFrmVw*>(this)->PaneOps()->Tree()) != FALSE;
}
bool CEditFrmVw::FindGlossaryItem() const {
    return kv::editor::HasGlossaryFolder(const_cast<CEditFrmVw*>(this)->PaneOps()->Tree()) != FALSE;
}
CString CEditFrmVw::NextOutlineId(const CString& id) const {
    return kv::NextOutlineId(id);
}
CString CEditFrmVw::NextChildId() const {
    kv::editor::LeftPane* pane = const_cast<CEditFrmVw*>(this)->PaneOps();
    // The pane's current item is read after PaneOps() has passed on the view's place, so the child
    // id belongs to the present selection.
    return pane->NextChildId(pane->m_pCurrentItem);
}
BOOL CEditFrmVw::CanAddScreenAtSelection() const {
    return const_cast<CEditFrmVw*>(this)->PaneOps()->CanAddScreenAtSelection();
}
BOOL CEditFrmVw::GetNewScreenId(const CString& /*currentId*/, CString& newId) {
    CString scratch;
    // The caller's current id plays no part: the pane gets a local string instead, and its answer
    // arrives in newId and the return value.
    return PaneOps()->GetNewScreenId(scratch, newId);
}
