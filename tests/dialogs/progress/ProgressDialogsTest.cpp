// The progress and wait windows: calls without a window, one unit per step held at the top,
// painting at once without a message loop, and the wait text fixed at creation.
#include "dialogs/progress/DlgLongWait.h"
#include "dialogs/progress/DlgProgress.h"

#include "platform/ui/testing/WindowCapture.h"
#include "support/ui/GuiTest.h"

#include <filesystem>

namespace {
class ProgressDialogsTest : public kvtest::GuiTest {};

// A window that notes the posted messages it was given (taking a picture runs the loop).
class Listener : public CWnd {
public:
    int heard = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The message is counted and goes no further. All others go on to the base class, so the
        // window still behaves normally.
        if (message == WM_USER + 7) {
            ++heard;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Looks along the middle row of the left half, where left-aligned text begins, and stops at the
// first pixel with red, green and blue all below 100. 0xFFFFFFFF is CLR_INVALID, which is no
// colour and is skipped.
bool HasDarkPixel(CWnd* w) {
    CRect r;
    w->GetClientRect(&r);
    for (int x = 0; x < r.Width() / 2; ++x) {
        COLORREF c = kv::ui::GetWindowPixel(w, CPoint(x, r.Height() / 2));
        if (c != 0xFFFFFFFF && GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100) {
            return true;
        }
    }
    return false;
}
} // namespace

TEST_F(ProgressDialogsTest, ADialogNeverOpenedOrClosedIgnoresItsCalls) {
    CDlgProgress never;
    never.SetStatusText(CString(u"Saving screen: one"));
    never.StepIt();
    never.Close();
    EXPECT_EQ(never.m_hWnd, nullptr);

    CDlgProgress closed;
    ASSERT_TRUE(closed.Open(nullptr));
    // The second Close and the calls after it find a window that existed and is gone, a different
    // state from the dialog above that was never opened.
    closed.Close();
    closed.Close();
    closed.StepIt();
    closed.SetStatusText(CString(u"after"));
    EXPECT_EQ(closed.m_hWnd, nullptr);

    {
        CDlgProgress open;
        ASSERT_TRUE(open.Open(nullptr));
        EXPECT_TRUE(open.IsWindowVisible());
    } // destruction removes the window (the fixture counts windows)
}

TEST_F(ProgressDialogsTest, EachStepAdvancesOneUnitAndTheBarStopsAtTheTop) {
    // The case with 100 sets no range and so checks the default of 0 to 100. The loop goes three
    // steps past the top: from 5 to 8 it takes six steps, and the positions are 6, 7, 8, 8, 8, 8.
    struct Case {
        int lower, upper;
    } cases[] = {{0, 13}, {0, 24}, {0, 9}, {0, 100}, {5, 8}};
    for (const Case& c : cases) {
        CDlgProgress dlg;
        if (c.upper != 100) {
            dlg.SetRange(c.lower, c.upper);
        }
        ASSERT_TRUE(dlg.Open(nullptr));
        EXPECT_EQ(dlg.m_progress.GetPos(), c.lower) << c.upper;
        for (int i = 1; i <= c.upper - c.lower + 3; ++i) {
            dlg.StepIt();
            ASSERT_EQ(dlg.m_progress.GetPos(), std::min(c.lower + i, c.upper)) << c.upper << " step " << i;
        }
        dlg.Close();
    }
}

TEST_F(ProgressDialogsTest, ARangeSetAfterOpeningIsIgnored) {
    CDlgProgress dlg;
    dlg.SetRange(0, 12);
    ASSERT_TRUE(dlg.Open(nullptr));
    // If this range were taken, the twenty steps below would reach 20 instead of stopping at 12.
    dlg.SetRange(0, 1000);
    for (int i = 0; i < 20; ++i) {
        dlg.StepIt();
    }
    // The start values lie outside the range, so they cannot pass for a result if GetRange fills
    // in nothing.
    int lower = -1, upper = -1;
    dlg.m_progress.GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 12);
    EXPECT_EQ(dlg.m_progress.GetPos(), 12);
}

TEST_F(ProgressDialogsTest, OpeningPaintsAtOnceAndLeavesQueuedMessagesForTheLoop) {
    Listener parent;
    ASSERT_TRUE(
        parent.CreateEx(0, nullptr, u"Course", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 480), nullptr, 0));
    parent.ShowWindow(SW_SHOW);
    // Messages from creating and showing the parent are handled first, so that the one posted next
    // is still waiting when the dialog opens.
    kvtest::Pump();
    parent.PostMessage(WM_USER + 7);
    {
        CDlgProgress dlg;
        dlg.SetRange(0, 1000);
        ASSERT_TRUE(dlg.Open(&parent));
        EXPECT_TRUE(dlg.IsWindowVisible());
        CRect outer, inner;
        parent.GetWindowRect(&outer);
        dlg.GetWindowRect(&inner);
        // Two pixels of tolerance allow for rounding when odd sizes are halved.
        EXPECT_NEAR(inner.CenterPoint().x, outer.CenterPoint().x, 2);
        EXPECT_NEAR(inner.CenterPoint().y, outer.CenterPoint().y, 2);
        std::string shot;
        for (int i = 1; i <= 1000; ++i) {
            CString text;
            text.Format("Saving screen: Screen %d", i);
            dlg.SetStatusText(text);
            dlg.StepIt();
            if (i == 500) {
                // This must be checked before the screenshot, because taking the picture runs the
                // loop and would deliver the posted message.
                EXPECT_EQ(parent.heard, 0) << "painting handles no queued message";
                EXPECT_EQ(dlg.GetDlgItemText(IDC_PROGRESS_STATUS), CString(u"Saving screen: Screen 500"));
                EXPECT_TRUE(HasDarkPixel(&dlg.m_status)) << "the status text is drawn";
                shot = kvtest::Screenshot(&dlg, "progress-mid-run");
            }
        }
        EXPECT_FALSE(shot.empty());
        EXPECT_EQ(dlg.m_progress.GetPos(), 1000);
    }
    // The inner block has already destroyed the dialog, so the parent goes after the window that
    // was opened over it.
    parent.DestroyWindow();
}

TEST_F(ProgressDialogsTest, TheWaitBoxShowsTheTextStoredBeforeCreation) {
    const CString text(
        u"Powerpoint file \"/home/a/deck one.pptx\" is being parsed.\n\n\t\t    Please wait.\n");
    auto* wait = new CDlgLongWait(nullptr);
    wait->SetText(text);
    ASSERT_TRUE(wait->Create());
    wait->ShowWindow(SW_SHOWNORMAL);
    EXPECT_EQ(wait->GetParent(), nullptr);
    EXPECT_EQ(wait->GetDlgItemText(IDC_LONG_WAIT_TEXT), text);
    // The text is copied into the window at creation. A later SetText does not reach it, even
    // after the queued messages have been handled.
    wait->SetText(CString(u"later"));
    kvtest::Pump();
    EXPECT_EQ(wait->GetDlgItemText(IDC_LONG_WAIT_TEXT), text);
    EXPECT_FALSE(kvtest::Screenshot(wait, "long-wait").empty());
    // Destroying the window does not free the object, so the test deletes it afterwards.
    wait->DestroyWindow();
    delete wait;
}
