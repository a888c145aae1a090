// Scripted mouse and keys on the canvas: the drawing tools, line drags with Shift, moves kept in
// the page, the rubber band, the group's arrow moves and Delete with its rules.
#include "editor/gui/EditViewFixture.h"

#include "document/MetaMPage.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/ComponentMagnifier.h"
#include "objects/simple/ComponentLine.h"
#include "objects/simple/ComponentShape.h"
#include "platform/ui/testing/InputSimulation.h"
#include "support/TempDir.h"

#include <cstdio>
#include <string>

namespace kvtest {
namespace {
using kv::ui::SimulateKey;
using kv::ui::SimulateMouse;

// New objects go in at the tail, so the tail is the one just drawn. An empty page gives null; the
// callers that dereference the result directly count on the fixture's objects being there.
CComponentBase* LastObject(CMetaMPage* s) {
    return s->Components.IsEmpty() ? nullptr : s->Components.GetTail();
}

// The rectangle goes into the page's list but is not shown yet. A caller that wants to click it
// calls ShowComponents() afterwards, as the arrow key test does.
CComponentBase* AddRectangle(CMetaMPage* s, const CRect& r) {
    auto* shape = new CComponentRectangle();
    shape->SetPosition(r, FALSE);
    s->Components.AddTail(shape);
    return shape;
}

// The cast is unchecked, so the object must really be a line. The line tool's test asserts kLine
// before it calls this.
std::pair<CPoint, CPoint> PointsOf(CComponentBase* object) {
    POINT a{}, b{};
    static_cast<CComponentLine*>(object)->GetPoints(a, b);
    return {CPoint(a), CPoint(b)};
}

#ifdef KV_KVCOURSE
// Saves the course and returns what the dump command prints. Errors are merged into the text, so a
// failed command shows up in the test's message. A failed save gives "not saved" and a pipe that
// can't be opened gives an empty string; neither contains the text searched for. The path stands
// in single quotes and so must not contain one.
std::string DumpOf(CKestrovaDoc& course, const TempDir& dir) {
    const std::string path = dir / "drawn.ksv";
    if (!course.SaveCourseFile(CString(path))) {
        return "not saved";
    }
    const std::string command = "'" KV_KVCOURSE "' dump '" + path + "' 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return out;
    }
    char buf[4096];
    size_t n = 0;
    // fread() may return less than a full buffer and adds no terminating null, so exactly n bytes
    // are appended each time. A count of 0 ends the loop.
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) {
        out.append(buf, n);
    }
    pclose(pipe);
    return out;
}
#endif

TEST_F(EditViewTest, TheRectangleToolAddsTheDragClampedToThePage) {
    ScopedHome home;
    TempDir dir;
    // Cleared first so that the IsModified() check at the end can only be satisfied by the drag.
    Course().SetModifiedFlag(FALSE);
    view->Drawing().OnRectangle();
    SimulateMouse(Canvas(), WM_LBUTTONDOWN, CPoint(900, 600));
    SimulateMouse(Canvas(), WM_MOUSEMOVE, CPoint(1100, 700), 0);
    SimulateMouse(Canvas(), WM_LBUTTONUP, CPoint(1100, 700));
    Pump();
    CComponentBase* added = LastObject(screen);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetType(), kv::kRectangle);
    // The page is 1008 by 680, and the drag ends at (1100, 700). Both coordinates are cut to the
    // page's edge, which leaves 1008 - 900 = 108 by 680 - 600 = 80, the size the status bar must
    // show too.
    EXPECT_EQ(added->GetRect(), CRect(900, 600, 1008, 680));
    EXPECT_EQ(status.position, CPoint(900, 600));
    EXPECT_EQ(status.size, CSize(108, 80));
    // One finished drag releases the tool exactly once, and the canvas is no longer armed for a
    // second rectangle.
    ASSERT_EQ(status.clearedTools.size(), 1u);
    EXPECT_EQ(status.clearedTools[0], kv::editor::kRectangleTool);
    EXPECT_FALSE(Canvas()->IsToolArmed());
    EXPECT_TRUE(Course().IsModified());
#ifdef KV_KVCOURSE
    const std::string dump = DumpOf(Course(), dir);
    EXPECT_NE(dump.find("CComponentRectangle\n    type code: 10\n    rect: (900,600)-(1008,680)"),
              std::string::npos)
        << dump;
#endif
}

TEST_F(EditViewTest, OnAScrolledCanvasToolsAndMovesWorkInPagePixels) {
    // The view is made smaller than the page so that the canvas has room to scroll.
    view->MoveWindow(0, 0, 800, 500, TRUE);
    Pump();
    Canvas()->ScrollToPosition(CPoint(300, 150));
    const CPoint scroll = Canvas()->GetScrollPosition();
    // Every expected rectangle below is client position plus this offset, so the test stops here
    // if the scroll was cut short.
    ASSERT_EQ(scroll, CPoint(300, 150));
    view->Drawing().OnRectangle();
    SimulateMouse(Canvas(), WM_LBUTTONDOWN, CPoint(100, 100));
    SimulateMouse(Canvas(), WM_MOUSEMOVE, CPoint(200, 150));
    SimulateMouse(Canvas(), WM_LBUTTONUP, CPoint(200, 150));
    // Client (100, 100) plus scroll (300, 150) is page (400, 250), and client (200, 150) is page
    // (500, 300).
    EXPECT_EQ(LastObject(screen)->GetRect(), CRect(400, 250, 500, 300));
    EXPECT_EQ(Canvas()->GetScrollPosition(), scroll);

    view->SelectComponent(rectangle); // (100, 100, 400, 300): client (-200, -50, 100, 150)
    ScriptedDrags drags;
    // The script feeds the drag loop that the press on the selected rectangle starts, so it has to
    // exist before the press. From the press at (50, 50) to (90, 80) is a move of (40, 30), which
    // takes the corner from (100, 100) to (140, 130).
    drags.Add({CPoint(60, 60), CPoint(90, 80)});
    SimulateMouse(Canvas(), WM_LBUTTONDOWN, CPoint(50, 50));
    SimulateMouse(Canvas(), WM_LBUTTONUP, CPoint(90, 80));
    EXPECT_EQ(rectangle->GetRect(), CRect(140, 130, 440, 330));
    EXPECT_EQ(Canvas()->GetScrollPosition(), scroll);
}

TEST_F(EditViewTest, ShiftSquaresTheEllipseToolAndSnapsTheLineTool) {
    view->Drawing().OnCircle();
    SimulateMouse(Canvas(), WM_LBUTTONDOWN, CPoint(100, 500));
    SimulateMouse(Canvas(), WM_MOUSEMOVE, CPoint(160, 640), kv::ui::kShift);
    SimulateMouse(Canvas(), WM_LBUTTONUP, CPoint(160, 640));
    EXPECT_EQ(LastObject(screen)->GetType(), kv::kEllipse);
    // The drag is 60 wide and 140 high; with Shift the longer side counts for both, giving 140 by
    // 140 from (100, 500). Shift is sent with the move only, and the release without it must keep
    // the square.
    EXPECT_EQ(LastObject(screen)->GetRect(), CRect(100, 500, 240, 640));

    view->Drawing().OnLine();
    SimulateMouse(Canvas(), WM_LBUTTONDOWN, CPoint(500, 600));
    SimulateMouse(Canvas(), WM_MOUSEMOVE, CPoint(700, 530), kv::ui::kShift); // 19 degrees: horizontal
    SimulateMouse(Canvas(), WM_LBUTTONUP, CPoint(700, 530));
    ASSERT_EQ(LastObject(screen)->GetType(), kv::kLine);
    EXPECT_EQ(PointsOf(LastObject(screen)), std::make_pair(CPoint(500, 600), CPoint(700, 600)));
}

TEST_F(EditViewTest, ALineDraggedByOneEndWithShiftSnapsAndMarksTheCourseModified) {
    // The pointer's x is kept and y follows from the snapped angle. For (300, 515) the offset is
    // (200, 115), about 30 degrees, and 45 degrees makes it (200, 200), so the end lands on (300,
    // 600).
    struct Case {
        CPoint to;
        CPoint snapped;
    };
    // From (100, 400): 20 degrees ends horizontal, 30 degrees at 45.
    for (const Case& c :
         {Case{CPoint(600, 582), CPoint(600, 400)}, Case{CPoint(300, 515), CPoint(300, 600)}}) {
        // The previous round moved the far end, so each round sets both ends again before it
        // clears the modified flag.
        static_cast<CComponentLine*>(line)->SetPoints(CPoint(100, 400), CPoint(900, 450), TRUE);
        Course().SetModifiedFlag(FALSE);
        // (500, 425) is the midpoint of the line, well away from both ends, so this click selects
        // without taking hold of an end.
        SimulateMouse(Canvas(), WM_LBUTTONDOWN, CPoint(500, 425)); // selects the line
        SimulateMouse(Canvas(), WM_LBUTTONUP, CPoint(500, 425));
        ASSERT_EQ(Canvas()->GetSelectedComponent(), line);
        ASSERT_NE(Canvas()->GetLineTracker(), nullptr);
        ScriptedDrags drags;
        drags.Add({CPoint(700, 480), c.to}, MK_SHIFT);
        // The press is on the line's second end, which is the one that moves; the first must still
        // be at (100, 400) afterwards.
        SimulateMouse(Canvas(), WM_LBUTTONDOWN, CPoint(900, 450), kv::ui::kShift);
        SimulateMouse(Canvas(), WM_LBUTTONUP, c.to);
        EXPECT_EQ(drags.Played(), 1);
        EXPECT_EQ(PointsOf(line), std::make_pair(CPoint(100, 400), c.snapped));
        EXPECT_TRUE(Course().IsModified());
        EXPECT_TRUE(screen->IsThumbDirty());
    }
}

TEST_F(EditViewTest, AMoveDraggedPastTheRightEdgeKeepsTheWidthAndShowsInTheStatusBar) {
    view->SelectComponent(rectangle);
    ASSERT_NE(Canvas()->GetTracker(), nullptr);
    ScriptedDrags drags;
    drags.Add({CPoint(600, 200), CPoint(1050, 250)});
    SimulateMouse(Canvas(), WM_LBUTTONDOWN, CPoint(250, 200));
    SimulateMouse(Canvas(), WM_LBUTTONUP, CPoint(1050, 250));
    // The move is (800, 50), which would put the rectangle at 900 to 1200. It is pushed back until
    // its right edge is 1008, so the left becomes 1008 - 300 = 708, while the vertical move of 50
    // is kept in full.
    EXPECT_EQ(rectangle->GetRect(), CRect(708, 150, 1008, 350));
    EXPECT_EQ(status.position, CPoint(708, 150));
    EXPECT_EQ(status.size, CSize(300, 200));
}

TEST_F(EditViewTest, ARubberBandSelectsTheObjectsWhollyInside) {
    struct Case {
        CPoint corner;
        int selected;
    };
    // From (50, 50), the first band encloses the rectangle at (100, 100, 400, 300) but not the
    // line, the second cuts through the rectangle, and the third encloses both. The empty case
    // follows one that grouped an object, so it also shows that a new band replaces the old group.
    for (const Case& c : {Case{CPoint(450, 350), 1}, Case{CPoint(300, 200), 0}, Case{CPoint(950, 500), 2}}) {
        ScriptedDrags drags;
        drags.Add({CPoint(200, 200), c.corner});
        SimulateMouse(Canvas(), WM_LBUTTONDOWN, CPoint(50, 50));
        SimulateMouse(Canvas(), WM_LBUTTONUP, c.corner);
        EXPECT_EQ(drags.Played(), 1);
        // Objects taken by a band are held in the multi tracker alone, even when there is just
        // one; the single selection stays null.
        EXPECT_EQ(Canvas()->GetSelectedComponent(), nullptr);
        ASSERT_EQ(Canvas()->GetMultiTracker().GetCount(), c.selected) << c.corner.x;
        if (c.selected > 0) {
            EXPECT_EQ(Canvas()->GetMultiTracker().GetAt(0)->m_pObject, rectangle);
        }
    }
}

TEST_F(EditViewTest, ArrowKeysMoveAGroupUnlessOneMemberTouchesThatEdge) {
    CComponentBase* atEdge = AddRectangle(screen, CRect(0, 500, 60, 560));
    screen->ShowComponents();
    ScriptedDrags clicksOnly; // plain clicks: no band is dragged
    SimulateMouse(Canvas(), WM_LBUTTONDOWN, CPoint(30, 530), kv::ui::kControl);
    SimulateMouse(Canvas(), WM_LBUTTONUP, CPoint(30, 530), kv::ui::kControl);
    SimulateMouse(Canvas(), WM_LBUTTONDOWN, CPoint(200, 200), kv::ui::kControl);
    SimulateMouse(Canvas(), WM_LBUTTONUP, CPoint(200, 200), kv::ui::kControl);
    ASSERT_EQ(Canvas()->GetMultiTracker().GetCount(), 2);
    struct Case {
        UINT key;
        UINT modifiers;
        CRect edge;
        CRect other;
    };
    // The rows build on each other: each expects the position the row before left, so their order
    // matters. Left is refused because one member is already at x = 0, and the other must not move
    // without it.
    const Case cases[] = {
        {VK_LEFT, 0, CRect(0, 500, 60, 560), CRect(100, 100, 400, 300)}, // refused as a whole
        {VK_RIGHT, 0, CRect(1, 500, 61, 560), CRect(101, 100, 401, 300)},
        {VK_RIGHT, kv::ui::kShift, CRect(6, 500, 66, 560), CRect(106, 100, 406, 300)}, // Shift: 5 pixels
        {VK_UP, 0, CRect(6, 499, 66, 559), CRect(106, 99, 406, 299)},
    };
    for (const Case& c : cases) {
        SimulateKey(Canvas(), c.key, c.modifiers);
        EXPECT_EQ(atEdge->GetRect(), c.edge) << c.key;
        EXPECT_EQ(rectangle->GetRect(), c.other) << c.key;
    }
}

TEST_F(EditViewTest, CtrlClickTwiceGroupsTheObjectOnceAndDeleteFreesItOnce) {
    const int before = ScreenObjectCount();
    ScriptedDrags clicksOnly;
    // The second Ctrl+click must neither add the object again nor take it out. Two entries for one
    // object would make Delete handle the same pointer twice.
    for (int i = 0; i < 2; ++i) {
        SimulateMouse(Canvas(), WM_LBUTTONDOWN, CPoint(200, 200), kv::ui::kControl);
        SimulateMouse(Canvas(), WM_LBUTTONUP, CPoint(200, 200), kv::ui::kControl);
    }
    ASSERT_EQ(Canvas()->GetMultiTracker().GetCount(), 1);
    SimulateKey(Canvas(), VK_DELETE);
    EXPECT_EQ(ScreenObjectCount(), before - 1);
    // The pointer is only compared here; after the delete it must not be dereferenced.
    EXPECT_EQ(screen->Components.Find(rectangle), nullptr);
    EXPECT_EQ(Canvas()->GetMultiTracker().GetCount(), 0);
}

TEST_F(EditViewTest, AnObjectDeletedByItsOwnCommandLeavesTheGroupAndTheSelection) {
    ScriptedDrags drags;
    drags.Add({CPoint(300, 300), CPoint(950, 500)});
    SimulateMouse(Canvas(), WM_LBUTTONDOWN, CPoint(50, 50));
    SimulateMouse(Canvas(), WM_LBUTTONUP, CPoint(950, 500));
    ASSERT_EQ(Canvas()->GetMultiTracker().GetCount(), 2);
    // This bypasses the Delete key and its handling of the group, so the group itself has to drop
    // its entry for the object.
    Canvas()->DeleteComponent(rectangle);
    ASSERT_EQ(Canvas()->GetMultiTracker().GetCount(), 1);
    EXPECT_EQ(Canvas()->GetMultiTracker().GetAt(0)->m_pObject, line);
    SimulateKey(Canvas(), VK_RIGHT); // moves what is left, and nothing freed
    EXPECT_EQ(PointsOf(line), std::make_pair(CPoint(101, 400), CPoint(901, 450)));
    // The second half repeats the check for a single selection, where the line has a line tracker
    // that must go along with it.
    view->SelectComponent(line);
    Canvas()->DeleteComponent(line);
    EXPECT_EQ(Canvas()->GetSelectedComponent(), nullptr);
    EXPECT_EQ(Canvas()->GetLineTracker(), nullptr);
    Canvas()->UpdateWindow(); // a paint with nothing selected
}

// A picture that shares "lens.png" with its magnifier.
struct MagnifierPair {
    CComponentImage* image = nullptr;
    CComponentMagnifier* magnifier = nullptr;
};
// The page's list holds both objects, and the returned pointers are good only until a test deletes
// them. The key and the file name must be equal, since they are what ties the two together.
MagnifierPair AddMagnifierPair(CMetaMPage* s) {
    MagnifierPair p;
    p.image = new CComponentImage();
    p.image->SetPosition(CRect(500, 100, 600, 200), FALSE);
    p.image->SetMagnifier(TRUE);
    p.image->SetMagnifierKey(CString(u"lens.png"));
    s->Components.AddTail(p.image);
    p.magnifier = new CComponentMagnifier();
    p.magnifier->SetPosition(CRect(650, 100, 750, 200), FALSE);
    p.magnifier->SetImageFile(CString(u"lens.png"));
    s->Components.AddTail(p.magnifier);
    s->ShowComponents();
    return p;
}

TEST_F(EditViewTest, DeletingAMagnifierClearsItsPictureAndDeletingThePictureTakesTheMagnifier) {
    MagnifierPair pair = AddMagnifierPair(screen);
    view->SelectComponent(pair.magnifier);
    SimulateKey(Canvas(), VK_DELETE);
    EXPECT_EQ(screen->Components.Find(pair.magnifier), nullptr);
    EXPECT_FALSE(pair.image->GetMagnifier());
    EXPECT_TRUE(pair.image->GetMagnifierKey().IsEmpty());
    EXPECT_EQ(status.position, CPoint(0, 0));

    // The first picture is still on the page in the same place, but its key was cleared, so only
    // the new pair shares the file name. Selecting by pointer avoids hitting the wrong one of the
    // two overlapping pictures.
    pair = AddMagnifierPair(screen);
    view->SelectComponent(pair.image);
    SimulateKey(Canvas(), VK_DELETE);
    EXPECT_EQ(screen->Components.Find(pair.image), nullptr);
    EXPECT_EQ(screen->Components.Find(pair.magnifier), nullptr);
}

TEST_F(EditViewTest, GroupDeleteAppliesTheSingleObjectRules) {
    MagnifierPair pair = AddMagnifierPair(screen);
    auto* kept = new CComponentBackgroundImage();
    kept->SetPosition(CRect(520, 120, 560, 160), FALSE);
    screen->Components.AddTail(kept);
    screen->ShowComponents();
    // The band takes the picture, its magnifier and the background part.
    ScriptedDrags drags;
    drags.Add({CPoint(700, 180), CPoint(760, 210)});
    SimulateMouse(Canvas(), WM_LBUTTONDOWN, CPoint(490, 90));
    SimulateMouse(Canvas(), WM_LBUTTONUP, CPoint(760, 210));
    ASSERT_EQ(Canvas()->GetMultiTracker().GetCount(), 3);
    // Deleting the picture also takes its magnifier, which is a group member in its own right, so
    // the group's delete must cope with a member that goes while it runs. The background part is
    // in the group yet must survive.
    SimulateKey(Canvas(), VK_DELETE);
    EXPECT_EQ(screen->Components.Find(pair.image), nullptr);
    EXPECT_EQ(screen->Components.Find(pair.magnifier), nullptr);
    EXPECT_NE(screen->Components.Find(kept), nullptr);
}

TEST_F(EditViewTest, CtrlZOnTheCanvasChangesNothing) {
    view->SelectComponent(rectangle);
    const int before = ScreenObjectCount();
    // Both the object count and the selected rectangle's place are compared, so neither a removal
    // nor a move can pass unnoticed.
    SimulateKey(Canvas(), 'Z', kv::ui::kControl);
    EXPECT_EQ(ScreenObjectCount(), before);
    EXPECT_EQ(rectangle->GetRect(), CRect(100, 100, 400, 300));
}
} // namespace
} // namespace kvtest
