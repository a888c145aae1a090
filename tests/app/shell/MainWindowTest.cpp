// The main window as an author meets it: it can be resized, comes back where it was left, starts
// big enough for the Edit view's page (maximised on a smaller screen), its toolbar toggles act at
// once, and the canvas's focus leaves the frame's commands and shortcuts working.
#include "ShellFixture.h"

#include "app/frame/MainFrame.h"
#include "app/frame/MainWindowPlacement.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/WindowStyles.h"

using kvtest::ShellTest;

namespace {
// The enabled state the update rules give a command of the frame right now.
bool CommandEnabled(CMainFrame* frame, UINT id) {
    struct Probe : CCmdUI {
        bool enabled = true;
        void Enable(BOOL on) override { enabled = on != FALSE; }
    } probe;
    probe.m_nID = id;
    probe.DoUpdate(frame, FALSE);
    return probe.enabled;
}
} // namespace

TEST(MainWindowPlacement, TheFirstStartFitsThePageOrMaximisesOnASmallerScreen) {
    struct Case {
        CRect work;
        bool maximised;
        CRect rect;
    };
    const SIZE needed{1290, 920};
    for (const Case& c : {Case{CRect(0, 0, 1600, 1200), false, CRect(155, 140, 1445, 1060)},
                          Case{CRect(0, 30, 1920, 1080), false, CRect(315, 95, 1605, 1015)},
                          Case{CRect(0, 0, 1280, 1024), true, CRect(0, 0, 1280, 1024)},
                          Case{CRect(0, 24, 1366, 768), true, CRect(0, 24, 1366, 768)}}) {
        const kv::app::MainWindowStart start = kv::app::ChooseFirstPlacement(c.work, needed);
        EXPECT_EQ(start.maximised, c.maximised) << c.work.Width();
        EXPECT_EQ(start.rect, c.rect) << c.work.Width();
    }
}

TEST_F(ShellTest, TheMainWindowResizesAndComesBackWhereItWasLeft) {
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    EXPECT_NE(frame->GetStyle() & WS_THICKFRAME, 0u);
    EXPECT_NE(frame->GetStyle() & WS_MAXIMIZEBOX, 0u);
    // The first start is big enough for the page beside the course tree.
    CRect first;
    frame->GetWindowRect(&first);
    EXPECT_GE(first.Width(), 1008 + kv::app::kMainWindowAroundPage.cx);
    EXPECT_GE(first.Height(), 680 + kv::app::kMainWindowAroundPage.cy);

    frame->MoveWindow(40, 30, 1200, 850);
    kvtest::Pump();
    CRect moved;
    frame->GetWindowRect(&moved);
    EXPECT_EQ(moved.Size(), CSize(1200, 850));
    frame->MoveWindow(60, 50, 1400, 1000);
    kvtest::Pump();
    frame->GetWindowRect(&moved);
    EXPECT_EQ(moved.Size(), CSize(1400, 1000));
    kvtest::Screenshot(frame, "shell-resized");

    frame->SendMessage(WM_CLOSE);
    kvtest::Pump();
    Stop();
    ASSERT_TRUE(Start());
    CRect again;
    Frame()->GetWindowRect(&again);
    EXPECT_EQ(again.Size(), CSize(1400, 1000));
    EXPECT_EQ(again.TopLeft(), CPoint(60, 50));
}

TEST_F(ShellTest, TheEditViewToolbarTogglesActAtOnceFromAnyView) {
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    m_app->OnWindowsEdit();
    kvtest::Pump();
    ASSERT_TRUE(frame->m_wndFormatBar.IsWindowVisible());
    ASSERT_FALSE(frame->m_wndAlignBar.IsWindowVisible());

    frame->SendMessage(WM_COMMAND, MAKEWPARAM(32889, 0), 0); // Formatting and drawing
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(33261, 0), 0); // Alignment
    kv::ui::RunIdle();
    kvtest::Pump();
    EXPECT_FALSE(frame->m_wndFormatBar.IsWindowVisible());
    EXPECT_TRUE(frame->m_wndAlignBar.IsWindowVisible());
    kvtest::Screenshot(frame, "shell-toolbars-toggled");

    // A toggle from another view holds when the Edit view comes back.
    m_app->OnWindowsSettings();
    kv::ui::RunIdle();
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(32889, 0), 0);
    kv::ui::RunIdle();
    kvtest::Pump();
    m_app->OnWindowsEdit();
    kv::ui::RunIdle();
    kvtest::Pump();
    EXPECT_TRUE(frame->m_wndFormatBar.IsWindowVisible());
    EXPECT_TRUE(frame->m_wndAlignBar.IsWindowVisible());
}

TEST_F(ShellTest, AClickOnTheCanvasLeavesTheInsertCommandsAndTheShortcutsWorking) {
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    m_app->OnWindowsEdit();
    kvtest::Pump();
    CEditFrmVw* edit = m_app->m_pEditView;
    ASSERT_NE(edit, nullptr);
    CScrollViewEx* canvas = edit->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    const bool newScreenBefore = CommandEnabled(frame, 32896);
    ASSERT_TRUE(CommandEnabled(frame, 32901)); // Insert, Question, Multiple choice: in the Edit step
    kv::ui::SimulateClick(canvas, CPoint(500, 300));
    kvtest::Pump();
    EXPECT_EQ(CommandEnabled(frame, 32896), newScreenBefore);
    EXPECT_TRUE(CommandEnabled(frame, 32901));

    // Ctrl+1 from the canvas goes to the Settings step.
    CWnd* focused = CWnd::GetFocus();
    ASSERT_NE(focused, nullptr);
    kv::ui::SimulateKey(focused, '1', kv::ui::kControl);
    kvtest::Pump();
    EXPECT_EQ(m_app->m_nCurrentView, 0);
}

TEST_F(ShellTest, OnAScreenTooSmallForThePageTheWindowStartsMaximisedWithTheWholeEditToolbar) {
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    m_app->OnWindowsEdit();
    kvtest::Pump();
    // A page bigger than this display: the first placement maximises.
    kv::app::ShowMainWindowAtStart(*frame, SIZE{1600, 1200});
    kvtest::Pump();
    // (Without a window manager the toolkit's maximised state never changes: the window covers the
    // work area itself.)
    CRect window;
    frame->GetWindowRect(&window);
    const CRect work = kv::ui::WorkAreaOf(frame);
    EXPECT_GE(window.Width(), work.Width());
    EXPECT_GE(window.Height(), work.Height());
    // The Edit toolbar's last button, "Preview", lies inside the window.
    const int preview = frame->m_wndEditBar.CommandToIndex(32789);
    ASSERT_GE(preview, 0);
    CRect button;
    frame->m_wndEditBar.GetItemRect(preview, &button);
    frame->m_wndEditBar.ClientToScreen(&button);
    EXPECT_GT(button.Width(), 0);
    EXPECT_LE(button.right, window.right);
    kvtest::Screenshot(frame, "shell-maximised");
}
