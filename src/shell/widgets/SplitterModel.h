// The state of a splitter window without the window: which split it makes, where its panes and
// bar lie for a client rectangle, the drag of the bar, hiding the first pane, and what it keeps
// in the profile. CSSplitter moves its pane windows to what this computes.
//
// A position read from the profile, set by the program or kept across a resize is held as the
// wish; the panes are laid out with the bar clamped between the minimums, so that no pane can
// vanish, and the wish comes back when the window grows again.
#pragma once

#include "shell/widgets/SplitterLayout.h"

namespace kv {

class SplitterModel {
public:
    enum class Split { None, Vertical, Horizontal };

    explicit SplitterModel(int barWidth = 3) : m_bar(barWidth) {}

    // Vertical split: storedRightEdge is the left pane's right edge (the profile value, or twice
    // the first minimum when there is none).
    void SetUpVertical(const CRect& client, int minLeft, int minRight, int storedRightEdge);
    // Horizontal split: storedBottomHeight is the bottom pane's height.
    void SetUpHorizontal(const CRect& client, int minTop, int minBottom, int storedBottomHeight);

    Split GetSplit() const { return m_split; }
    int BarWidth() const { return m_bar; }

    // The client area changed: the left pane keeps its width, the bottom pane its height.
    void Resize(const CRect& client);
    // Vertical: the left pane's right edge; horizontal: the bottom pane's top.
    void SetPos(int pos);
    int GetPos() const;

    // Vertical splits only.
    void HideFirst();
    void RestoreFirst();
    bool IsFirstHidden() const { return m_firstHidden; }

    // A drag of the bar, in client coordinates. BeginDrag is true when the point is on the bar.
    bool BeginDrag(CPoint point);
    // Moves the ghost bar; returns its clamped position (x or y of the bar's centre line).
    int DragTo(CPoint point);
    // Lays the panes out where the drag ended; true when it was a vertical bar (whose end the
    // parent hears of).
    bool EndDrag(CPoint point);
    // Escape: the panes stay where they were.
    void CancelDrag();
    bool IsDragging() const { return m_dragging; }
    // The ghost bar of the running drag, in client coordinates.
    CRect GhostBar() const;

    const CRect& First() const { return m_first; }   // left or top pane
    const CRect& Second() const { return m_second; } // right or bottom pane
    const CRect& Bar() const { return m_barRect; }   // the bar's hit area (empty while hidden)
    int LeftWidth() const { return m_leftWidth; }
    int BottomHeight() const { return m_bottomHeight; }

    // What the profile gets when the window closes: false when that pane's rectangle is empty.
    bool StoredRightEdge(int& edge) const;
    bool StoredBottomHeight(int& height) const;

private:
    int ClampX(int x) const;
    int ClampY(int y) const;
    void LayVerticalAt(int barCentre);
    void LayHorizontalAt(int barY);
    void LayOut();

    int m_bar;
    Split m_split = Split::None;
    CRect m_client;
    int m_min1 = 0;
    int m_min2 = 0;
    int m_leftWidth = 0;
    int m_bottomHeight = 0;
    bool m_firstHidden = false;
    bool m_dragging = false;
    int m_dragPos = 0;
    CRect m_first;
    CRect m_second;
    CRect m_barRect;
};

} // namespace kv
