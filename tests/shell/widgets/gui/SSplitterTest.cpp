// The splitter window with real panes: set-up from the profile, drags with synthesized mouse
// input, Escape, the move message, hiding the first pane, and the positions it stores.
#include "shell/widgets/SSplitter.h"

#include "platform/base/settings/Profile.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/MessageMap.h"
#include "support/TempDir.h"
#include "support/ui/GuiTest.h"

namespace {

// Larger than 65535, so it does not fit in 16 bits; the profile sections checked below carry the
// whole number after a v or h for the split direction.
constexpr UINT kSplitterId = 70001;

// The outer window of the tests. It records what reaches it from the splitter: move messages,
// button presses and keys in order of arrival.
class Parent : public CWnd {
public:
    int moved = 0;
    int buttonDowns = 0;
    std::vector<UINT> keys;

protected:
    afx_msg LRESULT OnMoved(WPARAM, LPARAM) {
        ++moved;
        return 0;
    }
    afx_msg void OnLButtonDown(UINT, CPoint) { ++buttonDowns; }
    afx_msg void OnKeyDown(UINT nChar, UINT, UINT) { keys.push_back(nChar); }
    DECLARE_MESSAGE_MAP()
};

// A handler runs only if it has an entry here; without one its counter would stay at zero.
BEGIN_MESSAGE_MAP(Parent, CWnd)
ON_MESSAGE(UWM_SPLITTER_MOVED, &Parent::OnMoved)
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class SplitterTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The home member already exists at this point, so HOME and the XDG folders point at a
        // temporary folder before the profile is first used.
        kv::SetProfileRegistryKey("Dunmarle", "Kestrova 8");
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, u"Splitter", WS_OVERLAPPEDWINDOW, CRect(0, 0, 820, 640), nullptr, 0));
        parent.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // Destroys the windows while their C++ objects still live, and before the base counts
            // what is left; the vectors free the objects later, with the fixture.
            parent.DestroyWindow();
        }
        kvtest::GuiTest::TearDown();
    }
    // Makes a splitter with two new panes; the splitter and the panes go with the parent.
    CSSplitter* Make(DWORD split, UINT min1, UINT min2) {
        auto* first = new CWnd;
        auto* second = new CWnd;
        // The panes start as empty children of the parent; the splitter's Create takes them over,
        // makes itself their parent and gives them their size.
        first->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(), &parent, 1);
        second->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(), &parent, 2);
        // Panes are appended, so after a second Make indexes 0 and 1 still mean the panes of the
        // first splitter.
        panes.push_back(std::unique_ptr<CWnd>(first));
        panes.push_back(std::unique_ptr<CWnd>(second));
        auto* s = new CSSplitter;
        splitters.push_back(std::unique_ptr<CSSplitter>(s));
        EXPECT_TRUE(s->Create(WS_CHILD | WS_VISIBLE | split, &parent, first, second, kSplitterId,
                              CRect(0, 0, 800, 600), min1, min2));
        kvtest::Pump();
        return s;
    }
    // One complete drag in the splitter's client coordinates. The press has to land on the bar, or
    // no drag starts.
    void Drag(CSSplitter* s, CPoint from, CPoint to) {
        kv::ui::SimulateMouse(s, WM_LBUTTONDOWN, from);
        kv::ui::SimulateMouse(s, WM_MOUSEMOVE, to);
        kv::ui::SimulateMouse(s, WM_LBUTTONUP, to);
    }
    CRect PaneRect(CSSplitter* s, int index) {
        CRect r;
        panes[static_cast<size_t>(index)]->GetWindowRect(&r);
        // Window rectangles are in screen coordinates; converted, they can be compared with the
        // size the splitter was created with.
        s->ScreenToClient(&r);
        return r;
    }

    kvtest::ScopedHome home;
    Parent parent;
    std::vector<std::unique_ptr<CWnd>> panes;
    std::vector<std::unique_ptr<CSSplitter>> splitters;
};

TEST_F(SplitterTest, NewVerticalSplitterUsesTwiceTheMinimumThenTheStoredPosition) {
    CSSplitter* s = Make(CSSplitter::splitVertical, 150, 100);
    EXPECT_EQ(s->GetSplitType(), 1);
    // Nothing is stored yet in the fresh home folder, so the first pane gets twice its minimum: 2
    // * 150 = 300.
    EXPECT_EQ(s->GetSplitterPos(), 300);
    EXPECT_EQ(PaneRect(s, 0), CRect(0, 0, 300, 600));
    // The bar takes the 3 pixels from 300 to 302, so the second pane begins at 303.
    EXPECT_EQ(PaneRect(s, 1), CRect(303, 0, 800, 600));
    EXPECT_EQ(panes[0]->GetParent(), s);
    EXPECT_EQ(panes[0]->GetOwner(), &parent);

    Drag(s, CPoint(301, 50), CPoint(451, 50));
    // The bar is centred on the pointer, one pixel to each side: a release at 451 puts its left
    // edge at 450.
    EXPECT_EQ(s->GetSplitterPos(), 450);
    EXPECT_EQ(parent.moved, 1); // once per completed drag of a vertical bar
    EXPECT_EQ(parent.buttonDowns, 1);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // The stored value is read after the window is gone, and a new splitter with the same id and
    // direction then starts at 450 instead of 300.
    s->DestroyWindow();
    EXPECT_EQ(kv::GetProfileInt(u"splt\\init_v70001", u"VertSplitPos", 0), 450u);

    CSSplitter* again = Make(CSSplitter::splitVertical, 150, 100);
    EXPECT_EQ(again->GetSplitterPos(), 450);
}

TEST_F(SplitterTest, DragBeyondTheRightMinimumIsClamped) {
    CSSplitter* s = Make(CSSplitter::splitVertical, 150, 100);
    Drag(s, CPoint(301, 50), CPoint(790, 50));
    EXPECT_EQ(s->GetSplitterPos(), 699); // bar centred at 800 - 100
    // The bar covers 699 to 701, so the pane runs from 702 to 800 and is 98 wide, slightly under
    // the minimum of 100 because that is measured to the bar's centre.
    EXPECT_EQ(PaneRect(s, 1).Width(), 98);
    // A click that is not on the bar starts nothing and sends no move message.
    kv::ui::SimulateClick(s, CPoint(100, 50));
    EXPECT_EQ(parent.moved, 1);
}

TEST_F(SplitterTest, EscapeDuringADragLeavesThePanes) {
    CSSplitter* s = Make(CSSplitter::splitVertical, 150, 100);
    kv::ui::SimulateMouse(s, WM_LBUTTONDOWN, CPoint(301, 50));
    kv::ui::SimulateMouse(s, WM_MOUSEMOVE, CPoint(500, 50));
    kv::ui::SimulateKey(s, VK_ESCAPE);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // The late release finds no drag in progress, so the bar stays at 300 and the parent hears
    // nothing.
    kv::ui::SimulateMouse(s, WM_LBUTTONUP, CPoint(500, 50));
    EXPECT_EQ(s->GetSplitterPos(), 300);
    EXPECT_EQ(parent.moved, 0);
}

TEST_F(SplitterTest, HideAndRestoreTheFirstPaneAndResize) {
    CSSplitter* s = Make(CSSplitter::splitVertical, 150, 100);
    s->HideFirstPane();
    EXPECT_FALSE(panes[0]->IsWindowVisible());
    EXPECT_EQ(PaneRect(s, 1), CRect(0, 0, 800, 600));
    // Resizing while the first pane is hidden must keep the second one over the whole client area,
    // with no room left for the bar.
    s->MoveWindow(0, 0, 700, 500);
    kvtest::Pump();
    EXPECT_EQ(PaneRect(s, 1), CRect(0, 0, 700, 500));
    s->RestoreFirstPane();
    EXPECT_TRUE(panes[0]->IsWindowVisible());
    // The width from before the hiding comes back, with the height of the resized splitter.
    EXPECT_EQ(PaneRect(s, 0), CRect(0, 0, 300, 500));
    s->MoveWindow(0, 0, 1000, 500);
    kvtest::Pump();
    EXPECT_EQ(PaneRect(s, 0), CRect(0, 0, 300, 500)); // widening keeps the left width
}

TEST_F(SplitterTest, HorizontalDragsSendNoMoveMessage) {
    CSSplitter* s = Make(CSSplitter::splitHorizontal, 100, 80);
    EXPECT_TRUE(s->IsHorizontal());
    // The height is 600 and the second minimum 80, so the position is 600 - 2 * 80 = 440.
    EXPECT_EQ(s->GetSplitterPos(), 440); // bottom pane of twice the second minimum
    Drag(s, CPoint(400, 439), CPoint(400, 300));
    // For a horizontal bar the position lies one pixel past the pointer: 300 gives 301.
    EXPECT_EQ(s->GetSplitterPos(), 301);
    EXPECT_EQ(parent.moved, 0);
    s->DestroyWindow();
    // The horizontal position is stored as the distance from the bottom, 600 - 301 = 299, unlike
    // the vertical one, which is stored as it stands.
    EXPECT_EQ(kv::GetProfileInt(u"splt\\init_h70001", u"HorizSplitPos", 0), 299u);
}

TEST_F(SplitterTest, KeysForTheEditViewGoToTheParent) {
    CSSplitter* s = Make(CSSplitter::splitVertical, 150, 100);
    kv::ui::SimulateKey(s, VK_F5);
    kv::ui::SimulateKey(s, 'X');
    kv::ui::SimulateKey(s, 'C', kv::ui::kControl);
    // F10 arrives as a system key; with Ctrl it is passed on as a plain key like Ctrl+F1 to F12.
    kv::ui::SimulateKey(s, VK_F10, kv::ui::kControl);
    kv::ui::SimulateKey(s, VK_F9, kv::ui::kControl);
    kv::ui::SimulateKey(s, VK_F10);
    // The plain X and the F10 without Ctrl are missing: the splitter passes on neither of them.
    EXPECT_EQ(parent.keys, (std::vector<UINT>{VK_F5, 'C', VK_F10, VK_F9}));
}

TEST_F(SplitterTest, NestedSplitterMovesAreHeardByTheOuterParent) {
    CSSplitter* s = Make(CSSplitter::splitVertical, 150, 100);
    // Sent straight to the splitter, as a splitter inside one of its panes would do; it has to
    // pass the message on to its own parent.
    s->SendMessage(UWM_SPLITTER_MOVED, 0, 0);
    EXPECT_EQ(parent.moved, 1);
}

} // namespace
