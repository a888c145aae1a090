/*
 * Exercises a tracker that handles several rectangles as one group: hit testing, drawing,
 * alignment, arrow keys and mouse drags. No real window is needed, since drawing goes to an
 * in-memory canvas and drags read their mouse and key events from a script queued before DragGroup
 * is called. Group exposes the protected drag call and copies the members' rectangles out for
 * comparison. Objects and the window are made-up addresses that serve as identities and must not
 * be dereferenced.
 */
#include "shell/widgets/MultiRectTracker.h"

#include "platform/gfx/GfxTestSupport.h"
#include "platform/ui/tracker/ScriptedTrackSession.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kEscape = 0x1B;
// Different n give different addresses, 0x100 for 1 and 0x200 for 2, so a comparison tells which
// member is current.
CComponentBase* Obj(int n) {
    return reinterpret_cast<CComponentBase*>(static_cast<std::uintptr_t>(0x100 * n));
}

class Group : public CMultiRectTracker {
public:
    using CMultiRectTracker::DragGroup;
    void AddRect(const CRect& r, int n) { Add(new CMRTObject(r, Obj(n))); }
    std::vector<CRect> Rects() const {
        std::vector<CRect> out;
        for (int i = 0; i < GetCount(); ++i) {
            out.push_back(GetAt(i)->m_rect);
        }
        return out;
    }
};

TEST(MultiRectTracker, StyleAndCornerHandlesOnly) {
    Group g;
    EXPECT_EQ(g.m_nStyle, 38u);
    EXPECT_EQ(g.GetHandleMask(), 0x0Fu);
    g.AddRect(CRect(0, 0, 400, 300), 1);
    EXPECT_EQ(g.GetHandleMask(), 0x0Fu); // side handles never, however large
    EXPECT_FALSE(g.IsTracking());
}

TEST(MultiRectTracker, HitTestsMakeTheHitMemberCurrent) {
    Group g;
    g.AddRect(CRect(10, 10, 60, 40), 1);
    g.AddRect(CRect(100, 10, 150, 40), 2);
    g.AddRect(CRect(200, 10, 250, 40), 3);
    EXPECT_EQ(g.GetCurrent()->m_pObject, Obj(3)); // the last added

    EXPECT_EQ(g.HitTest(CPoint(120, 20)), CRectTracker::hitMiddle);
    EXPECT_EQ(g.GetCurrent()->m_pObject, Obj(2));
    // (11, 11) is one pixel inside the corner of member 1, close enough for its handle. The
    // current member changes here just as with HitTest.
    EXPECT_EQ(g.HitTestHandles(CPoint(11, 11)), CRectTracker::hitTopLeft);
    EXPECT_EQ(g.GetCurrent()->m_pObject, Obj(1));

    // A miss answers -1 and leaves the current member alone.
    EXPECT_EQ(g.HitTestHandles(CPoint(80, 80)), CRectTracker::hitNothing);
    EXPECT_EQ(g.HitTest(CPoint(80, 80)), CRectTracker::hitNothing);
    EXPECT_EQ(g.GetCurrent()->m_pObject, Obj(1));
}

TEST(MultiRectTracker, RemoveAllEmptiesTheTrackerRectangle) {
    Group g;
    g.AddRect(CRect(10, 10, 60, 40), 1);
    g.HitTest(CPoint(20, 20));
    EXPECT_FALSE(g.m_rect.IsRectEmpty());
    g.RemoveAll();
    EXPECT_EQ(g.GetCount(), 0);
    // A null rectangle has all four coordinates at 0, which is stricter than merely empty, so no
    // old position may remain.
    EXPECT_TRUE(g.m_rect.IsRectNull());
    EXPECT_EQ(g.GetCurrent(), nullptr);

    kvtest::Canvas c(100, 100);
    g.Draw(&c.dc);
    EXPECT_TRUE(c.Ink().IsRectEmpty()); // nothing to draw
}

TEST(MultiRectTracker, DrawFramesEveryMember) {
    Group g;
    g.AddRect(CRect(10, 10, 30, 30), 1);
    g.AddRect(CRect(60, 50, 90, 80), 2);
    kvtest::Canvas c(100, 100);
    g.Draw(&c.dc);
    // This point lies between the two members, inside the bounds of the ink but untouched by
    // either frame.
    EXPECT_EQ(c.Px(40, 40), RGB(255, 255, 255));
    // The ink reaches 4 pixels beyond the members on each side: 10 - 4 = 6 at the left and top, 90
    // + 4 = 94 at the right, 80 + 4 = 84 at the bottom.
    EXPECT_EQ(c.Ink(), CRect(6, 6, 94, 84)); // both true rectangles
}

TEST(MultiRectTracker, AlignToTheFirstMember) {
    struct Case {
        int mode;
        CRect expected;
    } cases[] = {
        {CMultiRectTracker::alignLefts, CRect(0, 10, 41, 20)},
        {CMultiRectTracker::alignCentres, CRect(30, 10, 71, 20)}, // both centres at 50
        {CMultiRectTracker::alignRights, CRect(59, 10, 100, 20)},
        {CMultiRectTracker::alignTops, CRect(300, 0, 341, 10)},
        {CMultiRectTracker::alignMiddles, CRect(300, 20, 341, 30)},
        {CMultiRectTracker::alignBottoms, CRect(300, 40, 341, 50)},
    };
    for (const Case& c : cases) {
        Group g;
        g.AddRect(CRect(0, 0, 100, 50), 1);
        g.AddRect(CRect(300, 10, 341, 20), 2);
        EXPECT_TRUE(g.Align(nullptr, c.mode));
        EXPECT_EQ(g.Rects(), (std::vector<CRect>{CRect(0, 0, 100, 50), c.expected})) << "mode " << c.mode;
    }

    // Centres in integer division hold on negative coordinates too.
    Group n;
    // Integer division rounds towards zero, so -11 / 2 is -5, not -6.
    n.AddRect(CRect(-11, 0, 0, 10), 1); // centre -5
    n.AddRect(CRect(40, 0, 44, 10), 2);
    n.Align(nullptr, CMultiRectTracker::alignCentres);
    const CRect moved = n.Rects()[1];
    EXPECT_EQ((moved.left + moved.right) / 2, -5);
    EXPECT_EQ(moved.Width(), 4);

    Group one;
    one.AddRect(CRect(5, 5, 10, 10), 1);
    // A single member is its own reference: the call succeeds and moves nothing. Only the empty
    // group reports FALSE.
    EXPECT_TRUE(one.Align(nullptr, CMultiRectTracker::alignRights));
    EXPECT_EQ(one.Rects()[0], CRect(5, 5, 10, 10));
    Group empty;
    EXPECT_FALSE(empty.Align(nullptr, CMultiRectTracker::alignLefts));
}

TEST(MultiRectTracker, ArrowKeysMoveTheGroup) {
    Group g;
    g.AddRect(CRect(10, 10, 20, 20), 1);
    g.AddRect(CRect(30, 30, 40, 40), 2);
    EXPECT_TRUE(g.MoveByKey(nullptr, 0x25, 5)); // left
    EXPECT_TRUE(g.MoveByKey(nullptr, 0x28, 2)); // down
    // Both moves add up, 5 to the left and 2 down, so the corner at (10, 10) ends at (5, 12).
    EXPECT_EQ(g.Rects(), (std::vector<CRect>{CRect(5, 12, 15, 22), CRect(25, 32, 35, 42)}));
    Group empty;
    EXPECT_FALSE(empty.MoveByKey(nullptr, 0x27, 1));
}

// Gives each drag test three members and a fresh event script. The script is declared before the
// object that takes it, because members are built in declaration order and destroyed in reverse.
class GroupDrag : public ::testing::Test {
protected:
    kvtest::TrackScript script;
    kvtest::ScopedTrackScript scoped{script};
    CWnd* const wnd = reinterpret_cast<CWnd*>(0x1000);
    Group g;
    void SetUp() override {
        g.AddRect(CRect(10, 10, 60, 40), 1);
        g.AddRect(CRect(100, 10, 150, 40), 2);
        g.AddRect(CRect(200, 50, 230, 90), 3);
    }
};

TEST_F(GroupDrag, MovesEveryMemberBySameOffsetKeepingSizes) {
    script.Move(25, 22);
    script.Move(28, 24);
    script.Up(30, 25);
    EXPECT_TRUE(g.DragGroup(wnd, CPoint(20, 20), nullptr));
    // The offset is the release point minus the start point, (30, 25) - (20, 20) = (10, 5). The
    // moves in between do not add to it.
    EXPECT_EQ(g.Rects(),
              (std::vector<CRect>{CRect(20, 15, 70, 45), CRect(110, 15, 160, 45), CRect(210, 55, 240, 95)}));
    // Outlines of the three followed the drag and are gone at the end.
    ASSERT_GE(script.overlays.size(), 2u);
    EXPECT_EQ(script.overlays[0].size(), 3u);
    EXPECT_TRUE(script.overlays.back().empty());
}

TEST_F(GroupDrag, EscapeKeepsTheMovesSoFar) {
    // Escape and the right button must end a drag in the same way. A new group per pass starts
    // again from the original rectangle.
    for (bool escape : {true, false}) {
        Group h;
        h.AddRect(CRect(10, 10, 60, 40), 1);
        script.Move(30, 25);
        escape ? script.Key(kEscape) : script.RightDown(30, 25);
        script.Move(90, 90); // never reached
        EXPECT_TRUE(h.DragGroup(wnd, CPoint(20, 20), nullptr));
        // The last move before the break was 10 right and 5 down, and it stays applied; the drag
        // therefore reports TRUE.
        EXPECT_EQ(h.Rects()[0], CRect(20, 15, 70, 45));
        EXPECT_TRUE(script.overlays.back().empty());
        // The move to (90, 90) is still queued, and without this the next pass would begin with
        // it.
        script.events.clear();
    }
}

TEST_F(GroupDrag, ClickWithoutMovingChangesNothing) {
    script.Key('A'); // other keys are dropped
    // Releasing at the start point gives an offset of zero, which is reported as FALSE.
    script.Up(20, 20);
    EXPECT_FALSE(g.DragGroup(wnd, CPoint(20, 20), nullptr));
    EXPECT_EQ(g.Rects()[0], CRect(10, 10, 60, 40));
}

TEST_F(GroupDrag, HeldCaptureRefusesTheDrag) {
    script.refuse = true;
    // If this release were processed, the group would move by (20, 20); the unchanged rectangle
    // shows that the refused drag ignores the script.
    script.Up(40, 40);
    EXPECT_FALSE(g.DragGroup(wnd, CPoint(20, 20), nullptr));
    EXPECT_EQ(g.Rects()[0], CRect(10, 10, 60, 40));
}

} // namespace
