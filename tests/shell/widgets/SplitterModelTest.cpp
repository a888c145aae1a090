#include "shell/widgets/SplitterModel.h"

#include <gtest/gtest.h>

namespace {

const CRect kClient(0, 0, 1000, 700);

kv::SplitterModel Vertical(int stored = 300, const CRect& client = kClient) {
    kv::SplitterModel m;
    m.SetUpVertical(client, 150, 200, stored);
    return m;
}

TEST(SplitterModel, VerticalSetUpPutsTheLeftEdgeWhereStored) {
    kv::SplitterModel none;
    EXPECT_EQ(none.GetSplit(), kv::SplitterModel::Split::None);
    EXPECT_EQ(none.GetPos(), 0);

    kv::SplitterModel m = Vertical(300); // no profile value: twice the first minimum
    EXPECT_EQ(m.GetSplit(), kv::SplitterModel::Split::Vertical);
    EXPECT_EQ(m.First(), CRect(0, 0, 300, 700));
    EXPECT_EQ(m.Second(), CRect(303, 0, 1000, 700));
    EXPECT_EQ(m.GetPos(), 300);
    EXPECT_EQ(m.LeftWidth(), 300);
}

TEST(SplitterModel, DragIsClampedAndApplied) {
    kv::SplitterModel m = Vertical();
    ASSERT_FALSE(m.BeginDrag(CPoint(500, 100))); // not on the bar
    ASSERT_TRUE(m.BeginDrag(CPoint(301, 100)));
    EXPECT_EQ(m.DragTo(CPoint(950, 100)), 800); // C.right - minimum of the right pane
    EXPECT_EQ(m.GhostBar(), CRect(799, 0, 802, 700));
    EXPECT_EQ(m.First(), CRect(0, 0, 300, 700)); // nothing moves before the release
    EXPECT_TRUE(m.EndDrag(CPoint(990, 100)));    // a vertical drag: the parent hears of it
    EXPECT_EQ(m.First(), CRect(0, 0, 799, 700));
    EXPECT_EQ(m.Second(), CRect(802, 0, 1000, 700));
    EXPECT_EQ(m.LeftWidth(), 799);
    EXPECT_FALSE(m.IsDragging());
    EXPECT_TRUE(m.GhostBar().IsRectNull());

    ASSERT_TRUE(m.BeginDrag(CPoint(800, 10)));
    EXPECT_EQ(m.DragTo(CPoint(20, 10)), 150);
    m.CancelDrag(); // Escape
    EXPECT_EQ(m.First(), CRect(0, 0, 799, 700));
    EXPECT_FALSE(m.EndDrag(CPoint(20, 10))); // no drag: nothing happens, no message
    EXPECT_EQ(m.First(), CRect(0, 0, 799, 700));
}

TEST(SplitterModel, ResizeKeepsTheLeftWidthAndNoPaneVanishes) {
    kv::SplitterModel m = Vertical(400);
    m.Resize(CRect(0, 0, 1600, 700));
    EXPECT_EQ(m.First(), CRect(0, 0, 400, 700));
    // Narrower than the left width plus the right minimum: the right pane keeps its minimum ...
    m.Resize(CRect(0, 0, 500, 700));
    EXPECT_EQ(m.First().right, 299);
    EXPECT_EQ(m.Second().Width(), 198);
    // ... and the left width comes back when the window grows.
    m.Resize(CRect(0, 0, 1200, 700));
    EXPECT_EQ(m.First(), CRect(0, 0, 400, 700));
}

TEST(SplitterModel, StoredPositionsAreClampedToTheWindow) {
    // A position stored on a wider screen, or damaged, cannot hide a pane.
    kv::SplitterModel wide = Vertical(5000);
    EXPECT_EQ(wide.First().right, 799);
    EXPECT_GE(wide.Second().Width(), 190);
    kv::SplitterModel zero = Vertical(0);
    EXPECT_EQ(zero.First().right, 149);
    // Limits that cross: the left minimum wins.
    kv::SplitterModel tiny = Vertical(300, CRect(0, 0, 250, 100));
    EXPECT_EQ(tiny.First().right, 149);
    // SetSplitterPos is held to the same limits.
    kv::SplitterModel m = Vertical();
    m.SetPos(10);
    EXPECT_EQ(m.GetPos(), 149);
    m.SetPos(600);
    EXPECT_EQ(m.GetPos(), 600);
    EXPECT_EQ(m.Second().left, 603);
}

TEST(SplitterModel, HideAndRestoreTheFirstPane) {
    kv::SplitterModel m = Vertical(350);
    m.HideFirst();
    EXPECT_TRUE(m.IsFirstHidden());
    EXPECT_EQ(m.Second(), kClient);
    EXPECT_TRUE(m.Bar().IsRectEmpty());
    EXPECT_FALSE(m.BeginDrag(CPoint(351, 10)));
    m.Resize(CRect(0, 0, 1200, 800));
    EXPECT_EQ(m.Second(), CRect(0, 0, 1200, 800)); // still fills the splitter
    m.RestoreFirst();
    EXPECT_FALSE(m.IsFirstHidden());
    EXPECT_EQ(m.First(), CRect(0, 0, 350, 800)); // at its old width
    int edge = 0;
    EXPECT_TRUE(m.StoredRightEdge(edge));
    EXPECT_EQ(edge, 350);
}

TEST(SplitterModel, HorizontalSplitKeepsTheBottomHeight) {
    kv::SplitterModel m;
    m.SetUpHorizontal(kClient, 100, 80, 160); // twice the second minimum
    EXPECT_EQ(m.GetSplit(), kv::SplitterModel::Split::Horizontal);
    EXPECT_EQ(m.Second(), CRect(0, 540, 1000, 700));
    EXPECT_EQ(m.First(), CRect(0, 0, 1000, 537));
    EXPECT_EQ(m.GetPos(), 540);
    m.HideFirst(); // only vertical splits hide
    EXPECT_FALSE(m.IsFirstHidden());

    m.Resize(CRect(0, 0, 1000, 900));
    EXPECT_EQ(m.Second(), CRect(0, 740, 1000, 900));
    ASSERT_TRUE(m.BeginDrag(CPoint(500, 739)));
    EXPECT_EQ(m.DragTo(CPoint(500, 10)), 100);
    EXPECT_FALSE(m.EndDrag(CPoint(500, 600))); // horizontal drags send nothing
    EXPECT_EQ(m.Second(), CRect(0, 601, 1000, 900));
    EXPECT_EQ(m.BottomHeight(), 299);
    m.SetPos(700);
    EXPECT_EQ(m.Second(), CRect(0, 700, 1000, 900));
    int h = 0;
    EXPECT_TRUE(m.StoredBottomHeight(h));
    EXPECT_EQ(h, 200);
    int edge = 0;
    EXPECT_FALSE(m.StoredRightEdge(edge));
}

} // namespace
