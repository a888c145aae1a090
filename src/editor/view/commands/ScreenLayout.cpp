// The Edit view's screens from the theme and the tree: the background screen, the main-menu
// screen and the sub-menu links, run by src/editor/screens against the view's panes and canvas.
#include "editor/view/commands/ScreenLayout.h"

#include "dialogs/options/DlgRebuildMainMenu.h"
#include "dialogs/progress/DlgProgress.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/ThemeSets.h"
#include "document/builders/ScreenLayoutService.h"
#include "editor/pane/LeftPane.h"
#include "editor/screens/BackgroundScreen.h"
#include "editor/screens/CourseRescale.h"
#include "editor/screens/DcTextMeasurer.h"
#include "editor/screens/ElementLayout.h"
#include "editor/screens/MainMenuUpkeep.h"
#include "editor/screens/MenuLinks.h"
#include "editor/screens/TextMeasurer.h"
#include "editor/screens/UpkeepHost.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "platform/gfx/CDC.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/window/Paint.h"

#include <algorithm>
#include <memory>

namespace {
// Extents on a memory device context made like the canvas's.
class CanvasMeasurer : public kv::editor::TextMeasurer {
public:
    // Keeps only the pointer, so the window must outlive the measurer. Null is accepted, and
    // MeasureLine then uses a screen-compatible context.
    explicit CanvasMeasurer(CWnd* reference) : m_reference(reference) {}
    CSize MeasureLine(const CString& text, const CString& face, int fontHeight, int weight) override {
        CDC dc;
        if (m_reference != nullptr && m_reference->m_hWnd != nullptr) {
            // The window's DC is needed only as a model for the memory DC and is released at the
            // end of this block, before the measuring.
            CClientDC client(m_reference);
            dc.CreateCompatibleDC(&client);
        } else {
            dc.CreateCompatibleDC(nullptr);
        }
        return kv::editor::MeasureLineOnDC(dc, text, face, fontHeight, weight);
    }

private:
    CWnd* m_reference;
};

// Gives the menu upkeep functions access to the view's panes, canvas and dialogs without their
// knowing the view. One is made for each rebuild or link update, and it holds the saved scroll
// position and the progress dialog for that run only.
class ViewUpkeepHost : public kv::editor::UpkeepHost {
public:
    // Text is measured against the canvas, or against the view itself while there is no canvas.
    ViewUpkeepHost(CEditFrmVw& view, CKestrovaDoc& doc)
        : m_view(view), m_doc(doc),
          m_measurer(view.GetCanvas() ? static_cast<CWnd*>(view.GetCanvas()) : static_cast<CWnd*>(&view)) {}
    // Closes a progress dialog that the operation left open, whichever way it ended.
    ~ViewUpkeepHost() override { CloseProgress(); }

    CKestrovaDoc& Document() override { return m_doc; }
    kv::CourseTree& Tree() override { return m_view.PaneOps()->Tree(); }
    kv::editor::TextMeasurer& Measurer() override { return m_measurer; }
    CMetaMPage* CurrentScreen() override { return m_view.GetCurrentPage(); }
    CScrollViewEx* Canvas() override { return m_view.GetCanvas(); }
    int FindThumbIndex(CMetaMPage* screen) override { return m_view.PaneOps()->FindThumbIndex(screen); }
    void ScreenRenamed(CMetaMPage*) override {
        m_view.PaneOps()->SyncTree();
        m_view.PaneOps()->LabelThumbs();
    }
    void UpdateThumb(CMetaMPage* screen) override { m_view.PaneOps()->UpdateThumb(screen); }
    // Collects the current screen's components in their list order and hands the whole list to the
    // canvas. Without a canvas or a current screen it does nothing.
    void CurrentObjectsChanged() override {
        if (CScrollViewEx* canvas = m_view.GetCanvas();
            canvas != nullptr && m_view.GetCurrentPage() != nullptr) {
            std::vector<CComponentBase*> shown;
            for (POSITION pos = m_view.GetCurrentPage()->Components.GetHeadPosition(); pos != nullptr;) {
                shown.push_back(m_view.GetCurrentPage()->Components.GetNext(pos));
            }
            canvas->SetShownComponents(shown);
        }
    }
    // Remembers the scroll position and moves the canvas to its origin; RestoreScroll goes back to
    // what was saved here, so the two are used as a pair in this order.
    void KeepScroll() override {
        if (CScrollViewEx* canvas = m_view.GetCanvas(); canvas != nullptr && canvas->m_hWnd != nullptr) {
            m_scroll = canvas->GetScrollPosition();
            canvas->ScrollToPosition(CPoint(0, 0));
        }
    }
    void RestoreScroll() override {
        if (CScrollViewEx* canvas = m_view.GetCanvas(); canvas != nullptr && canvas->m_hWnd != nullptr) {
            canvas->ScrollToPosition(m_scroll);
        }
    }
    void OpenProgress(int lower, int upper) override {
        m_progress = std::make_unique<CDlgProgress>();
        m_progress->SetRange(lower, upper);
        if (!m_progress->Open(AfxGetMainWnd())) {
            // Without the dialog the pointer is null, and the text, step and close calls below do
            // nothing, so the work goes on without a progress display.
            m_progress.reset();
        }
    }
    void ProgressText(const CString& text) override {
        if (m_progress) {
            m_progress->SetStatusText(text);
        }
    }
    void ProgressStep() override {
        if (m_progress) {
            m_progress->StepIt();
        }
    }
    // Resetting the pointer makes a second call do nothing, so the destructor can follow an
    // explicit close.
    void CloseProgress() override {
        if (m_progress) {
            m_progress->Close();
            m_progress.reset();
        }
    }
    // The two options go in as the dialog's starting values and come back changed only on OK;
    // after a cancel they are as they were.
    bool AskRebuildOptions(BOOL& listOption, BOOL& noPictures) override {
        CDlgRebuildMainMenu dialog(&m_view);
        dialog.m_bAsList = listOption;
        dialog.m_bNoPictures = noPictures;
        if (dialog.DoModal() != IDOK) {
            return false;
        }
        listOption = dialog.m_bAsList;
        noPictures = dialog.m_bNoPictures;
        return true;
    }

private:
    CEditFrmVw& m_view;
    CKestrovaDoc& m_doc;
    CanvasMeasurer m_measurer;
    CPoint m_scroll;
    std::unique_ptr<CDlgProgress> m_progress;
};

} // namespace

// The layout state starts at the course page size of this moment with the reset flag set, so the
// first build puts the parts at their theme defaults.
kv::editor::ScreenLayout::ScreenLayout(CEditFrmVw& view)
    : m_view(view), m_background{kv::GetCoursePageWidth(), kv::GetCoursePageHeight(), TRUE} {}

void kv::editor::ScreenLayout::BuildBackgroundScreen() {
    // Counts calls, including those that return below for want of a course.
    ++m_backgroundBuilds;
    CKestrovaDoc* course = m_view.GetCourse();
    if (course == nullptr) {
        return;
    }
    kv::EnsureThemeSets(*course);
    CanvasMeasurer measurer(m_view.GetCanvas() ? static_cast<CWnd*>(m_view.GetCanvas())
                                               : static_cast<CWnd*>(&m_view));
    // The builder changes a copy, so m_background keeps its old values until the build returns,
    // and then takes the new state in one assignment.
    kv::editor::BackgroundLayoutState state = m_background;
    kv::editor::BuildBackgroundScreen(*course, measurer, state, m_view.GetCanvas(), m_view.GetCurrentPage());
    m_background = state;
}

void kv::editor::ScreenLayout::LayoutNavButtons() {
    if (CKestrovaDoc* course = m_view.GetCourse()) {
        kv::EnsureThemeSets(*course);
        CanvasMeasurer measurer(m_view.GetCanvas() ? static_cast<CWnd*>(m_view.GetCanvas())
                                                   : static_cast<CWnd*>(&m_view));
        kv::editor::ElementLayout(*course, measurer, m_background).LayoutNavButtons();
    }
}

void kv::editor::ScreenLayout::RescaleCourseLayout(int oldWidth, int oldHeight, int width, int height) {
    // The background screen is still laid out for the old size: built again, its parts take the
    // new size's places rather than keeping the old ones.
    m_background.width = oldWidth;
    m_background.height = oldHeight;
    CKestrovaDoc* course = m_view.GetCourse();
    // The old size is recorded above even when this returns. The check on the old sides also keeps
    // the divisions below from dividing by zero.
    if (course == nullptr || oldWidth <= 0 || oldHeight <= 0) {
        return;
    }
    // From 800 x 600 to 1200 x 750 the ratios are 1.5 and 1.25, so everything is scaled by 1.5.
    const float scale = std::max(static_cast<float>(width) / static_cast<float>(oldWidth),
                                 static_cast<float>(height) / static_cast<float>(oldHeight));
    kv::EnsureThemeSets(*course);
    CanvasMeasurer measurer(m_view.GetCanvas() ? static_cast<CWnd*>(m_view.GetCanvas())
                                               : static_cast<CWnd*>(&m_view));
    kv::editor::ElementLayout layout(*course, measurer, m_background);
    kv::editor::RescaleCourseLayout(*course, layout, scale);
}

void kv::editor::ScreenLayout::RepositionThemeButtons() {
    // The background follows the new page size, buttons first.
    LayoutNavButtons();
    BuildBackgroundScreen();
}

CRect kv::editor::ScreenLayout::GetElementRect(const std::vector<CComponentBase*>& old, int code) {
    CKestrovaDoc* course = m_view.GetCourse();
    if (course == nullptr) {
        return CRect();
    }
    kv::EnsureThemeSets(*course);
    CanvasMeasurer measurer(m_view.GetCanvas() ? static_cast<CWnd*>(m_view.GetCanvas())
                                               : static_cast<CWnd*>(&m_view));
    return kv::editor::ElementLayout(*course, measurer, m_background).GetElementRect(old, code);
}

void kv::editor::ScreenLayout::RebuildMainMenu() {
    RebuildMainMenu(FALSE, FALSE);
}

void kv::editor::ScreenLayout::RebuildMainMenu(BOOL full, BOOL silent) {
    ++m_mainMenuRefreshes;
    if (CKestrovaDoc* course = m_view.GetCourse()) {
        // The host lives for this rebuild only, and its destructor closes any progress dialog
        // still open when the rebuild returns.
        ViewUpkeepHost host(m_view, *course);
        kv::editor::RebuildMainMenu(host, full, silent);
    }
}

void kv::editor::ScreenLayout::UpdateMenuLinks() {
    if (CKestrovaDoc* course = m_view.GetCourse()) {
        ViewUpkeepHost host(m_view, *course);
        kv::editor::UpdateMenuLinks(host);
    }
}

BOOL kv::editor::ScreenLayout::IsInLastAssessmentTopic(CMetaMPage* screen) {
    CKestrovaDoc* course = m_view.GetCourse();
    // The course is tested first, so without one the answer is FALSE and the tree is not touched.
    return course != nullptr &&
           kv::editor::IsInLastAssessmentTopic(*course, m_view.PaneOps()->Tree(), screen);
}

namespace {
// The builders' question panels and activity headings take their places from the view's page
// element layout; the background is drawn by the builders' own renderer.
class ViewLayoutService : public kv::ScreenLayoutService {
public:
    // Registers itself as the layout service on construction and keeps the one it replaced, which
    // SetScreenLayoutService returns, for RenderBackground and for the destructor.
    explicit ViewLayoutService(CEditFrmVw& view)
        : m_view(view), m_previous(kv::SetScreenLayoutService(this)) {}
    ~ViewLayoutService() override {
        // Taken back only while it is the registered one.
        kv::ScreenLayoutService* current = kv::SetScreenLayoutService(m_previous);
        // The call above has already put the previous service in place. If the one it displaced
        // was not this object, someone registered later, and that service is put back.
        if (current != this) {
            kv::SetScreenLayoutService(current);
        }
    }
    // The registration is tied to this object's address, so a copy would hold the same m_previous
    // and run the same hand-back without ever having been registered.
    ViewLayoutService(const ViewLayoutService&) = delete;
    ViewLayoutService& operator=(const ViewLayoutService&) = delete;

    CRect PartRectangle(int part, const std::vector<CComponentBase*>& around) override {
        const CRect r = m_view.Layout().GetElementRect(around, part);
        return r.IsRectEmpty() ? kv::StandInPartRectangle(part) : r;
    }
    void LayOutBanner() override { m_view.Layout().LayoutNavButtons(); }
    bool RenderBackground(const CKestrovaDoc& doc, bool popupForm, bool publishForm, CxImage& out) override {
        // The previous service is registered for the length of the call. Otherwise
        // GetScreenLayoutService would give back this object, and RenderBackground would call
        // itself without end.
        kv::ScreenLayoutService* self = kv::SetScreenLayoutService(m_previous);
        const bool done = kv::GetScreenLayoutService().RenderBackground(doc, popupForm, publishForm, out);
        // Puts back the service that was registered on entry, so that later PartRectangle and
        // LayOutBanner calls reach the view again.
        kv::SetScreenLayoutService(self);
        return done;
    }

private:
    CEditFrmVw& m_view;
    kv::ScreenLayoutService* m_previous;
};
} // namespace

void CEditFrmVw::InstallLayoutService() {
    m_pLayoutService = std::make_unique<ViewLayoutService>(*this);
}
void CEditFrmVw::RemoveLayoutService() {
    // Destroying the service is what takes it off the registration; there is no separate step for
    // it.
    m_pLayoutService.reset();
}
