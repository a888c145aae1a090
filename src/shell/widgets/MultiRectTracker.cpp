/*
 * Lets a group of rectangles be drawn, hit-tested, dragged, aligned and nudged as one. The base
 * CRectTracker knows a single rectangle, m_rect, so a member's rectangle is loaded there before
 * each base call that draws or tests it. Drags and alignment change copies in m_arrWork, which
 * match m_arrObjects index for index, and write them back at the end; key moves change the members
 * directly. Track first needs a hit from HitTestHandles, then hands over to DragGroup, which runs
 * its own event loop until the drag ends.
 */
#include "shell/widgets/MultiRectTracker.h"

#include "platform/ui/window/Wnd.h"

#include <vector>

namespace {

constexpr UINT kEscapeKey = 0x1B;
constexpr UINT kLeftKey = 0x25;
constexpr UINT kUpKey = 0x26;
constexpr UINT kRightKey = 0x27;
constexpr UINT kDownKey = 0x28;

// The start a span of the given length needs so that (start + end) / 2, in integer division,
// is centre.
int StartForCentre(int centre, int length) {
    int start = centre - length / 2;
    // Integer division truncates toward zero, so negative sums can land one off.
    for (int candidate : {start, start - 1, start + 1}) {
        // Centre 10 and length 5 start at 8, and (8 + 8 + 5) / 2 is 10, so the first candidate
        // fits. Centre -3 and length 5 start at -5, which gives -2, so -6 is tried and gives -3.
        if ((candidate + candidate + length) / 2 == centre) {
            return candidate;
        }
    }
    return start;
}

// Places one edge from ref and derives the opposite one from the width or height taken beforehand,
// so the size is kept. The other axis is untouched, and an unknown mode returns r as it came.
CRect Aligned(const CRect& ref, const CRect& r, int mode) {
    const int w = r.Width();
    const int h = r.Height();
    CRect out = r;
    switch (mode) {
    case CMultiRectTracker::alignLefts:
        out.left = ref.left;
        out.right = out.left + w;
        break;
    case CMultiRectTracker::alignCentres:
        out.left = StartForCentre((ref.left + ref.right) / 2, w);
        out.right = out.left + w;
        break;
    case CMultiRectTracker::alignRights:
        out.right = ref.right;
        out.left = out.right - w;
        break;
    case CMultiRectTracker::alignTops:
        out.top = ref.top;
        out.bottom = out.top + h;
        break;
    case CMultiRectTracker::alignMiddles:
        out.top = StartForCentre((ref.top + ref.bottom) / 2, h);
        out.bottom = out.top + h;
        break;
    case CMultiRectTracker::alignBottoms:
        out.bottom = ref.bottom;
        out.top = out.bottom - h;
        break;
    default:
        break;
    }
    return out;
}

} // namespace

CMultiRectTracker::CMultiRectTracker() {
    m_nStyle = dottedLine | hatchedBorder | hatchInside;
}

CMultiRectTracker::~CMultiRectTracker() {
    RemoveAll();
    FreeWorkingCopies();
}

// The tracker takes ownership, since RemoveAll deletes the members: the object must come from new
// and be added only once. The newest member becomes the current one.
void CMultiRectTracker::Add(CMRTObject* pObject) {
    if (!pObject) {
        return;
    }
    m_arrObjects.Add(pObject);
    m_pCurrent = pObject;
}

void CMultiRectTracker::RemoveAll() {
    for (int i = 0; i < GetCount(); ++i) {
        delete m_arrObjects.GetAt(i);
    }
    m_arrObjects.RemoveAll();
    // The current member was among those just deleted, so the pointer must not outlive them.
    m_pCurrent = nullptr;
    m_rect.SetRectEmpty();
}

UINT CMultiRectTracker::GetHandleMask() const {
    return 0x0F;
}

void CMultiRectTracker::Draw(CDC* pDC) {
    for (int i = 0; i < GetCount(); ++i) {
        // m_rect is left holding the last member drawn.
        m_rect = m_arrObjects.GetAt(i)->m_rect;
        CRectTracker::Draw(pDC);
    }
}

// Members are tried in the order they were added and the first hit wins, leaving that member in
// m_pCurrent and its rectangle in m_rect. A miss keeps m_pCurrent, but m_rect then holds the last
// member's rectangle.
int CMultiRectTracker::HitTestHandles(CPoint point) {
    for (int i = 0; i < GetCount(); ++i) {
        CMRTObject* member = m_arrObjects.GetAt(i);
        m_rect = member->m_rect;
        const int hit = CRectTracker::HitTestHandles(point);
        if (hit != hitNothing) {
            m_pCurrent = member;
            return hit;
        }
    }
    return hitNothing;
}

int CMultiRectTracker::HitTest(CPoint point) {
    for (int i = 0; i < GetCount(); ++i) {
        CMRTObject* member = m_arrObjects.GetAt(i);
        m_rect = member->m_rect;
        const int hit = CRectTracker::HitTest(point);
        if (hit != hitNothing) {
            m_pCurrent = member;
            return hit;
        }
    }
    return hitNothing;
}

void CMultiRectTracker::MakeWorkingCopies() {
    // Dropping older copies first keeps a repeated call from leaking them or breaking the match of
    // indexes.
    FreeWorkingCopies();
    for (int i = 0; i < GetCount(); ++i) {
        m_arrWork.Add(new CRect(m_arrObjects.GetAt(i)->m_rect));
    }
}

void CMultiRectTracker::FreeWorkingCopies() {
    for (int i = 0; i < static_cast<int>(m_arrWork.GetSize()); ++i) {
        delete m_arrWork.GetAt(i);
    }
    m_arrWork.RemoveAll();
}

std::vector<kv::ui::OverlayShape> CMultiRectTracker::WorkingOutlines() const {
    std::vector<kv::ui::OverlayShape> shapes;
    for (int i = 0; i < static_cast<int>(m_arrWork.GetSize()); ++i) {
        shapes.push_back(OutlineShape(*m_arrWork.GetAt(i)));
    }
    return shapes;
}

// The result tells whether the group moved at any time during the drag, so it is TRUE even when
// the pointer comes back to where it started.
BOOL CMultiRectTracker::DragGroup(CWnd* pWnd, CPoint point, CWnd* pWndClipTo) {
    std::unique_ptr<kv::ui::TrackSession> session = kv::ui::BeginTrackSession(pWnd, pWndClipTo);
    if (!session) {
        return FALSE; // another window holds the capture
    }
    MakeWorkingCopies();
    BOOL moved = FALSE;
    CPoint last = point;
    kv::ui::TrackEvent ev;
    while (session->NextEvent(ev)) {
        using Type = kv::ui::TrackEvent::Type;
        if (ev.type == Type::MouseMove || ev.type == Type::LButtonUp) {
            // The offset is taken from the previous event, not from the start: points (10,10),
            // (13,10), (15,12) give (3,0) and (2,2), together (5,2).
            const CSize offset = ev.point - last;
            if (offset.cx != 0 || offset.cy != 0) {
                for (int i = 0; i < static_cast<int>(m_arrWork.GetSize()); ++i) {
                    m_arrWork.GetAt(i)->OffsetRect(offset);
                }
                moved = TRUE;
            }
            last = ev.point;
            // The button-up is handled after its own offset, so the last stretch of the drag
            // counts.
            if (ev.type == Type::LButtonUp) {
                break;
            }
            if (moved) {
                session->SetOverlay(WorkingOutlines());
            }
        } else if (ev.type == Type::RButtonDown || (ev.type == Type::KeyDown && ev.key == kEscapeKey)) {
            // Ends the drag like the button-up: the moves made so far stay.
            break;
        }
        // Other keys are dropped.
    }
    // The outlines are cleared while the session still exists; the reset then destroys it.
    session->SetOverlay({});
    session.reset(); // releases the capture
    if (moved) {
        for (int i = 0; i < GetCount(); ++i) {
            m_arrObjects.GetAt(i)->m_rect = *m_arrWork.GetAt(i);
        }
    }
    FreeWorkingCopies();
    m_bErase = FALSE;
    m_bFinalErase = FALSE;
    return moved;
}

BOOL CMultiRectTracker::SetCursor(CWnd* pWnd, UINT nHitTest) {
    // The base method works on m_rect, so the value is put back afterwards and a cursor query
    // leaves no trace in it.
    const CRect saved = m_rect;
    BOOL set = FALSE;
    for (int i = 0; i < GetCount() && !set; ++i) {
        m_rect = m_arrObjects.GetAt(i)->m_rect;
        set = CRectTracker::SetCursor(pWnd, nHitTest);
    }
    m_rect = saved;
    return set;
}

BOOL CMultiRectTracker::Track(CWnd* pWnd, CPoint point, BOOL, CWnd* pWndClipTo) {
    if (GetCount() == 0) {
        return FALSE;
    }
    m_nScrollX = pWnd ? pWnd->GetScrollPos(SB_HORZ) : 0;
    m_nScrollY = pWnd ? pWnd->GetScrollPos(SB_VERT) : 0;
    // A press that misses the handles starts no drag; a hit also makes the grabbed member current.
    if (HitTestHandles(point) == hitNothing) {
        return FALSE;
    }
    m_bTracking = TRUE;
    const BOOL moved = DragGroup(pWnd, point, pWndClipTo);
    m_bTracking = FALSE;
    return moved;
}

BOOL CMultiRectTracker::Align(CWnd*, int nMode) {
    if (GetCount() == 0) {
        return FALSE;
    }
    MakeWorkingCopies();
    // The member added first is the reference and stays in place. With its left edge at 10,
    // alignLefts turns a member spanning 40 to 70 into 10 to 40.
    const CRect ref = *m_arrWork.GetAt(0);
    for (int i = 1; i < static_cast<int>(m_arrWork.GetSize()); ++i) {
        *m_arrWork.GetAt(i) = Aligned(ref, *m_arrWork.GetAt(i), nMode);
    }
    // Outlines are not drawn outside a drag; the canvas repaints the group after aligning.
    for (int i = 0; i < GetCount(); ++i) {
        m_arrObjects.GetAt(i)->m_rect = *m_arrWork.GetAt(i);
    }
    FreeWorkingCopies();
    return TRUE;
}

// Moves the members in place by nStep, with no working copies. TRUE means only that the group has
// members: another key gives a zero offset and still returns TRUE.
BOOL CMultiRectTracker::MoveByKey(CWnd*, UINT nKey, int nStep) {
    if (GetCount() == 0) {
        return FALSE;
    }
    CSize by(0, 0);
    switch (nKey) {
    case kLeftKey:
        by.cx = -nStep;
        break;
    case kUpKey:
        by.cy = -nStep;
        break;
    case kRightKey:
        by.cx = nStep;
        break;
    case kDownKey:
        by.cy = nStep;
        break;
    default:
        break; // not an arrow: nothing moves
    }
    for (int i = 0; i < GetCount(); ++i) {
        m_arrObjects.GetAt(i)->m_rect.OffsetRect(by);
    }
    return TRUE;
}
