// The tracker as the author uses it on objects without an edit window: a click selects and shows
// resize handles, a side handle resizes along its side, a corner along both, the inside moves,
// and the arrow keys nudge the selection from the focused canvas.
#include "editor/EditorFixture.h"
#include "editor/gui/EditViewFixture.h"

#include "dialogs/controls/AspectKeeperRectTracker.h"
#include "objects/media/ComponentVideo.h"
#include "objects/simple/ComponentShape.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "platform/ui/testing/InputSimulation.h"

#include <functional>
#include <string>

namespace kvtest {
namespace {
using kv::ui::SimulateKey;
using kv::ui::SimulateMouse;

// The name is more than a label for messages: the tests compare it with "text box" and "video" to
// choose a screenshot and an expected rectangle, so a renamed entry must be changed there too.
struct Kind {
    const char* name;
    std::function<CComponentBase*(CScrollViewEx*)> make;
};

const Kind kKinds[] = {
    {"text box",
     [](CScrollViewEx* c) -> CComponentBase* {
         auto* t = new CComponentTextbox(c);
         t->GetEdit().SetWindowText(u"Some text");
         return t;
     }},
    {"table",
     [](CScrollViewEx* c) -> CComponentBase* {
         return new CComponentTable(c, 2, 2, 1, 1, 3, RGB(255, 255, 255), CString(), 0, FALSE,
                                    RGB(255, 255, 255), TRUE, RGB(0, 0, 0), RGB(0, 0, 0));
     }},
    {"rectangle", [](CScrollViewEx* c) -> CComponentBase* { return new CComponentRectangle(c); }},
    {"video", [](CScrollViewEx* c) -> CComponentBase* { return new CComponentVideo(c); }},
};

// Runs the same mouse and key steps over each entry of kKinds. Every round places a new object in
// the same rectangle and takes it away at its end, so no round sees the one before.
class CanvasTrackerTest : public EditViewTest {
protected:
    // An object of the kind at (500, 350, 700, 500), shown on the canvas.
    CComponentBase* Place(const Kind& kind) {
        // The position is set before the object joins the page and is shown. The caller has to
        // remove the object again.
        CComponentBase* object = kind.make(Canvas());
        object->SetPosition(kPlaced, FALSE);
        screen->Components.AddTail(object);
        screen->ShowComponents();
        return object;
    }
    // A press and a release at one place (a press on an object starts the tracker's drag).
    void Click(CPoint p) {
        // The script must outlive both mouse calls. Its single point is the press position itself,
        // so the drag ends without moving anything.
        ScriptedDrags drags;
        drags.Add({p});
        SimulateMouse(Canvas(), WM_LBUTTONDOWN, p);
        SimulateMouse(Canvas(), WM_LBUTTONUP, p);
    }
    // The size is 200 by 150, a proportion of 4 to 3 that the video's corner drag relies on. The
    // expected rectangles in the tests are written out as numbers and must change with it.
    static constexpr CRect kPlaced{500, 350, 700, 500};
};

TEST_F(CanvasTrackerTest, AClickSelectsAnObjectWithoutAWindowAndShowsItsHandles) {
    for (const Kind& kind : kKinds) {
        CComponentBase* object = Place(kind);
        Click(CPoint(600, 420));
        EXPECT_EQ(Canvas()->GetSelectedComponent(), object) << kind.name;
        ASSERT_NE(Canvas()->GetTracker(), nullptr) << kind.name;
        EXPECT_NE(Canvas()->GetTracker()->m_nStyle & CRectTracker::resizeOutside, 0u) << kind.name;
        // Arrow keys go to the focused window, so a click has to leave the focus on the canvas for
        // the nudging to work.
        EXPECT_EQ(CWnd::GetFocus(), Canvas()) << kind.name;
        // The handles are painted: the corner handle outside the object is dark.
        CBitmap shown;
        RenderCanvas(shown);
        const int size = Canvas()->GetTracker()->m_nHandleSize;
        // With the handles outside, half a handle beyond the bottom right corner is the middle of
        // that corner's handle. The size is read from the tracker instead of being fixed here.
        EXPECT_TRUE(Pixel(shown, kPlaced.right + size / 2, kPlaced.bottom + size / 2) == RGB(0, 0, 0))
            << kind.name;
        if (std::string(kind.name) == "text box") {
            Screenshot(Canvas(), "edit-canvas-tracker-handles");
        }
        Click(CPoint(900, 620)); // empty page: nothing selected
        EXPECT_EQ(Canvas()->GetSelectedComponent(), nullptr) << kind.name;
        screen->RemoveComponent(object, FALSE, FALSE);
        Canvas()->RemoveComponentWindow(object, TRUE);
    }
}

TEST_F(CanvasTrackerTest, SideHandlesResizeAlongTheirSideCornersBothAndTheInsideMoves) {
    struct Drag {
        const char* what;
        CPoint from;
        CPoint to;
        CRect result;
    };
    for (const Kind& kind : kKinds) {
        // The bound must equal the number of rows in the table below. The table is built inside
        // the loop because its points depend on the handle size, known only once an object is
        // selected.
        for (int i = 0; i < 4; ++i) {
            CComponentBase* object = Place(kind);
            view->SelectComponent(object);
            ASSERT_NE(Canvas()->GetTracker(), nullptr) << kind.name;
            const int size = Canvas()->GetTracker()->m_nHandleSize;
            // Each side drag also strays across its side, and that part must be ignored: the right
            // side moves by (60, 15) but only the right edge changes, from 700 to 760. The corner
            // takes both parts of (-30, -20).
            const Drag all[] = {
                {"right side", CPoint(kPlaced.right + size / 2, 425),
                 CPoint(kPlaced.right + size / 2 + 60, 440), CRect(500, 350, 760, 500)},
                {"bottom side", CPoint(600, kPlaced.bottom + size / 2),
                 CPoint(620, kPlaced.bottom + size / 2 + 40), CRect(500, 350, 700, 540)},
                {"top left corner", CPoint(kPlaced.left - size / 2, kPlaced.top - size / 2),
                 CPoint(kPlaced.left - size / 2 - 30, kPlaced.top - size / 2 - 20),
                 CRect(470, 330, 700, 500)},
                {"inside", CPoint(600, 420), CPoint(640, 450), CRect(540, 380, 740, 530)},
            };
            const Drag& d = all[i];
            ScriptedDrags drags;
            drags.Add({d.to, d.to});
            SimulateMouse(Canvas(), WM_LBUTTONDOWN, d.from);
            SimulateMouse(Canvas(), WM_LBUTTONUP, d.to);
            EXPECT_EQ(drags.Played(), 1) << kind.name << ", " << d.what;
            // A video keeps its proportion on corner handles.
            const bool video = std::string(kind.name) == "video" && std::string(d.what) == "top left corner";
            // The corner drag makes the video 230 wide, and 230 * 150 / 200 is 172.5, expected as
            // 173. The top therefore lands on 500 - 173 = 327 and not on the pointer's 330. Side
            // handles change the proportion of a video like any other object's.
            EXPECT_EQ(object->GetRect(), video ? CRect(470, 327, 700, 500) : d.result)
                << kind.name << ", " << d.what;
            screen->RemoveComponent(object, FALSE, FALSE);
            Canvas()->RemoveComponentWindow(object, TRUE);
            // Drops the selection of the removed object, so that the next round starts without a
            // tracker for it.
            Canvas()->ClearSelection();
        }
    }
}

TEST_F(CanvasTrackerTest, ArrowKeysNudgeTheClickedObjectFromTheFocusedCanvas) {
    for (const Kind& kind : kKinds) {
        CComponentBase* object = Place(kind);
        Click(CPoint(600, 420));
        ASSERT_EQ(Canvas()->GetSelectedComponent(), object) << kind.name;
        CWnd* focused = CWnd::GetFocus();
        ASSERT_NE(focused, nullptr) << kind.name;
        // The keys go to whichever window has the focus, so this also depends on the click having
        // set it. Right and Left cancel out; Shift+Down moves 5 and Up takes back 1, so the object
        // ends 4 lower, at 354.
        SimulateKey(focused, VK_RIGHT);
        SimulateKey(focused, VK_DOWN, kv::ui::kShift);
        SimulateKey(focused, VK_LEFT);
        SimulateKey(focused, VK_UP);
        EXPECT_EQ(object->GetRect(), CRect(500, 354, 700, 504)) << kind.name;
        // The tracker follows the nudged object.
        ASSERT_NE(Canvas()->GetTracker(), nullptr) << kind.name;
        EXPECT_EQ(Canvas()->GetTracker()->m_rect, CRect(500, 354, 700, 504)) << kind.name;
        screen->RemoveComponent(object, FALSE, FALSE);
        Canvas()->RemoveComponentWindow(object, TRUE);
        Canvas()->ClearSelection();
    }
}
} // namespace
} // namespace kvtest
