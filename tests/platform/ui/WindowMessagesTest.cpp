// Windows and their messages: custom messages sent and posted, timers, focus, creation and
// destruction order, input translated from the toolkit.
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/Wnd.h"
#include "support/ui/GuiTest.h"

#include <memory>
#include <string>
#include <vector>

namespace {
constexpr UINT UWM_LIST_CHANGED = 0x13A1;
constexpr UINT UWM_CELL_EDITED = 0x83FD;

// One log shared by all Recorder windows, so a test can check the order of messages across
// windows; the name before the dot tells whose message it was.
std::vector<std::string> g_events;

// A window that logs what reaches it. The creation, destruction and focus handlers write their
// entry first and then call CWnd, so whatever the base handler sets off is logged after it. Keys,
// clicks and sizes are logged and not passed on.
class Recorder : public CWnd {
public:
    std::string name;
    WPARAM lastW = 0;
    LPARAM lastL = 0;
    bool postFromHandler = false;
    bool failCreate = false;
    bool deleted = false;
    int timerTicks = 0;

protected:
    afx_msg LRESULT OnListChanged(WPARAM w, LPARAM l) {
        g_events.push_back(name + ".list_changed");
        lastW = w;
        lastL = l;
        // The message is posted before the end marker is logged. If posting ran the handler
        // inline, the cell_edited entry would come before handler_end.
        if (postFromHandler) {
            PostMessage(UWM_CELL_EDITED, 7, 8);
            g_events.push_back(name + ".handler_end");
        }
        // A non-zero result, so that the sender can tell it from a default of 0.
        return 42;
    }
    afx_msg LRESULT OnCellEdited(WPARAM w, LPARAM l) {
        g_events.push_back(name + ".cell_edited." + std::to_string(w) + "." + std::to_string(l));
        return 0;
    }
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        g_events.push_back(name + ".create");
        // Returning -1 from OnCreate refuses the creation. The entry is logged before this, so
        // even a refused window leaves its "create".
        if (failCreate) {
            return -1;
        }
        return CWnd::OnCreate(cs);
    }
    afx_msg void OnDestroy() {
        g_events.push_back(name + ".destroy");
        CWnd::OnDestroy();
    }
    afx_msg void OnNcDestroy() {
        g_events.push_back(name + ".ncdestroy");
        CWnd::OnNcDestroy();
    }
    afx_msg void OnSetFocus(CWnd* old) {
        g_events.push_back(name + ".setfocus");
        CWnd::OnSetFocus(old);
    }
    afx_msg void OnKillFocus(CWnd* next) {
        g_events.push_back(name + ".killfocus");
        CWnd::OnKillFocus(next);
    }
    afx_msg void OnTimer(UINT_PTR id) {
        // Ticks are counted for timer 5 alone and kept out of g_events, because their number
        // depends on timing and would upset exact comparisons of the log.
        if (id == 5) {
            ++timerTicks;
        }
    }
    afx_msg void OnKeyDown(UINT nChar, UINT, UINT) {
        g_events.push_back(name + ".keydown." + std::to_string(nChar));
    }
    afx_msg void OnChar(UINT nChar, UINT, UINT) {
        g_events.push_back(name + ".char." + std::to_string(nChar));
    }
    afx_msg void OnLButtonDown(UINT flags, CPoint pt) {
        g_events.push_back(name + ".lbuttondown." + std::to_string(pt.x) + "," + std::to_string(pt.y) +
                           ((flags & MK_CONTROL) ? ".ctrl" : ""));
    }
    afx_msg void OnSize(UINT, int cx, int cy) {
        g_events.push_back(name + ".size." + std::to_string(cx) + "x" + std::to_string(cy));
    }

    DECLARE_MESSAGE_MAP()
};

// A handler runs only if it has an entry here; a new afx_msg method without one would never be
// called.
BEGIN_MESSAGE_MAP(Recorder, CWnd)
ON_MESSAGE(UWM_LIST_CHANGED, &Recorder::OnListChanged)
ON_MESSAGE(UWM_CELL_EDITED, &Recorder::OnCellEdited)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_NCDESTROY()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_TIMER()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_LBUTTONDOWN()
ON_WM_SIZE()
END_MESSAGE_MAP()

class HeapRecorder : public Recorder {
public:
    // Must point to a flag that outlives the window before the window is destroyed, since
    // PostNcDestroy writes through it without checking.
    bool* deletedFlag = nullptr;
    void PostNcDestroy() override {
        *deletedFlag = true;
        // The window frees itself here, so it must come from new, and nobody may touch the pointer
        // once its destruction has run. The flag is set first because the member is gone after
        // this line.
        delete this;
    }
};

class WindowMessages : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        g_events.clear();
    }
    // Makes a top-level window without a parent and without WS_VISIBLE, so it stays hidden until
    // ShowWindow. The result is returned rather than asserted because one test expects the
    // creation to fail.
    static BOOL MakeTop(CWnd& w) {
        return w.CreateEx(0, nullptr, u"Test window", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0);
    }
};
} // namespace

TEST_F(WindowMessages, SendMessageRunsTheHandlerBeforeItReturnsWithBothParameters) {
    Recorder top;
    top.name = "top";
    ASSERT_TRUE(MakeTop(top));
    // Drops what creation logged, so the comparison below sees only the message sent.
    g_events.clear();
    // The negative LPARAM shows that the sign survives the trip; the handler's 42 comes back as
    // the result of the call.
    LRESULT r = top.SendMessage(UWM_LIST_CHANGED, 0x1234, -5);
    EXPECT_EQ(r, 42);
    EXPECT_EQ(g_events, (std::vector<std::string>{"top.list_changed"}));
    EXPECT_EQ(top.lastW, 0x1234u);
    EXPECT_EQ(top.lastL, -5);
    top.DestroyWindow();
}

TEST_F(WindowMessages, PostMessageRunsAfterTheCurrentHandlerReturns) {
    Recorder top;
    top.name = "top";
    top.postFromHandler = true;
    ASSERT_TRUE(MakeTop(top));
    g_events.clear();
    top.SendMessage(UWM_LIST_CHANGED);
    // SendMessage has returned but nothing has been pumped, so the posted message is still
    // waiting. Only Pump lets it run, with its parameters 7 and 8.
    EXPECT_EQ(g_events, (std::vector<std::string>{"top.list_changed", "top.handler_end"}));
    kvtest::Pump();
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"top.list_changed", "top.handler_end", "top.cell_edited.7.8"}));
    top.DestroyWindow();
}

TEST_F(WindowMessages, PostedMessagesToADestroyedWindowAreDropped) {
    Recorder top;
    top.name = "top";
    ASSERT_TRUE(MakeTop(top));
    // Accepted, because the window still exists; the message is left in the queue when the window
    // goes.
    EXPECT_TRUE(top.PostMessage(UWM_CELL_EDITED, 1, 2));
    top.DestroyWindow();
    // Removes the destruction entries, so anything logged during Pump could only be the stale
    // message.
    g_events.clear();
    kvtest::Pump();
    EXPECT_TRUE(g_events.empty());
    EXPECT_FALSE(top.PostMessage(UWM_CELL_EDITED, 1, 2));
}

TEST_F(WindowMessages, CreationAndDestructionFollowThePlatformOrder) {
    bool childDeleted = false;
    Recorder top;
    top.name = "top";
    ASSERT_TRUE(MakeTop(top));
    // Heap-made and self-deleting: after top.DestroyWindow() the pointer dangles, and only
    // childDeleted may be read.
    auto* child = new HeapRecorder;
    child->name = "child";
    child->deletedFlag = &childDeleted;
    ASSERT_TRUE(child->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 40), &top, 7));
    EXPECT_EQ(child->GetDlgCtrlID(), 7);
    EXPECT_EQ(top.GetDlgItem(7), child);
    EXPECT_EQ(child->GetParent(), &top);
    g_events.clear();
    top.DestroyWindow();
    // The parent hears of its destruction first and finishes last: its children go completely,
    // destroy and then ncdestroy, between its own two messages.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"top.destroy", "child.destroy", "child.ncdestroy", "top.ncdestroy"}));
    EXPECT_TRUE(childDeleted);
    EXPECT_EQ(top.m_hWnd, nullptr);
}

TEST_F(WindowMessages, CreateFailsWhenOnCreateRefuses) {
    Recorder top;
    top.name = "top";
    top.failCreate = true;
    EXPECT_FALSE(MakeTop(top));
    EXPECT_EQ(top.m_hWnd, nullptr);
    // Only the first entry is checked; what a refused window logs after "create" is left open.
    EXPECT_EQ(g_events.front(), "top.create");
}

TEST_F(WindowMessages, SetFocusSendsKillFocusThenSetFocusAtOnce) {
    Recorder top;
    top.name = "top";
    ASSERT_TRUE(MakeTop(top));
    Recorder a;
    a.name = "a";
    Recorder b;
    b.name = "b";
    ASSERT_TRUE(a.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 50, 20), &top, 1));
    ASSERT_TRUE(
        b.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 30, 50, 50), &top, 2));
    // Puts the focus on a known window first, so that the next SetFocus has a previous owner to
    // notify and to return.
    a.SetFocus();
    g_events.clear();
    CWnd* previous = b.SetFocus();
    EXPECT_EQ(previous, &a);
    // Compared without pumping: both messages are sent during SetFocus, the loser's before the
    // winner's.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.killfocus", "b.setfocus"}));
    EXPECT_EQ(CWnd::GetFocus(), &b);
    top.DestroyWindow();
    // The focused window went with its parent, and the focus must not keep pointing at it.
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
}

TEST_F(WindowMessages, TimersTickUntilKilled) {
    Recorder top;
    top.name = "top";
    ASSERT_TRUE(MakeTop(top));
    // Ticks every 10 milliseconds; SetTimer returns the id it was given. Id 5 is the one Recorder
    // counts.
    EXPECT_EQ(top.SetTimer(5, 10), 5u);
    EXPECT_TRUE(kvtest::WaitFor([&] { return top.timerTicks >= 2; }));
    EXPECT_TRUE(top.KillTimer(5));
    int ticks = top.timerTicks;
    // The condition never holds, so this simply waits out its limit of 60 while messages run; a
    // timer that survived KillTimer would raise the count.
    kvtest::WaitFor([] { return false; }, 60);
    EXPECT_EQ(top.timerTicks, ticks);
    // The timer is already gone, so killing it again reports failure.
    EXPECT_FALSE(top.KillTimer(5));
    top.DestroyWindow();
}

TEST_F(WindowMessages, MoveWindowReportsTheNewSizeAtOnce) {
    Recorder top;
    top.name = "top";
    ASSERT_TRUE(MakeTop(top));
    Recorder child;
    child.name = "child";
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &top, 3));
    g_events.clear();
    child.MoveWindow(5, 6, 120, 45);
    // No Pump before this check: the size message arrives within MoveWindow, whose last two
    // arguments are width and height.
    EXPECT_EQ(g_events, (std::vector<std::string>{"child.size.120x45"}));
    CRect rc;
    child.GetClientRect(&rc);
    EXPECT_EQ(rc, CRect(0, 0, 120, 45));
    CRect wr;
    child.GetWindowRect(&wr);
    top.ScreenToClient(&wr);
    // Position plus size gives the far corner: 5 + 120 = 125 and 6 + 45 = 51. The window rectangle
    // is in screen coordinates, so it is mapped into the parent first.
    EXPECT_EQ(wr, CRect(5, 6, 125, 51));
    top.DestroyWindow();
}

TEST_F(WindowMessages, KeysAndMouseArriveAsPlatformMessages) {
    Recorder top;
    top.name = "top";
    ASSERT_TRUE(MakeTop(top));
    top.ShowWindow(SW_SHOW);
    Recorder pane;
    pane.name = "pane";
    ASSERT_TRUE(pane.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &top, 4));
    g_events.clear();
    kv::ui::SimulateKey(&pane, 'A');
    kv::ui::SimulateKey(&pane, VK_F5);
    kv::ui::SimulateClick(&pane, CPoint(12, 34), kv::ui::kControl);
    // The key 'A' without Shift gives the key code 65 and then the character 97, a small "a". F5
    // (116) types nothing, so it has no char entry.
    EXPECT_EQ(g_events, (std::vector<std::string>{"pane.keydown.65", "pane.char.97", "pane.keydown.116",
                                                  "pane.lbuttondown.12,34.ctrl"}));
    top.DestroyWindow();
}

TEST_F(WindowMessages, WindowTextRoundTripsThroughMessages) {
    Recorder top;
    top.name = "top";
    ASSERT_TRUE(MakeTop(top));
    top.SetWindowText(u"Größe ✓");
    CString text;
    top.GetWindowText(text);
    EXPECT_EQ(text, CString(u"Größe ✓"));
    // The length counts UTF-16 units, not bytes: five letters, a space and the tick make 7, where
    // UTF-8 would need 11 bytes.
    EXPECT_EQ(top.GetWindowTextLength(), 7);
    top.DestroyWindow();
}

namespace {
// The destruction steps of a top-level window holding children made on the heap, among other
// windows that do not go with it.
std::uint64_t StepsToDestroy(int children, int others) {
    std::vector<std::unique_ptr<CWnd>> unrelated;
    // Parent of the unrelated windows; it stays alive while top is destroyed and is destroyed
    // itself only after the measurement.
    CWnd host;
    EXPECT_TRUE(host.CreateEx(0, nullptr, u"Others", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
    for (int i = 0; i < others; ++i) {
        unrelated.push_back(std::make_unique<CWnd>());
        unrelated.back()->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 5, 5), &host, 100 + i);
    }
    CWnd top;
    EXPECT_TRUE(top.CreateEx(0, nullptr, u"Parent", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    // Plain CWnd objects held by the test rather than deleting themselves, so their m_hWnd can
    // still be read after the parent has gone.
    std::vector<std::unique_ptr<CWnd>> made;
    for (int i = 0; i < children; ++i) {
        made.push_back(std::make_unique<CWnd>());
        made.back()->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &top, 1 + i);
    }
    const int live = kv::ui::LiveWindowCount();
    // The counter is read before and after and only the difference used, so destructions from
    // earlier calls do not matter.
    const std::uint64_t before = kv::ui::DestructionSteps();
    top.DestroyWindow();
    const std::uint64_t steps = kv::ui::DestructionSteps() - before;
    // The children and the parent itself are gone, and nothing else: with 50 children the count
    // falls by 51.
    EXPECT_EQ(kv::ui::LiveWindowCount(), live - children - 1);
    for (const auto& child : made) {
        EXPECT_EQ(child->m_hWnd, nullptr);
    }
    host.DestroyWindow();
    kvtest::Pump();
    return steps;
}
} // namespace

TEST_F(WindowMessages, DestroyingAWindowVisitsItsChildrenOnlyWhateverElseLives) {
    // One step for the window and one for each child, however many other windows live.
    EXPECT_EQ(StepsToDestroy(50, 0), 51u);
    // Going from 0 to 400 other windows must not change the 51 steps; a search through all live
    // windows would make the number grow.
    EXPECT_EQ(StepsToDestroy(50, 400), 51u);
    EXPECT_EQ(StepsToDestroy(400, 400), 401u);
}

TEST_F(WindowMessages, AChildMovedToAnotherParentGoesWithItsNewParent) {
    Recorder first;
    first.name = "first";
    Recorder second;
    second.name = "second";
    ASSERT_TRUE(MakeTop(first));
    ASSERT_TRUE(MakeTop(second));
    bool childDeleted = false;
    auto* child = new HeapRecorder;
    child->name = "child";
    child->deletedFlag = &childDeleted;
    ASSERT_TRUE(child->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 40), &first, 7));
    child->SetParent(&second);
    // Clears whatever creation and the change of parent logged, so only the destruction of the
    // first window follows.
    g_events.clear();
    first.DestroyWindow();
    // The child is absent although it was created under this window: destruction follows the
    // current parent.
    EXPECT_EQ(g_events, (std::vector<std::string>{"first.destroy", "first.ncdestroy"}));
    g_events.clear();
    second.DestroyWindow();
    EXPECT_EQ(g_events, (std::vector<std::string>{"second.destroy", "child.destroy", "child.ncdestroy",
                                                  "second.ncdestroy"}));
    EXPECT_TRUE(childDeleted);
    kvtest::Pump();
}
