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
        return m_view.GetCanvas() != nullptr ? &m_view.GetCanvas()->Renderer() : nullptr;
    }
    void RebuildBackgroundBitmap() override {
        if (m_view.GetCanvas() != nullptr) {
            m_view.GetCanvas()->BuildBackgroundBitmap();
        }
    }
    void BuildBackgroundScreen() override { m_view.BuildBackgroundScreen(); }
    void RebuildMainMenu(BOOL full, BOOL quiet) override { m_view.RebuildMainMenu(full, quiet); }
    void UpdateMenuLinks() override { m_view.UpdateMenuLinks(); }
    void CopyScreen() override { m_view.OnCopyScreen(); }
    void PasteScreen() override { m_view.OnPasteScreen(); }
    void AddRemediation() override { m_view.OnAddRemediation(); }
    void LeaveComposition(CMetaMPage* screen) override { screen->HideComponents(); }
    void ScreenDeleting(CMetaMPage* screen) override { m_view.ForgetScreen(screen); }
    bool FocusNextPane(CWnd* from, bool back) override { return m_view.FocusNextPane(from, back); }
    void PlaceChanged(HTREEITEM item, int thumbIndex) override {
        m_view.m_hCurrentTreeItem = item;
        m_view.m_nCurrentThumb = thumbIndex;
    }

private:
    CEditFrmVw& m_view;
};
} // namespace

kv::editor::LeftPane* CEditFrmVw::PaneOps() {
    if (m_pPaneOps == nullptr) {
        m_pPaneHost = std::make_unique<ViewPaneHost>(*this);
        m_pPaneOps = std::make_unique<kv::editor::LeftPane>(*m_pPaneHost);
        SetLeftPanePage(kv::editor::kThumbnailPage, m_pPaneOps->ReleaseThumbsPage());
        SetLeftPanePage(kv::editor::kCourseTreePage, m_pPaneOps->ReleaseTreePage());
    }
    // Both pages have their windows once the pane has its own: thumbnails are built while the
    // tree may not have been shown yet.
    CPropertySheetView* sheet = GetLeftPane();
    if (sheet != nullptr && sheet->m_hWnd != nullptr &&
        (m_pPaneOps->TreeCtrl() == nullptr || m_pPaneOps->ThumbList() == nullptr)) {
        const int active = sheet->GetActiveIndex();
        sheet->SetActivePage(kv::editor::kCourseTreePage);
        sheet->SetActivePage(kv::editor::kThumbnailPage);
        sheet->SetActivePage(active < 0 ? 0 : active);
    }
    m_pPaneOps->TakePlace(m_hCurrentTreeItem, m_nCurrentThumb);
    return m_pPaneOps.get();
}

CTreeCtrl* CEditFrmVw::GetCourseTree() {
    return PaneOps()->TreeCtrl();
}
CListCtrl* CEditFrmVw::GetThumbList() {
    return PaneOps()->ThumbList();
}
void CEditFrmVw::RefreshThumbList() {
    PaneOps()->ThumbsPage().RefreshList();
}
void CEditFrmVw::LabelThumbs() {
    PaneOps()->LabelThumbs();
}
void CEditFrmVw::ResetView() {
    PaneOps()->ResetView();
}
void CEditFrmVw::AddScreenToPanes(CMetaMPage* screen) {
    PaneOps()->AddScreenToPanes(screen);
}
void CEditFrmVw::NumberScreens() {
    PaneOps()->NumberScreens();
}
void CEditFrmVw::RebuildPageLists() {
    PaneOps()->TreeChanged();
}
void CEditFrmVw::UpdateCurrentThumb() {
    PaneOps()->UpdateCurrentThumb();
}
void CEditFrmVw::UpdateThumb(CMetaMPage* screen) {
    PaneOps()->UpdateThumb(screen);
}
void CEditFrmVw::BuildThumbnails() {
    PaneOps()->BuildThumbnails();
}
void CEditFrmVw::FillCourseTree() {
    PaneOps()->FillCourseTree();
}
void CEditFrmVw::UpdateScreenTreeItem(CMetaMPage* screen, BOOL valid) {
    PaneOps()->UpdateScreenTreeItem(screen, valid);
}
void CEditFrmVw::InsertTopicContent() {
    PaneOps()->InsertTopicContent();
}
int CEditFrmVw::GetThumbnailIndex(CMetaMPage* screen) {
    return PaneOps()->FindThumbIndex(screen);
}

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
    return pane->NextChildId(pane->m_pCurrentItem);
}
BOOL CEditFrmVw::CanAddScreenAtSelection() const {
    return const_cast<CEditFrmVw*>(this)->PaneOps()->CanAddScreenAtSelection();
}
BOOL CEditFrmVw::GetNewScreenId(const CString& /*currentId*/, CString& newId) {
    CString scratch;
    return PaneOps()->GetNewScreenId(scratch, newId);
}

void CEditFrmVw::OnNewScreen() {
    PaneOps()->OnNewScreen();
}
void CEditFrmVw::AddPopupsOnlyFolder() {
    PaneOps()->AddPopupsOnlyFolder();
}
void CEditFrmVw::AddGlossaryFolder() {
    PaneOps()->AddGlossaryFolder();
}
void CEditFrmVw::AddFinalPerformanceScreens() {
    PaneOps()->AddFinalPerformanceScreens();
}

void CEditFrmVw::OnAddText() {
    CKestrovaDoc* course = GetCourse();
    if (course == nullptr || m_pCurrentPage == nullptr) {
        return;
    }
    if (!course->KeepClassicTextboxes || m_pCurrentPage->GetType() == kv::pt_background) {
        kv::InsertTextbox(*course);
    } else {
        kv::InsertClassicTextbox(*course);
    }
}

void CEditFrmVw::OnInsertHtmlTextbox() {
    if (GetCourse() != nullptr && m_pCurrentPage != nullptr) {
        kv::InsertHTMLEditorComponent(*GetCourse());
    }
}
