/*
 * Keeps a line as two page points plus a rectangle that the rest of the editor can select and
 * move. The canvas draws it, so a change to a shown line ends in a request to repaint the canvas
 * rather than in a window update. Points and rectangle must move together: setting the points can
 * rebuild the rectangle, and setting the rectangle shifts the points. The record stores the
 * points, width and colour, and the rectangle is worked out again on loading.
 */
#include "objects/simple/ComponentLine.h"

#include "objects/ComponentTypes.h"
#include "objects/EditorServices.h"
#include "objects/FieldDump.h"
#include "objects/FileVersions.h"
#include "objects/simple/SimplePainting.h"
#include "platform/base/files/Archive.h"
#include "shell/CoursePage.h"

#include <algorithm>

IMPLEMENT_SERIAL(CComponentLine, CComponentBase, 1)

CComponentLine::CComponentLine() : CComponentBase(kv::kLine) {}

CComponentLine::CComponentLine(CScrollViewEx* parentView)
    : CComponentBase(kv::kLine), m_pParentView(parentView) {}

// Orders the ends, so they may come in either direction. A vertical line from (100, 50) to (100,
// 200) of width 1 has a pad of 3 and becomes 97 to 103 across; without the pad its box would have
// no width.
CRect CComponentLine::BoundingBox(POINT start, POINT end, int lineWidth) {
    CRect r(std::min(start.x, end.x), std::min(start.y, end.y), std::max(start.x, end.x),
            std::max(start.y, end.y));
    const int pad = lineWidth + 2;
    if (r.left == r.right) {
        // A side is widened only where the page has room: at x = 2 with a pad of 3 the left stays
        // at 2 and only the right moves, to 5.
        if (r.left >= pad) {
            r.left -= pad;
        }
        if (r.right <= kv::GetCoursePageWidth() - pad) {
            r.right += pad;
        }
    }
    if (r.top == r.bottom) {
        if (r.top >= pad) {
            r.top -= pad;
        }
        if (r.bottom <= kv::GetCoursePageHeight()) {
            r.bottom += pad;
        }
    }
    return r;
}

void CComponentLine::SetPoints(POINT start, POINT end, BOOL setRect) {
    m_ptStart = start;
    m_ptEnd = end;
    // SetPosition passes FALSE because it has already stored the rectangle it was given.
    if (setRect) {
        m_rect = BoundingBox(start, end, m_nLineWidth);
    }
    UpdateData(FALSE);
}

void CComponentLine::GetPoints(POINT& start, POINT& end) const {
    start = m_ptStart;
    end = m_ptEnd;
}

void CComponentLine::SetLineWidth(int width) {
    m_nLineWidth = width;
    UpdateData(FALSE);
}

void CComponentLine::SetLineColour(COLORREF colour) {
    m_crLineColour = colour;
    UpdateData(FALSE);
}

BOOL CComponentLine::HitTest(POINT point) const {
    CPoint p1 = m_ptStart;
    CPoint p2 = m_ptEnd;
    // Puts the left end first, so the range test on x below works for lines drawn from right to
    // left.
    if (p2.x < p1.x) {
        std::swap(p1, p2);
    }
    // A vertical line has no slope, and the division below would be by zero.
    if (p1.x == p2.x) {
        return point.x == p1.x && point.y >= std::min(p1.y, p2.y) && point.y <= std::max(p1.y, p2.y);
    }
    const float slope = static_cast<float>(p2.y - p1.y) / static_cast<float>(p2.x - p1.x);
    const float intercept = static_cast<float>(p2.y) - static_cast<float>(p2.x) * slope;
    const int yl = static_cast<int>(intercept + static_cast<float>(point.x) * slope);
    // Distance is measured up and down, not across the line. From (0, 0) to (100, 50), x = 40
    // gives yl = 20 and accepts y from 15 to 24.
    return point.x >= p1.x && point.x <= p2.x && point.y >= yl - 5 && point.y < yl + 5;
}

void CComponentLine::SetPosition(const RECT& rect, BOOL /*repaint*/) {
    // The shift has to be taken before m_rect is overwritten. Moving the left side from 97 to 117
    // moves both points by 20; a change of size does not stretch the line.
    const int dx = rect.left - m_rect.left;
    const int dy = rect.top - m_rect.top;
    m_rect = rect;
    SetPoints(CPoint(m_ptStart.x + dx, m_ptStart.y + dy), CPoint(m_ptEnd.x + dx, m_ptEnd.y + dy), FALSE);
}

void CComponentLine::OffsetLine(int dx, int dy) {
    CRect r = m_rect;
    r.OffsetRect(dx, dy);
    SetPosition(r, TRUE);
}

void CComponentLine::RepaintCanvas() const {
    // A line made without a canvas has nothing to repaint.
    if (m_pParentView == nullptr) {
        return;
    }
    if (kv::EditorServices* editor = kv::GetEditorServices()) {
        editor->InvalidateCanvas();
    }
}

void CComponentLine::UpdateData(BOOL fromWindow) {
    // There is no window to read from, so TRUE does nothing; a hidden line changes without a
    // repaint.
    if (!fromWindow && m_bShown) {
        RepaintCanvas();
    }
}

void CComponentLine::Show() {
    // Set before the repaint, because Draw skips a line that is not shown.
    m_bShown = TRUE;
    RepaintCanvas();
}

void CComponentLine::Hide() {
    // Clears the flag alone; the line disappears when the canvas next repaints.
    m_bShown = FALSE;
}

void CComponentLine::Draw(CDC* dc) {
    if (dc != nullptr && m_bShown) {
        kv::PaintLine(*dc, m_ptStart, m_ptEnd, m_nLineWidth, m_crLineColour);
    }
}

CComponentBase* CComponentLine::Clone(BOOL /*samePosition*/) {
    auto* copy = new CComponentLine(m_pParentView);
    // Fields are copied directly because the setters would ask for a repaint each time once the
    // copy counts as shown.
    copy->m_bShown = m_bShown;
    copy->m_ptStart = m_ptStart;
    copy->m_ptEnd = m_ptEnd;
    copy->m_nLineWidth = m_nLineWidth;
    copy->m_crLineColour = m_crLineColour;
    copy->m_rect = m_rect;
    return copy;
}

void CComponentLine::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        // The type goes first, yet loading below starts at the points, so the caller must have
        // read the type already.
        ar << static_cast<unsigned int>(m_nType);
        ar << static_cast<const POINT&>(m_ptStart) << static_cast<const POINT&>(m_ptEnd);
        ar << m_nLineWidth << static_cast<unsigned int>(m_crLineColour);
        return;
    }
    POINT start;
    POINT end;
    ar >> start >> end;
    // Records from before the layout change count y from 60 pixels lower on the page, so a stored
    // y of 100 becomes 160. m_nVersionRead must be set before this call.
    if (m_nVersionRead < kv::kLayoutChangeVersion) {
        start.y += 60;
        end.y += 60;
    }
    unsigned int colour = 0;
    ar >> m_nLineWidth >> colour;
    m_crLineColour = colour;
    // Comes after the width is read, since the rectangle's padding depends on m_nLineWidth.
    SetPoints(start, end, TRUE);
    UpdateData(FALSE);
}

void CComponentLine::DumpFields(kv::FieldDump& out) {
    out.Field("start", static_cast<const POINT&>(m_ptStart));
    out.Field("end", static_cast<const POINT&>(m_ptEnd));
    out.Field("line width", m_nLineWidth);
    out.Colour("line colour", m_crLineColour);
}
