/*
 * Holds the splitter's geometry without touching a window. It keeps the size asked for,
 * m_leftWidth or m_bottomHeight, apart from the rectangles laid out from it, so a pane squeezed by
 * a small window regains its size when there is room. A drag changes m_dragPos until EndDrag lays
 * the panes out and takes the new size from them.
 */
#include "shell/widgets/SplitterModel.h"

namespace kv {

// With a client from 0 to 400 and minimums of 50 and 60, the bar's centre stays between 50 and
// 340.
int SplitterModel::ClampX(int x) const {
    return ClampSplitPosition(x, m_client.left + m_min1, m_client.right - m_min2);
}

int SplitterModel::ClampY(int y) const {
    return ClampSplitPosition(y, m_client.top + m_min1, m_client.bottom - m_min2);
}

void SplitterModel::LayVerticalAt(int barCentre) {
    const SplitterPanes p = LayoutVerticalSplit(m_client, barCentre, m_bar);
    m_first = p.first;
    m_second = p.second;
    m_barRect = p.bar;
}

void SplitterModel::LayHorizontalAt(int barY) {
    const SplitterPanes p = LayoutHorizontalSplit(m_client, barY, m_bar);
    m_first = p.first;
    m_second = p.second;
    m_barRect = p.bar;
}

void SplitterModel::LayOut() {
    if (m_split == Split::Vertical) {
        if (m_firstHidden) {
            m_barRect.SetRectEmpty();
            m_second = m_client;
            return;
        }
        // Half a bar turns the pane's edge into the bar's centre, and the layout takes it off
        // again: width 100 with a bar of 3 gives centre 101 and a pane ending at 100.
        LayVerticalAt(ClampX(m_client.left + m_leftWidth + m_bar / 2));
    } else if (m_split == Split::Horizontal) {
        // With a bottom of 300, a height of 100 and a bar of 3, the bar lies at 199 and the second
        // pane starts at 200, so it is 100 high.
        LayHorizontalAt(ClampY(m_client.bottom - m_bar / 2 - m_bottomHeight));
    }
}

void SplitterModel::SetUpVertical(const CRect& client, int minLeft, int minRight, int storedRightEdge) {
    m_split = Split::Vertical;
    m_client = client;
    m_min1 = minLeft;
    m_min2 = minRight;
    m_leftWidth = storedRightEdge - client.left;
    LayOut();
}

void SplitterModel::SetUpHorizontal(const CRect& client, int minTop, int minBottom, int storedBottomHeight) {
    m_split = Split::Horizontal;
    m_client = client;
    m_min1 = minTop;
    m_min2 = minBottom;
    m_bottomHeight = storedBottomHeight;
    LayOut();
}

void SplitterModel::Resize(const CRect& client) {
    m_client = client;
    LayOut();
}

void SplitterModel::SetPos(int pos) {
    if (m_split == Split::Vertical) {
        m_leftWidth = pos - m_client.left;
    } else if (m_split == Split::Horizontal) {
        m_bottomHeight = m_client.bottom - pos;
    }
    LayOut();
}

// Answers from the laid-out rectangles, so clamping shows. A hidden first pane still reports the
// edge of its last layout.
int SplitterModel::GetPos() const {
    switch (m_split) {
    case Split::Vertical:
        return m_first.right;
    case Split::Horizontal:
        return m_second.top;
    case Split::None:
        break;
    }
    return 0;
}

void SplitterModel::HideFirst() {
    if (m_split != Split::Vertical || m_firstHidden) {
        return;
    }
    m_firstHidden = true;
    LayOut();
}

void SplitterModel::RestoreFirst() {
    if (m_split != Split::Vertical) {
        return;
    }
    m_firstHidden = false;
    LayOut(); // at the width the left pane had
}

bool SplitterModel::BeginDrag(CPoint point) {
    // The bar is empty while the first pane is hidden, so no drag can start then.
    if (m_split == Split::None || m_barRect.IsRectEmpty() || !m_barRect.PtInRect(point)) {
        return false;
    }
    m_dragging = true;
    m_dragPos = m_split == Split::Vertical ? ClampX(point.x) : ClampY(point.y);
    return true;
}

int SplitterModel::DragTo(CPoint point) {
    if (m_dragging) {
        m_dragPos = m_split == Split::Vertical ? ClampX(point.x) : ClampY(point.y);
    }
    return m_dragPos;
}

CRect SplitterModel::GhostBar() const {
    if (!m_dragging) {
        return CRect();
    }
    const int half = m_bar / 2;
    if (m_split == Split::Vertical) {
        return CRect(m_dragPos - half, m_client.top, m_dragPos - half + m_bar, m_client.bottom);
    }
    return CRect(m_client.left, m_dragPos - half, m_client.right, m_dragPos - half + m_bar);
}

// The result is true for a finished vertical drag, which is what the caller reports to its parent.
bool SplitterModel::EndDrag(CPoint point) {
    if (!m_dragging) {
        return false;
    }
    m_dragging = false;
    if (m_split == Split::Vertical) {
        LayVerticalAt(ClampX(point.x));
        // Taken from the pane as laid out, so the next LayOut gives the same place: with a bar of
        // 3, centre 100 gives width 99, and 99 + 1 is 100 again.
        m_leftWidth = m_first.Width();
        return true;
    }
    LayHorizontalAt(ClampY(point.y));
    m_bottomHeight = m_second.Height();
    return false;
}

void SplitterModel::CancelDrag() {
    m_dragging = false;
}

// A pane hidden after a layout keeps its rectangle, so its width is still stored. Before a layout
// with some area there is nothing to store.
bool SplitterModel::StoredRightEdge(int& edge) const {
    if (m_split != Split::Vertical || m_first.IsRectEmpty()) {
        return false;
    }
    edge = m_client.left + m_leftWidth; // the width asked for, even where the window was too narrow
    return true;
}

bool SplitterModel::StoredBottomHeight(int& height) const {
    if (m_split != Split::Horizontal || m_second.IsRectEmpty()) {
        return false;
    }
    height = m_bottomHeight;
    return true;
}

} // namespace kv
