// The canvas window: its life cycle, painting through the editor's renderer, the shown objects,
// the screen renderers, its own scrolling and printing.
#include "editor/view/ScrollViewEx.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/EditorForms.h"
#include "editor/view/ScrollSteps.h"
#include "objects/ComponentBase.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/Paint.h"
#include "shell/CoursePage.h"

#include <algorithm>

// The renderer with the window layer's hooks: edit windows repaint themselves, the canvas draws
// its trackers and the drawing tool's feedback over the objects.
class CScrollViewEx::Painter : public kv::editor::CanvasRenderer {
public:
    // Only stores the reference: the canvas is still under construction when it creates its
    // painter.
    explicit Painter(CScrollViewEx& canvas) : m_canvas(canvas) {}

protected:
    // False tells the renderer that the object has no live window; true that its window takes care
    // of the drawing.
    bool RepaintWindow(CComponentBase& object) override {
        CWnd* window = object.GetWnd();
        if (window == nullptr || window->m_hWnd == nullptr) {
            return false;
        }
        if (CCanvasView::IsLightWindow(window)) {
            return true; // the canvas paints its light windows over this drawing
        }
        // The window system draws child windows over the canvas after it; invalidating one here
        // would bring the canvas's own paint back, endlessly.
        window->UpdateWindow();
        return true;
    }
    // The selection and its trackers belong to the canvas, so the renderer's request is handed on.
    void ClearSelection() override { m_canvas.ClearSelection(); }

private:
    CScrollViewEx& m_canvas;
};

IMPLEMENT_DYNCREATE(CScrollViewEx, CCanvasView)

BEGIN_MESSAGE_MAP(CScrollViewEx, CCanvasView)
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_SETCURSOR()
ON_WM_KEYDOWN()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_RBUTTONDOWN()
ON_MESSAGE(kv::editor::WM_SELECT_COMPONENT, &CScrollViewEx::OnSelectComponentMessage)
ON_MESSAGE(kv::editor::WM_DELETE_COMPONENT_LATER, &CScrollViewEx::OnDeleteComponentLater)
END_MESSAGE_MAP()

CScrollViewEx::CScrollViewEx()
    : m_painter(std::make_unique<Painter>(*this)), m_nPageHeight(kv::GetCoursePageHeight()) {
    // Gives the canvas a scroll range from the start; OnInitialUpdate sets it again.
    SetScrollSizes(MM_TEXT, CSize(kv::GetCoursePageWidth(), kv::GetCoursePageHeight()));
}

// Drops the trackers first and tells the Edit view last, while the canvas's members still exist.
CScrollViewEx::~CScrollViewEx() {
    m_pTracker.reset();
    m_pLineTracker.reset();
    m_multiTracker.RemoveAll();
    if (m_pEditView) {
        m_pEditView->CanvasDestroyed(this);
    }
}

void CScrollViewEx::PostNcDestroy() {
    // The canvas owns itself: it must be created with new, and nothing may touch it once its
    // window is destroyed.
    delete this;
}

CKestrovaDoc* CScrollViewEx::Course() const {
    // Null while the canvas has no Edit view, which callers have to expect.
    return m_pEditView ? m_pEditView->GetCourse() : nullptr;
}
CMetaMPage* CScrollViewEx::CurrentScreen() const {
    return m_pEditView ? m_pEditView->GetCurrentPage() : nullptr;
}
CSize CScrollViewEx::PageSize() const {
    return CSize(kv::GetCoursePageWidth(), kv::GetCoursePageHeight());
}

// Copies the course, the current screen and the display options from the Edit view into the
// renderer, which keeps its own copies. Without an Edit view the course and screen become null and
// the options stay as they were.
void CScrollViewEx::SyncRenderer() {
    m_painter->SetDocument(Course());
    m_painter->SetCurrentScreen(CurrentScreen());
    if (m_pEditView) {
        m_painter->Options().showBackground = m_pEditView->Display().background;
        m_painter->Options().grid = m_pEditView->Display().grid;
    }
}

// The way to the renderer for anything that draws: it synchronises first, so a screen change in
// the Edit view cannot leave it drawing the old screen.
kv::editor::CanvasRenderer& CScrollViewEx::Renderer() {
    SyncRenderer();
    return *m_painter;
}

void CScrollViewEx::OnInitialUpdate() {
    CCanvasView::OnInitialUpdate();
    m_pMainFrame = AfxGetMainWnd();
    // Empties the list without deleting the objects. The selection and trackers are dropped along
    // with it, as they refer to objects that were shown.
    m_painter->Shown().clear();
    m_pSelected = nullptr;
    m_pTracker.reset();
    m_pLineTracker.reset();
    m_multiTracker.RemoveAll();
    SetScrollSizes(MM_TEXT, PageSize());
}

void CScrollViewEx::OnUpdate(CView*, LPARAM, CObject*) {
    // The background is rebuilt before the repaint is requested, so the next OnDraw finds the new
    // one. The update hints are ignored.
    BuildBackgroundBitmap();
    Invalidate(TRUE);
}

BOOL CScrollViewEx::OnEraseBkgnd(CDC*) {
    // Reports the background as erased without painting it, which avoids a flash before OnDraw
    // covers the area.
    return TRUE;
}

void CScrollViewEx::OnDraw(CDC* pDC) {
    SyncRenderer();
    CRect client;
    GetClientRect(&client);
    // The DC is scrolled: the visible area in page coordinates.
    client.OffsetRect(GetScrollPosition());
    m_painter->OnDraw(pDC, client);
}

// The shown objects.

void CScrollViewEx::SetShownComponents(const std::vector<CComponentBase*>& objects) {
    m_painter->SetShownComponents(objects);
}

// Forgets the shown objects and everything that refers to them: the selection, both trackers and
// the group. The objects themselves are not deleted.
void CScrollViewEx::ResetShownComponents() {
    m_painter->Shown().clear();
    m_pSelected = nullptr;
    m_pTracker.reset();
    m_pLineTracker.reset();
    m_multiTracker.RemoveAll();
}

void CScrollViewEx::AddShownComponent(CComponentBase* object) {
    if (object != nullptr) {
        // Appends without looking for duplicates, so a caller must not add an object twice.
        m_painter->Shown().push_back(object);
    }
}

const std::vector<CComponentBase*>& CScrollViewEx::GetShownComponents() {
    // A reference to the renderer's live list: adding or removing objects while iterating over it
    // can invalidate the iterators.
    return m_painter->Shown();
}

// Takes the object off the list and hides it, and with bDelete also destroys it. FALSE when it is
// null or not shown, and then nothing is deleted.
BOOL CScrollViewEx::RemoveComponentWindow(CComponentBase* object, BOOL bDelete) {
    auto& shown = m_painter->Shown();
    auto it = std::find(shown.begin(), shown.end(), object);
    if (object == nullptr || it == shown.end()) {
        return FALSE;
    }
    shown.erase(it);
    object->Hide();
    if (bDelete) {
        // Has to come before the delete, or the selection and the group would keep pointers to a
        // destroyed object.
        ForgetObject(object);
        delete object;
    }
    return TRUE;
}

// Clears the references to the object from the single selection and the group. The group's entries
// are deleted here, the object is not.
void CScrollViewEx::ForgetObject(CComponentBase* object) {
    if (m_pSelected == object) {
        m_pSelected = nullptr;
        m_pTracker.reset();
        m_pLineTracker.reset();
    }
    // Runs from the end because RemoveAt moves later entries down: with matches at 1 and 2,
    // removing 2 first leaves 1 in place.
    for (INT_PTR i = m_multiTracker.m_arrObjects.GetSize() - 1; i >= 0; --i) {
        CMRTObject* entry = m_multiTracker.m_arrObjects.GetAt(i);
        if (entry->m_pObject == object) {
            // The current entry is cleared before it is deleted, so m_pCurrent never dangles.
            if (m_multiTracker.m_pCurrent == entry) {
                m_multiTracker.m_pCurrent = nullptr;
            }
            m_multiTracker.m_arrObjects.RemoveAt(i);
            delete entry;
        }
    }
}

// The screen renderers.

BOOL CScrollViewEx::BuildBackgroundBitmap() {
    // This and the drawing calls below go through Renderer() to work with the current course,
    // screen and options.
    return Renderer().BuildBackgroundBitmap();
}
BOOL CScrollViewEx::RefreshBackgroundBitmap() {
    return Renderer().RefreshBackgroundBitmap();
}
void CScrollViewEx::FreeBackgroundBitmap() {
    // Releasing the bitmap needs no current state, so it skips the synchronising.
    m_painter->FreeBackgroundBitmap();
}
void CScrollViewEx::RenderPage(CMetaMPage* screen, CDC* dc) {
    Renderer().RenderPage(screen, dc);
}
void CScrollViewEx::RenderBackgroundPage(CMetaMPage* screen, CDC* dc, int withoutButtons, int withoutBars) {
    Renderer().RenderBackgroundPage(screen, dc, withoutButtons, withoutBars);
}
void CScrollViewEx::DrawComponents(CDC* dc) {
    Renderer().DrawComponents(dc);
}
void CScrollViewEx::DrawPageComponents(CMetaMPage* screen, CDC* dc, int withoutButtons, int withoutBars) {
    Renderer().DrawPageComponents(screen, dc, withoutButtons, withoutBars);
}
void CScrollViewEx::DrawPageForPrint(CMetaMPage* screen, CDC* dc) {
    Renderer().DrawPageForPrint(screen, dc);
}
void CScrollViewEx::RenderScreen(CMetaMPage* screen, CDC* dc, int left, int top, int right, int bottom) {
    Renderer().RenderScreen(screen, dc, left, top, right, bottom);
}
BOOL CScrollViewEx::RenderScreenBitmap(CMetaMPage* screen, CBitmap& out, int left, int top, int right,
                                       int bottom) {
    return Renderer().RenderScreenBitmap(screen, out, left, top, right, bottom);
}
BOOL CScrollViewEx::RenderBackgroundToBitmap(CBitmap& out, int withoutBars, int withoutButtons) {
    // Bars come before buttons here, the reverse of RenderBackgroundPage. Both are ints, so the
    // compiler will not notice a swap.
    return Renderer().RenderBackgroundToBitmap(out, withoutBars, withoutButtons);
}
BOOL CScrollViewEx::RenderThumbnail(CMetaMPage* screen, CBitmap& out) {
    return Renderer().RenderThumbnail(screen, out);
}
BOOL CScrollViewEx::RenderThumbnail2(CMetaMPage* screen, CBitmap& out) {
    return Renderer().RenderThumbnail2(screen, out);
}

// Scrolling: 6-pixel lines, pages of the client size; the group's rectangles follow.

int CScrollViewEx::ScrollBarStep(int nBar, UINT nSBCode, UINT nPos) {
    CRect client;
    GetClientRect(&client);
    // A page step is the client width for the horizontal bar and the height for the vertical one.
    return kv::editor::ScrollBarTarget(nSBCode, GetScrollPos(nBar), GetScrollLimit(nBar),
                                       nBar == SB_HORZ ? client.Width() : client.Height(),
                                       static_cast<int>(nPos));
}

void CScrollViewEx::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    const int now = GetScrollPos(SB_HORZ);
    const int next = ScrollBarStep(SB_HORZ, nSBCode, nPos);
    // At either end the position does not change, and neither the window nor the group is moved.
    if (next != now) {
        SetScrollPos(SB_HORZ, next, TRUE);
        // The content moves against the bar: from 12 to 18 the offset is -6, so the picture shifts
        // left by 6 pixels.
        ScrollWindow(now - next, 0);
        OffsetMultiSelection(now - next, 0);
    }
    // Calls CWnd's handler directly and not CCanvasView's, since the scrolling has already been
    // done above.
    CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
}

// The vertical twin of OnHScroll; a change to one is normally needed in the other.
void CScrollViewEx::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    const int now = GetScrollPos(SB_VERT);
    const int next = ScrollBarStep(SB_VERT, nSBCode, nPos);
    if (next != now) {
        SetScrollPos(SB_VERT, next, TRUE);
        ScrollWindow(0, now - next);
        OffsetMultiSelection(0, now - next);
    }
    CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
}

// Moves the group's rectangles by the same offset as the window's content, or the frames would
// part from their objects after a scroll.
void CScrollViewEx::OffsetMultiSelection(int dx, int dy) {
    for (int i = 0; i < m_multiTracker.GetCount(); ++i) {
        m_multiTracker.GetAt(i)->m_rect.OffsetRect(dx, dy);
    }
}

// Printing goes through the Edit view.

BOOL CScrollViewEx::OnPreparePrinting(CPrintInfo* pInfo) {
    // FALSE makes the framework cancel the print job, so without an Edit view no printing starts.
    return m_pEditView ? m_pEditView->Print().OnPreparePrinting(pInfo) : FALSE;
}

void CScrollViewEx::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    if (m_pEditView) {
        m_pEditView->Print().OnBeginPrinting(pDC, pInfo);
    }
}

// The framework calls this once per printed page, after OnBeginPrinting.
void CScrollViewEx::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (m_pEditView) {
        m_pEditView->Print().OnPrint(pDC, pInfo);
    }
}

BOOL CScrollViewEx::SaveClipboardImage(const CString& file, int& width, int& height) {
    // Without an Edit view the result is FALSE and width and height are left untouched.
    return m_pEditView ? m_pEditView->Drops().SaveClipboardImage(file, width, height) : FALSE;
}
