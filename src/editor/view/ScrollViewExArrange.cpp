// The canvas's arrangement: layers of the selected object, alignment of the group, centring in
// the page, and the point a picture paste lands on.
#include "editor/view/ScrollViewEx.h"

#include "document/MetaMPage.h"
#include "editor/Arrangement.h"
#include "editor/SelectionGeometry.h"
#include "objects/ComponentBase.h"
#include "objects/simple/ComponentLine.h"

// Passes layer changes to the current screen, which holds the object order, and repaints; without
// a screen or a single selection they do nothing. Aligning and centring work in two coordinate
// systems: trackers keep client rectangles, objects keep page rectangles, and the scroll position
// is the difference. Both place objects through ScrollAround and then bring the tracker or group
// entry into line with the new place. Deferred deletion goes through DeleteComponent, as a direct
// one does.
void CScrollViewEx::BringToTop() {
    if (CMetaMPage* screen = CurrentScreen(); screen != nullptr && m_pSelected != nullptr) {
        screen->BringToTop(m_pSelected);
        Invalidate(TRUE);
    }
}

void CScrollViewEx::SendToBack() {
    if (CMetaMPage* screen = CurrentScreen(); screen != nullptr && m_pSelected != nullptr) {
        screen->SendToBack(m_pSelected);
        Invalidate(TRUE);
    }
}

void CScrollViewEx::BringForward() {
    if (CMetaMPage* screen = CurrentScreen(); screen != nullptr && m_pSelected != nullptr) {
        screen->BringForward(m_pSelected);
        Invalidate(TRUE);
    }
}

void CScrollViewEx::SendBackward() {
    if (CMetaMPage* screen = CurrentScreen(); screen != nullptr && m_pSelected != nullptr) {
        screen->SendBackward(m_pSelected);
        Invalidate(TRUE);
    }
}

// Align rearranges only the group's client rectangles; the loop then carries each one over to its
// object. FALSE means the tracker refused, and no object has been touched.
BOOL CScrollViewEx::AlignSelection(int mode) {
    const CPoint scroll = GetScrollPosition();
    if (!m_multiTracker.Align(this, mode)) {
        return FALSE;
    }
    Invalidate(FALSE);
    const CSize page = PageSize();
    for (int i = 0; i < m_multiTracker.GetCount(); ++i) {
        CMRTObject* entry = m_multiTracker.GetAt(i);
        CRect placed = entry->m_rect;
        // The page limit applies to page coordinates, so the scroll is added first and taken off
        // after. With a scroll of (0, 300), a client top of 150 is page top 450.
        placed.OffsetRect(scroll);
        placed = kv::editor::KeepInPage(placed, page);
        CRect client = placed;
        client.OffsetRect(-scroll.x, -scroll.y);
        entry->m_rect = client;
        if (CComponentBase* object = entry->m_pObject) {
            ScrollAround([&] { object->SetPosition(placed, TRUE); });
        }
    }
    return TRUE;
}

void CScrollViewEx::CentreSelection(bool vertically) {
    const CPoint scroll = GetScrollPosition();
    const CSize page = PageSize();
    CComponentBase* object = m_pSelected;
    const bool fromGroup = object == nullptr;
    if (fromGroup) {
        if (m_multiTracker.GetCount() == 0) {
            return;
        }
        // Read before RemoveAll, which empties the group. The object is added again below with its
        // new rectangle, so the group ends up holding just its first member.
        object = m_multiTracker.GetAt(0)->m_pObject;
        m_multiTracker.RemoveAll();
        if (object == nullptr) {
            return;
        }
    }
    m_pTracker.reset();
    m_pLineTracker.reset();
    // A line is placed by its two end points, not by a rectangle, and a single selected one has a
    // line tracker instead of a rectangle tracker.
    if (auto* line = dynamic_cast<CComponentLine*>(object)) {
        POINT a{}, b{};
        line->GetPoints(a, b);
        if (vertically) {
            kv::editor::CentreLineVertically(a, b, page.cy);
        } else {
            kv::editor::CentreLineHorizontally(a, b, page.cx);
        }
        ScrollAround([&] { line->SetPoints(a, b, TRUE); });
        if (!fromGroup) {
            m_pLineTracker = std::make_unique<CLineTracker>(a.x - scroll.x, a.y - scroll.y, b.x - scroll.x,
                                                            b.y - scroll.y);
        } else {
            CRect client = line->GetRect();
            client.OffsetRect(-scroll.x, -scroll.y);
            AddToMultiSelection(line, client);
        }
        DrawTrackersNow();
        return;
    }
    const CRect placed = vertically ? kv::editor::CentreVertically(object->GetRect(), page.cy)
                                    : kv::editor::CentreHorizontally(object->GetRect(), page.cx);
    ScrollAround([&] { object->SetPosition(placed, TRUE); });
    CRect client = placed;
    client.OffsetRect(-scroll.x, -scroll.y);
    if (!fromGroup) {
        BuildTracker(*object, client, true);
    } else {
        AddToMultiSelection(object, client);
    }
    DrawTrackersNow();
}

CPoint CScrollViewEx::PastePoint() {
    const CSize page = PageSize();
    const CPoint scroll = GetScrollPosition();
    CPoint point(m_ptLastMouse.x + scroll.x, m_ptLastMouse.y + scroll.y);
    // On a page 1000 wide, a mouse at 900 with a scroll of 200 gives 1100, so x becomes 10;
    // exactly 1000 is kept. Each axis is judged alone.
    if (point.x < 0 || point.x > page.cx) {
        point.x = 10;
    }
    if (point.y < 0 || point.y > page.cy) {
        point.y = 10;
    }
    m_ptLastMouse = point;
    return point;
}

// The pointer is only looked up in the screen's list here, not followed, until the list is known
// to hold it.
LRESULT CScrollViewEx::OnDeleteComponentLater(WPARAM, LPARAM lParam) {
    auto* object = reinterpret_cast<CComponentBase*>(lParam);
    CMetaMPage* screen = CurrentScreen();
    // Only an object still on the screen: it may have gone another way meanwhile.
    if (object != nullptr && screen != nullptr && screen->Components.Find(object) != nullptr) {
        DeleteComponent(object);
        Invalidate(TRUE);
    }
    return 0;
}
