// The canvas's selection: trackers by the tracker rule, the select-object message, presses that
// move and resize objects, drag lines, build a group by rubber band or Ctrl+click, the drawing
// tools, the keys and deletion.
#include "editor/view/ScrollViewEx.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/DefaultObjects.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/HitRules.h"
#include "editor/SelectionGeometry.h"
#include "editor/TrackerRule.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/EditorFrame.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/ComponentMagnifier.h"
#include "objects/simple/ComponentLine.h"
#include "objects/simple/ComponentLink.h"
#include "platform/gfx/CDC.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/Paint.h"

#include <algorithm>

using namespace kv::editor;

namespace {
// Turns mouse, key and select-message input into one of two kinds of selection: a single object in
// m_pSelected, with a rectangle or line tracker, or a group in m_multiTracker. A press picks or
// drags, and the result is converted from client to page coordinates, kept in the page, applied
// through ScrollAround and reported through MarkChanged. Painting rebuilds the single trackers
// from the object's present place, so m_bTracking must be set while one is dragged. Deletions by
// key and by call meet in DeleteOne, which takes an object off the screen, out of the selection
// and out of memory.
bool KeyHeld(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}
CSize Offset(const CPoint& p) {
    return CSize(p.x, p.y);
}

// Set while a tracker's drag runs: the paints of the drag loop leave that tracker alone.
class TrackingScope {
public:
    explicit TrackingScope(BOOL& flag) : m_flag(flag) { m_flag = TRUE; }
    // Writes FALSE, not the earlier value, so these scopes must not be nested. As a destructor it
    // also runs when the block is left early.
    ~TrackingScope() { m_flag = FALSE; }
    TrackingScope(const TrackingScope&) = delete;
    TrackingScope& operator=(const TrackingScope&) = delete;

private:
    BOOL& m_flag;
};

// Draws in client coordinates on a DC whose origin follows the scroll position.
class ClientOrigin {
public:
    // SetViewportOrg returns the origin it replaces, so one call both moves to (0, 0) and keeps
    // what the destructor puts back, also on an early return from DrawOverlays.
    explicit ClientOrigin(CDC* dc) : m_dc(dc), m_old(dc->SetViewportOrg(0, 0)) {}
    ~ClientOrigin() { m_dc->SetViewportOrg(m_old); }
    ClientOrigin(const ClientOrigin&) = delete;
    ClientOrigin& operator=(const ClientOrigin&) = delete;

private:
    CDC* m_dc;
    CPoint m_old;
};

// A link to a screen of the course is kept: the main menu's links are made from the course tree.
bool IsLinkToCourseScreen(CComponentBase& object) {
    auto* link = dynamic_cast<CComponentLink*>(&object);
    // Both conditions count: a link that has a target name but no resolved screen can be deleted
    // like another object.
    return link != nullptr && !link->GetTargetName().IsEmpty() && link->GetTargetScreen() != nullptr;
}

// Consulted by DeleteSelection for single and group deletion alike; DeleteComponent does not ask
// it.
bool KeptByDelete(CComponentBase& object) {
    const int type = object.GetType();
    return type == kv::kBackgroundImage || type == kv::kComposeImage || IsLinkToCourseScreen(object);
}

// Walks the screen in list order and returns the first object that has the type code, really is a
// T and satisfies the predicate; null when there is none. The cast guards against a type code that
// disagrees with the class.
template <class T> T* FirstOnScreen(CMetaMPage& screen, int type, const std::function<bool(T&)>& take) {
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = screen.Components.GetNext(pos);
        if (c->GetType() == type) {
            if (auto* typed = dynamic_cast<T*>(c); typed && take(*typed)) {
                return typed;
            }
        }
    }
    return nullptr;
}
} // namespace

// An object with a live window is measured by that window, so the result follows where it really
// stands on the canvas. Otherwise the page rectangle is shifted by the scroll: left 500 with a
// horizontal scroll of 120 gives 380.
CRect CScrollViewEx::ClientRectOf(CComponentBase& object) const {
    CWnd* window = object.GetWnd();
    if (window != nullptr && window->m_hWnd != nullptr) {
        CRect r;
        window->GetWindowRect(&r);
        ScreenToClient(&r);
        return r;
    }
    CRect r = object.GetRect();
    const CPoint scroll = GetScrollPosition();
    r.OffsetRect(-scroll.x, -scroll.y);
    return r;
}

// Runs the change with the canvas scrolled to (0, 0), where page and client coordinates are the
// same, so page coordinates given to SetPosition or SetPoints also fit child windows. The change
// runs at once, so callers may capture locals by reference, but a scroll position they need must
// be read beforehand: inside, it is zero.
void CScrollViewEx::ScrollAround(const std::function<void()>& change) {
    const CPoint scroll = GetScrollPosition();
    Invalidate(FALSE);
    ScrollToPosition(CPoint(0, 0));
    change();
    ScrollToPosition(scroll);
    Invalidate(TRUE);
}

// A null screen only skips the thumbnail; the course is still marked as modified.
void CScrollViewEx::MarkChanged(CMetaMPage* screen) {
    if (screen != nullptr) {
        screen->SetThumbDirty(TRUE);
    }
    // Every change to page objects is a change to the course: closing then asks to save it.
    if (CKestrovaDoc* course = Course()) {
        course->SetModifiedFlag(TRUE);
    }
}

// Expects page coordinates; callers holding a tracker's client rectangle add the scroll first.
void CScrollViewEx::ShowInStatusBar(const CRect& pageRect) {
    if (EditorFrame* frame = GetEditorFrame()) {
        frame->ShowPositionInStatusBar(pageRect.left, pageRect.top);
        frame->ShowSizeInStatusBar(pageRect.Width(), pageRect.Height());
    }
}

void CScrollViewEx::ResetStatusBar() {
    if (EditorFrame* frame = GetEditorFrame()) {
        frame->ShowPositionInStatusBar(0, 0);
        frame->ShowSizeInStatusBar(0, 0);
    }
}

// The old tracker goes first, so after FALSE there is none, and callers must test m_pTracker or
// the result before using it. With withExclusion the choice comes from ChooseTracker, otherwise
// from the plain move and resize rule.
BOOL CScrollViewEx::BuildTracker(CComponentBase& object, const CRect& rect, bool withExclusion) {
    m_pTracker.reset();
    const TrackerChoice choice = withExclusion ? ChooseTracker(object) : MoveResizeRule(object);
    if (!choice.hasTracker) {
        return FALSE;
    }
    m_pTracker = std::make_unique<CAspectKeeperRectTracker>(&rect, choice.style);
    m_pTracker->m_keepAspect = choice.resizable ? TRUE : FALSE;
    if (choice.keepAspect) {
        m_pTracker->SetAspectRatio(choice.ratio, TRUE);
    }
    return TRUE;
}

// Paints nothing itself: it invalidates, and the trackers appear when DrawOverlays runs in the
// next paint.
void CScrollViewEx::DrawTrackersNow() {
    if (m_hWnd) {
        Invalidate(FALSE);
    }
}

// FALSE also for a null object. The rectangle is stored in client coordinates, and the code that
// moves the group adds the scroll back to reach the page.
BOOL CScrollViewEx::AddToMultiSelection(CComponentBase* object, const CRect& clientRect) {
    if (object == nullptr) {
        return FALSE;
    }
    for (int i = 0; i < m_multiTracker.GetCount(); ++i) {
        if (m_multiTracker.GetAt(i)->m_pObject == object) {
            return FALSE; // a group holds each object once
        }
    }
    m_multiTracker.Add(new CMRTObject(clientRect, object));
    return TRUE;
}

void CScrollViewEx::SelectGroup(const std::vector<CComponentBase*>& objects) {
    RemoveTracker(TRUE);
    // DrawOverlays shows the group only while no single object is selected, so leaving this set
    // would hide the new group's trackers.
    m_pSelected = nullptr;
    for (CComponentBase* object : objects) {
        if (object != nullptr) {
            AddToMultiSelection(object, ClientRectOf(*object));
        }
    }
    DrawTrackersNow();
}

// Painting of the selection, over the objects and their windows.

void CScrollViewEx::DrawOverWindows(CDC* pDC) {
    if (pDC == nullptr) {
        return;
    }
    // Scrolled as OnDraw's DC is.
    const int saved = pDC->SaveDC();
    // OnPrepareDC shifts the DC's origin by the scroll; the save and restore around it hand the
    // caller's DC back as it came.
    OnPrepareDC(pDC);
    DrawOverlays(pDC);
    pDC->RestoreDC(saved);
}

// Works in two stages: tool feedback is drawn on the scrolled DC in page coordinates, then the
// origin is reset and the trackers are drawn in client coordinates. Moving a drawing call across
// that reset would displace it by the scroll.
void CScrollViewEx::DrawOverlays(CDC* dc) {
    const CPoint scroll = GetScrollPosition();
    // Trackers follow the selection at every paint, except the one being dragged.
    if (!m_bTracking && m_pSelected != nullptr && m_pSelected->GetType() != kv::kLine) {
        BuildTracker(*m_pSelected, ClientRectOf(*m_pSelected), true);
    }
    if (m_bToolArmed && m_bDragging) {
        if (m_nToolKind == kRectangleTool || m_nToolKind == kEllipseTool) {
            m_rcFeedback = CRect(m_ptStart, m_ptEnd);
            m_rcFeedback.NormalizeRect();
            CRect shown = m_rcFeedback;
            // The drag points are client coordinates and the DC is scrolled, so the scroll is
            // added here. Client y 100 with a scroll of 250 is drawn at 350, which lands at 100 in
            // the window.
            shown.OffsetRect(scroll);
            if (m_nToolKind == kRectangleTool) {
                dc->Rectangle(&shown);
            } else {
                dc->Ellipse(&shown);
            }
        } else {
            dc->MoveTo(m_ptStart + Offset(scroll));
            dc->LineTo(m_ptEnd + Offset(scroll));
        }
    }
    ClientOrigin client(dc);
    if (m_pTracker) {
        m_pTracker->Draw(dc);
    }
    if (m_pLineTracker) {
        auto* line = dynamic_cast<CComponentLine*>(m_pSelected);
        // ClearSelection empties m_pSelected without touching the trackers, so a line tracker can
        // outlive its selection. It is then not drawn, and the group is.
        if (m_pSelected == nullptr) {
            m_multiTracker.Draw(dc);
            return;
        }
        if (line != nullptr) {
            // Rebuilding here during a drag would destroy the very tracker whose Track call is
            // still running.
            if (!m_bTracking) {
                POINT a{}, b{};
                line->GetPoints(a, b);
                m_pLineTracker = std::make_unique<CLineTracker>(a.x - scroll.x, a.y - scroll.y,
                                                                b.x - scroll.x, b.y - scroll.y);
            }
            m_pLineTracker->Draw(dc);
        }
    }
    if (m_pSelected == nullptr) {
        m_multiTracker.Draw(dc);
    }
}

// Message 0x13A2.

LRESULT CScrollViewEx::OnSelectComponentMessage(WPARAM wParam, LPARAM lParam) {
    return OnSelectComponent(wParam, lParam);
}

// Selects from code, not from a press: any earlier selection and group are dropped, the new object
// gets its tracker, and the screen is told which object is selected. The window checks let it run
// before the canvas has a window, when the scroll counts as (0, 0). A null object just clears the
// selection.
LRESULT CScrollViewEx::OnSelectComponent(WPARAM, LPARAM lParam) {
    auto* object = reinterpret_cast<CComponentBase*>(lParam);
    const CPoint scroll = m_hWnd ? GetScrollPosition() : CPoint(0, 0);
    if (m_hWnd) {
        Invalidate(FALSE);
        ScrollToPosition(CPoint(0, 0));
    }
    RemoveTracker(TRUE);
    m_pSelected = object;
    // Objects of these two types become the selection but get no tracker here.
    if (object != nullptr && object->GetType() != kv::kCompleteParagraph &&
        object->GetType() != kv::kDropdown) {
        if (auto* line = dynamic_cast<CComponentLine*>(object)) {
            POINT a{}, b{};
            line->GetPoints(a, b);
            // Uses the saved scroll although the canvas stands at (0, 0) now, because only the
            // rectangle tracker is rebuilt after scrolling back.
            m_pLineTracker = std::make_unique<CLineTracker>(a.x - scroll.x, a.y - scroll.y, b.x - scroll.x,
                                                            b.y - scroll.y);
        } else {
            // The page rectangle serves as a client rectangle here because the canvas is scrolled
            // to (0, 0).
            BuildTracker(*object, object->GetRect(), false);
        }
        DrawTrackersNow();
    }
    if (CMetaMPage* screen = CurrentScreen()) {
        screen->EnableTextboxes(object);
    }
    if (m_hWnd) {
        ScrollToPosition(scroll);
        // The tracker follows the object to where the canvas is scrolled back to.
        if (m_pTracker && object != nullptr) {
            BuildTracker(*object, ClientRectOf(*object), false);
        }
        Invalidate(TRUE);
    }
    return 0;
}

// m_pSelected is left alone, and the next paint builds a rectangle tracker again for a selected
// object that may have one. A caller that wants no tracker must clear the selection too, as
// SelectGroup does.
void CScrollViewEx::RemoveTracker(BOOL clearMulti) {
    m_pTracker.reset();
    m_pLineTracker.reset();
    if (clearMulti) {
        m_multiTracker.RemoveAll();
    }
    if (m_hWnd) {
        Invalidate(TRUE);
    }
}

// Mouse.

void CScrollViewEx::OnLButtonDown(UINT nFlags, CPoint point) {
    const CPoint scroll = GetScrollPosition();
    const CPoint page = point + Offset(scroll);
    const CSize size = PageSize();
    CMetaMPage* screen = CurrentScreen();
    if (GetShownComponents().empty() && screen != nullptr) {
        screen->ShowComponents();
    }
    // The canvas takes the keys once clicked, also beside the page (which ends text editing):
    // arrows nudge, Delete deletes.
    if (m_hWnd != nullptr && GetFocus() != this) {
        SetFocus();
    }
    // On a page 1000 wide, a press at client x 700 with a scroll of 400 is at 1100 and ends here,
    // leaving the selection as it was. A press exactly on the far edge still counts.
    if (page.x > size.cx || page.y > size.cy) {
        return;
    }
    const bool ctrl = (nFlags & MK_CONTROL) != 0 || KeyHeld(VK_CONTROL);
    const bool shift = (nFlags & MK_SHIFT) != 0 || KeyHeld(VK_SHIFT);
    // The cases sit in a lambda so that their returns leave only the lambda: the text boxes, the
    // repaint and the base class call below follow whichever case ran.
    [&] {
        if (m_bToolArmed) {
            // Only the start is recorded, in client coordinates; the object is made when the
            // button is released.
            m_ptStart = point;
            m_ptEnd = point;
            m_bDragging = TRUE;
            return;
        }
        if (ctrl && m_pSelected != nullptr) {
            m_pTracker.reset();
            m_pLineTracker.reset();
            m_multiTracker.RemoveAll();
            // An object that can be neither moved nor resized cannot join a group. It stays the
            // single selection and the press does nothing more.
            const TrackerChoice rule = MoveResizeRule(*m_pSelected);
            if (!rule.movable && !rule.resizable) {
                return;
            }
            // The single selection becomes the group's first member before the pressed object is
            // looked for, so Ctrl+click on a second object gives a group of two. m_pSelected must
            // be cleared afterwards, or the group would not be drawn.
            AddToMultiSelection(m_pSelected, ClientRectOf(*m_pSelected));
            m_pSelected = nullptr;
            TrackMultiSelection(nFlags, point);
            return;
        }
        if (m_multiTracker.GetCount() > 0 || ctrl) {
            TrackMultiSelection(nFlags, point);
            return;
        }
        if (m_pTracker && m_pSelected != nullptr && InTrackerReach(m_pTracker->m_rect, point)) {
            CComponentBase* object = m_pSelected;
            m_multiTracker.RemoveAll();
            m_pTracker->SetAspectRatio(DragAspectRatio(*object, shift), FALSE);
            m_pTracker->m_startRect = m_pTracker->m_rect;
            BOOL changed = FALSE;
            {
                TrackingScope tracking(m_bTracking);
                // Track runs its own message loop until the button is released, and paints arrive
                // meanwhile; the scope keeps DrawOverlays from replacing the tracker under it.
                changed = m_pTracker->Track(this, point, TRUE);
            }
            if (!changed) {
                return;
            }
            CRect moved = m_pTracker->m_rect;
            // Dragging a handle past the opposite side leaves left greater than right, so the
            // rectangle is put in order before it is shifted to page coordinates and kept in the
            // page.
            moved.NormalizeRect();
            moved.OffsetRect(scroll);
            moved = KeepInPage(moved, size);
            ScrollAround([&] { object->SetPosition(moved, TRUE); });
            MarkChanged(screen);
            ShowInStatusBar(moved);
            return;
        }
        if (m_pLineTracker && m_pLineTracker->HitTest(point.x, point.y) != -1) {
            auto* line = dynamic_cast<CComponentLine*>(m_pSelected);
            m_multiTracker.RemoveAll();
            // Gives the tracker the page in client coordinates: a 1000 by 800 page scrolled by
            // (200, 100) becomes (-200, -100, 800, 700).
            m_pLineTracker->SetRect(-scroll.x, -scroll.y, size.cx - scroll.x, size.cy - scroll.y);
            int tracked = 0;
            if (line != nullptr) {
                TrackingScope tracking(m_bTracking);
                tracked = m_pLineTracker->Track(this, point.x, point.y);
            }
            // tracked can be non-zero only when the selection really is a line, so line needs no
            // null test below this point.
            if (!tracked) {
                return;
            }
            CPoint a(m_pLineTracker->m_x1, m_pLineTracker->m_y1);
            CPoint b(m_pLineTracker->m_x2, m_pLineTracker->m_y2);
            if (shift && m_nToolKind == kLineTool) {
                SnapLineEnd(a, b);
            }
            a += Offset(scroll);
            b += Offset(scroll);
            ScrollAround([&] { line->SetPoints(a, b, TRUE); });
            m_pLineTracker = std::make_unique<CLineTracker>(a.x - scroll.x, a.y - scroll.y, b.x - scroll.x,
                                                            b.y - scroll.y);
            DrawTrackersNow();
            MarkChanged(screen);
            return;
        }
        // An object is hit in its window or, without one, in the rectangle the canvas draws it in;
        // a line by its own test.
        CComponentBase* hit = HitTestShown(GetShownComponents(), screen, point, scroll,
                                           [this](CComponentBase& object) -> std::optional<CRect> {
                                               if (object.GetType() == kv::kLine) {
                                                   return std::nullopt;
                                               }
                                               return ClientRectOf(object);
                                           });
        if (hit != nullptr && hit->GetType() != kv::kLine) {
            m_pSelected = hit;
            Invalidate(TRUE);
            UpdateWindow();
            m_pLineTracker.reset();
            // An object whose rule allows no tracker is still selected, but the status bar then
            // keeps its earlier values.
            if (BuildTracker(*hit, ClientRectOf(*hit), true)) {
                CRect shown = m_pTracker->m_rect;
                shown.OffsetRect(scroll);
                ShowInStatusBar(shown);
            }
            m_multiTracker.RemoveAll();
            DrawTrackersNow();
            return;
        }
        if (auto* line = dynamic_cast<CComponentLine*>(hit)) {
            m_pSelected = hit;
            Invalidate(TRUE);
            UpdateWindow();
            m_pTracker.reset();
            POINT a{}, b{};
            line->GetPoints(a, b);
            m_pLineTracker = std::make_unique<CLineTracker>(a.x - scroll.x, a.y - scroll.y, b.x - scroll.x,
                                                            b.y - scroll.y);
            m_multiTracker.RemoveAll();
            DrawTrackersNow();
            return;
        }
        // The press hit nothing, so the selection ends before the rubber band starts. UpdateWindow
        // paints that at once, since the band's tracking loop takes over next.
        m_pTracker.reset();
        m_pLineTracker.reset();
        m_pSelected = nullptr;
        Invalidate(TRUE);
        UpdateWindow();
        TrackMultiSelection(nFlags, point);
    }();
    if (CMetaMPage* current = CurrentScreen()) {
        // Runs after the lambda because m_pSelected is final only then; null tells the screen that
        // no single object is selected.
        current->EnableTextboxes(m_pSelected);
    }
    Invalidate(TRUE);
    CCanvasView::OnLButtonDown(nFlags, point);
}

// Rectangles are matched to group entries by index, and the shorter of the two lists ends the
// loop. The limited rectangle goes back into the entry, so tracker and object agree even where the
// page edge held the object back. Marking the change is left to the callers.
void CScrollViewEx::MoveMultiSelectionTo(const std::vector<CRect>& clientRects) {
    const CPoint scroll = GetScrollPosition();
    const CSize size = PageSize();
    Invalidate(FALSE);
    for (int i = 0; i < m_multiTracker.GetCount() && i < static_cast<int>(clientRects.size()); ++i) {
        CMRTObject* entry = m_multiTracker.GetAt(i);
        CRect moved = clientRects[static_cast<size_t>(i)];
        moved.OffsetRect(scroll);
        moved = KeepInPage(moved, size);
        ScrollAround([&] {
            if (entry->m_pObject) {
                entry->m_pObject->SetPosition(moved, TRUE);
            }
        });
        moved.OffsetRect(-scroll.x, -scroll.y);
        entry->m_rect = moved;
    }
}

// A press on the group drags it. Elsewhere a drag collects objects by rubber band, and a plain
// click takes one object. FALSE means there was nothing to work on or the group was not moved.
BOOL CScrollViewEx::TrackMultiSelection(UINT nFlags, CPoint point) {
    CMetaMPage* screen = CurrentScreen();
    if (GetShownComponents().empty() && screen != nullptr) {
        screen->ShowComponents();
    }
    if (GetShownComponents().empty() || screen == nullptr) {
        m_multiTracker.RemoveAll();
        return FALSE;
    }
    if (m_multiTracker.GetCount() > 0 && m_multiTracker.HitTest(point) != CRectTracker::hitNothing) {
        if (!m_multiTracker.Track(this, point, TRUE)) {
            return FALSE;
        }
        // The tracker has already changed its own rectangles; they are copied because
        // MoveMultiSelectionTo writes to the entries while it reads this list.
        std::vector<CRect> rects;
        for (int i = 0; i < m_multiTracker.GetCount(); ++i) {
            rects.push_back(m_multiTracker.GetAt(i)->m_rect);
        }
        MoveMultiSelectionTo(rects);
        // The group's move changes the screen as any move does.
        MarkChanged(screen);
        return TRUE;
    }
    const bool ctrl = (nFlags & MK_CONTROL) != 0 || KeyHeld(VK_CONTROL);
    // Without Ctrl a press outside the group starts a new one; with Ctrl the finds are added to
    // it.
    if (!ctrl) {
        m_multiTracker.RemoveAll();
    }
    const CPoint scroll = GetScrollPosition();
    CRectTracker band;
    if (band.TrackRubberBand(this, point, TRUE)) {
        CRect area = band.m_rect;
        area.NormalizeRect();
        for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
            CComponentBase* object = screen->Components.GetNext(pos);
            CRect r = object->GetRect();
            r.OffsetRect(-scroll.x, -scroll.y);
            CRect both;
            both.IntersectRect(r, area);
            // The intersection equals the object only when the band encloses it whole: an object
            // from 10 to 60 with a band from 0 to 50 leaves 10 to 50 and is not taken. Rectangles
            // without width or height are left out.
            if (both == r && !r.IsRectEmpty()) {
                AddToMultiSelection(object, r);
            }
        }
        // The button is up once the band is drawn: no group drag follows it.
    } else {
        const CPoint page = point + Offset(scroll);
        for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
            CComponentBase* object = screen->Components.GetNext(pos);
            const int type = object->GetType();
            if (SkippedByGroupClick(type)) {
                continue;
            }
            const TrackerChoice rule = MoveResizeRule(*object);
            // A background image joins a group only if it can be both moved and resized; for other
            // types one of the two is enough.
            const bool takes = type == kv::kBackgroundImage ? (rule.movable && rule.resizable)
                                                            : (rule.movable || rule.resizable);
            // The first object in list order that accepts the point wins and ends the search. The
            // test is in page coordinates, and the right and bottom edges do not count as inside.
            if (takes && object->GetRect().PtInRect(page)) {
                CRect r = object->GetRect();
                r.OffsetRect(-scroll.x, -scroll.y);
                AddToMultiSelection(object, r);
                break;
            }
        }
    }
    Invalidate(TRUE);
    return TRUE;
}

void CScrollViewEx::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bToolArmed && m_bDragging) {
        const bool shift = (nFlags & MK_SHIFT) != 0 || KeyHeld(VK_SHIFT);
        if (shift) {
            // With Shift the end point is adjusted before it is stored, so the feedback and the
            // finished object both get the constrained shape.
            if (m_nToolKind == kLineTool) {
                SnapLineEnd(m_ptStart, point);
            } else {
                SquareEnd(m_ptStart, point);
            }
        }
        m_ptEnd = point;
        Invalidate(TRUE);
    }
    m_ptLastMouse = point;
    CCanvasView::OnMouseMove(nFlags, point);
}

void CScrollViewEx::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_bToolArmed && m_bDragging) {
        Invalidate(FALSE);
        const CPoint scroll = GetScrollPosition();
        const CSize size = PageSize();
        CKestrovaDoc* course = Course();
        CMetaMPage* screen = CurrentScreen();
        // A drag may run in any direction: from (300, 200) to (100, 50) becomes (100, 50, 300,
        // 200). It is limited to the page only after the scroll is added.
        CRect drawn(m_ptStart, m_ptEnd);
        drawn.NormalizeRect();
        drawn.OffsetRect(scroll);
        drawn = ClampDrawnRect(drawn, size);
        const int tool = m_nToolKind;
        if (course != nullptr && screen != nullptr) {
            if (tool == kRectangleTool) {
                kv::AddRectangle(*course, drawn);
            } else if (tool == kEllipseTool) {
                kv::AddEllipse(*course, drawn);
            } else {
                // A line keeps its direction, which a normalized rectangle would lose, so its two
                // ends are limited one by one. The rectangle is then rebuilt from them for the
                // status bar.
                const CPoint a = ClampDrawnPoint(m_ptStart + Offset(scroll), size);
                const CPoint b = ClampDrawnPoint(m_ptEnd + Offset(scroll), size);
                kv::AddLine(*course, a, b);
                drawn = CRect(a, b);
                drawn.NormalizeRect();
            }
            MarkChanged(screen);
            ShowInStatusBar(drawn);
        }
        if (EditorFrame* frame = GetEditorFrame()) {
            frame->ClearToolToggle(tool);
        }
        ScrollToPosition(scroll);
        Invalidate(TRUE);
        // Each arming is good for one drawing. The tool is disarmed even when no course or screen
        // was there to receive the object.
        m_bToolArmed = FALSE;
        m_bDragging = FALSE;
    }
    CCanvasView::OnLButtonUp(nFlags, point);
}

// The single tracker is asked first, then the group; the base class sets the cursor when neither
// wants it.
BOOL CScrollViewEx::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (m_pTracker && m_pTracker->SetCursor(this, nHitTest)) {
        return TRUE;
    }
    if (m_multiTracker.GetCount() > 0 && m_multiTracker.SetCursor(this, nHitTest)) {
        return TRUE;
    }
    return CCanvasView::OnSetCursor(pWnd, nHitTest, message);
}

// Clears any drag in progress, so feedback starts only with the next press. The tool then stays
// armed until the button is released after that press.
void CScrollViewEx::ArmTool(int kind) {
    m_bToolArmed = TRUE;
    m_bDragging = FALSE;
    m_nToolKind = kind;
}

// Keys.

BOOL CScrollViewEx::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) {
        const UINT key = static_cast<UINT>(pMsg->wParam);
        const bool ctrl = KeyHeld(VK_CONTROL);
        const bool alt = KeyHeld(VK_MENU);
        // Windows reports AltGr as Ctrl+Alt, so these combinations pass on untouched and are not
        // taken for shortcuts.
        if (ctrl && alt) {
            return FALSE;
        }
        // Tab changes panes only when the canvas itself has the key; in an object's own window it
        // goes on to the base class. Shift is passed along to FocusNextPane.
        if (key == VK_TAB && !ctrl && !alt && pMsg->hwnd == m_hWnd && m_pEditView != nullptr &&
            m_pEditView->FocusNextPane(this, KeyHeld(VK_SHIFT))) {
            return TRUE;
        }
        // Let through without the base class's handling, so that they can reach OnKeyDown, which
        // forwards them to the Edit view.
        if (ctrl && key >= VK_F1 && key <= VK_F12) {
            return FALSE;
        }
        if (ctrl && pMsg->message == WM_KEYDOWN) {
            switch (key) {
            case 'Z':
                return TRUE;
            case 'X':
                if (m_pEditView) {
                    m_pEditView->Clipboard().OnCutObjects();
                }
                return TRUE;
            case 'C':
                if (m_pEditView) {
                    m_pEditView->Clipboard().OnCopyObjects();
                }
                // TRUE keeps the message from being dispatched; otherwise OnKeyDown would see the
                // same Ctrl+C and copy a second time.
                return TRUE;
            case 'V':
                if (m_pEditView) {
                    m_pEditView->Clipboard().OnPasteObjects();
                }
                return TRUE;
            default:
                break;
            }
        }
    }
    return CCanvasView::PreTranslateMessage(pMsg);
}

void CScrollViewEx::OnKeyDown(UINT nChar, UINT nRepCnt, UINT) {
    if (nChar == VK_DELETE) {
        DeleteSelection();
    } else if (nChar == VK_LEFT || nChar == VK_UP || nChar == VK_RIGHT || nChar == VK_DOWN) {
        MoveSelectionByKey(nChar, nRepCnt);
    }
    if (KeyHeld(VK_CONTROL) && m_pEditView) {
        if ((nChar >= VK_F1 && nChar <= VK_F12) || nChar == 'F') {
            m_pEditView->SendMessage(WM_KEYDOWN, nChar, nRepCnt);
        } else if (nChar == 'A') {
            m_pEditView->Clipboard().OnPasteObjects();
        } else if (nChar == 'C') {
            m_pEditView->Clipboard().OnCopyObjects();
        }
    }
}

// Nudges the group if there is one, otherwise the single selection. A selected object without any
// tracker stays where it is, as neither branch at the end applies.
void CScrollViewEx::MoveSelectionByKey(UINT nChar, UINT nRepCnt) {
    const int step = ArrowStep(static_cast<int>(nRepCnt), KeyHeld(VK_SHIFT));
    int dx = 0;
    int dy = 0;
    switch (nChar) {
    case VK_LEFT:
        dx = -step;
        break;
    case VK_UP:
        dy = -step;
        break;
    case VK_RIGHT:
        dx = step;
        break;
    case VK_DOWN:
        dy = step;
        break;
    default:
        return;
    }
    const CPoint scroll = GetScrollPosition();
    const CSize size = PageSize();
    CMetaMPage* screen = CurrentScreen();
    if (m_multiTracker.GetCount() > 0) {
        for (int i = 0; i < m_multiTracker.GetCount(); ++i) {
            CRect r = m_multiTracker.GetAt(i)->m_rect;
            r.OffsetRect(scroll);
            // One member at the edge in the direction of travel stops the whole group, and before
            // anything has moved, so the distances between members are kept.
            if (TouchesEdgeToward(r, dx, dy, size)) {
                return;
            }
        }
        if (!m_multiTracker.MoveByKey(this, nChar, step)) {
            return;
        }
        std::vector<CRect> rects;
        for (int i = 0; i < m_multiTracker.GetCount(); ++i) {
            rects.push_back(m_multiTracker.GetAt(i)->m_rect);
        }
        MoveMultiSelectionTo(rects);
        CComponentBase* first = m_multiTracker.GetAt(0)->m_pObject;
        // The change is credited to the first member's own page, or to the current screen when it
        // has none. MarkChanged accepts the null a failed cast would give.
        MarkChanged(first && first->GetPage() ? dynamic_cast<CMetaMPage*>(first->GetPage()) : screen);
        return;
    }
    if (m_pSelected == nullptr) {
        return;
    }
    CRect moved = m_pSelected->GetRect();
    moved.OffsetRect(dx, dy);
    moved = KeepInPage(moved, size);
    CComponentBase* object = m_pSelected;
    if (m_pTracker) {
        m_pTracker.reset();
        ScrollAround([&] { object->SetPosition(moved, TRUE); });
        MarkChanged(screen);
        CRect shown = moved;
        shown.OffsetRect(-scroll.x, -scroll.y);
        // Built from the rectangle after the page limit, so the tracker stops at the edge together
        // with the object.
        BuildTracker(*object, shown, true);
        ShowInStatusBar(moved);
    } else if (m_pLineTracker) {
        auto* line = dynamic_cast<CComponentLine*>(object);
        if (line == nullptr) {
            return;
        }
        ScrollAround([&] { line->SetPosition(moved, TRUE); });
        MarkChanged(screen);
        POINT a{}, b{};
        // SetPosition moved the line by its rectangle, so the new ends are read back from the
        // line, not computed here.
        line->GetPoints(a, b);
        m_pLineTracker =
            std::make_unique<CLineTracker>(a.x - scroll.x, a.y - scroll.y, b.x - scroll.x, b.y - scroll.y);
    }
}

// Deletion.

// Hides and frees one object of the current screen. With pairing, a magnifier gives its picture
// back its plain state and a picture takes its magnifier along; a magnifier freed that way leaves
// the list of a group being deleted, so that it is not freed twice.
void CScrollViewEx::DeleteOne(CComponentBase* object, bool pairing) {
    CMetaMPage* screen = CurrentScreen();
    if (object == nullptr) {
        return;
    }
    if (pairing && screen != nullptr) {
        if (object->GetType() == kv::kMagnifier) {
            const CString key = static_cast<CComponentMagnifier*>(object)->GetMagnifierKey();
            if (auto* image = FirstOnScreen<CComponentImage>(
                    *screen, kv::kImage, [&](CComponentImage& i) { return i.GetMagnifierKey() == key; })) {
                image->SetMagnifier(FALSE);
                image->SetMagnifierKey(CString());
            }
        } else if (object->GetType() == kv::kImage) {
            const CString key = static_cast<CComponentImage*>(object)->GetMagnifierKey();
            // Without a key there is no partner to look for, and a search for an empty one could
            // match an unrelated magnifier.
            if (!key.IsEmpty()) {
                if (auto* magnifier = FirstOnScreen<CComponentMagnifier>(
                        *screen, kv::kMagnifier,
                        [&](CComponentMagnifier& m) { return m.GetMagnifierKey() == key; })) {
                    m_pendingDeletes.erase(
                        std::remove(m_pendingDeletes.begin(), m_pendingDeletes.end(), magnifier),
                        m_pendingDeletes.end());
                    // Pairing is off for the partner, so it does not search for this picture in
                    // turn.
                    DeleteOne(magnifier, false);
                }
            }
        }
    }
    bool owned = false;
    // The object leaves the screen's list before it is freed, so the list never holds a dead
    // pointer. owned records that it was there and must be freed by this call.
    if (screen != nullptr && screen->Components.Find(object) != nullptr) {
        screen->RemoveComponent(object, FALSE, FALSE);
        owned = true;
        MarkChanged(screen);
    }
    object->Hide();
    // For a shown object RemoveComponentWindow does the freeing; only one it does not know is
    // freed below, after the selection and the group have let go of it. The pointer must not be
    // used after this.
    if (!RemoveComponentWindow(object, TRUE) && owned) {
        ForgetObject(object);
        delete object; // on the screen but not shown: freed all the same
    }
}

// A single selection takes precedence over a group. Objects that KeptByDelete names stay, and in a
// group the others are still deleted.
void CScrollViewEx::DeleteSelection() {
    if (m_pSelected != nullptr) {
        CComponentBase* object = m_pSelected;
        if (KeptByDelete(*object)) {
            return;
        }
        if (m_pTracker) {
            m_pTracker.reset();
            ResetStatusBar();
        }
        if (m_pLineTracker) {
            m_pLineTracker.reset();
            ResetStatusBar();
        }
        DeleteOne(object, true);
        // The object is gone by now; a paint that still found it here would build a tracker around
        // freed memory.
        m_pSelected = nullptr;
        ShowUncoveredPanels();
        Invalidate(TRUE);
        return;
    }
    if (m_multiTracker.GetCount() == 0) {
        return;
    }
    // The group is copied to a member list, without nulls or duplicates, because DeleteOne must be
    // able to strike out a magnifier it frees along with its picture.
    m_pendingDeletes.clear();
    for (int i = 0; i < m_multiTracker.GetCount(); ++i) {
        CComponentBase* object = m_multiTracker.GetAt(i)->m_pObject;
        if (object &&
            std::find(m_pendingDeletes.begin(), m_pendingDeletes.end(), object) == m_pendingDeletes.end()) {
            m_pendingDeletes.push_back(object);
        }
    }
    m_multiTracker.RemoveAll();
    while (!m_pendingDeletes.empty()) {
        CComponentBase* object = m_pendingDeletes.front();
        // Taken off before DeleteOne, which may erase from the same vector, so no index or
        // iterator is held across the call. With a picture and then its magnifier in the list, the
        // picture's turn frees both and the loop ends; in the other order the magnifier clears the
        // picture's key, and the picture is then deleted alone.
        m_pendingDeletes.erase(m_pendingDeletes.begin());
        if (!KeptByDelete(*object)) {
            DeleteOne(object, true);
        }
    }
    ShowUncoveredPanels();
    Invalidate(TRUE);
}

// Deletes exactly the given object: no magnifier or picture goes with it, and the types that the
// Delete key spares are not spared here. The single selection is cleared whichever object it was.
void CScrollViewEx::DeleteComponent(CComponentBase* object) {
    if (object == nullptr) {
        return;
    }
    if (m_pTracker) {
        RemoveTracker(TRUE);
        ResetStatusBar();
    }
    DeleteOne(object, false);
    m_pSelected = nullptr;
    ShowUncoveredPanels();
}

// A panel that waited under one just deleted gets its window, the screen shown again in z-order.
void CScrollViewEx::ShowUncoveredPanels() {
    CMetaMPage* screen = CurrentScreen();
    if (screen != nullptr && screen->HasUncoveredPanelWithoutWindow()) {
        screen->ShowComponents();
    }
}
