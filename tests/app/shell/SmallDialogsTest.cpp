// The splash window and the About box.
#include "ShellFixture.h"

#include "app/dialogs/AboutDlg.h"
#include "app/dialogs/ShellArtwork.h"
#include "app/dialogs/SplashWnd.h"
#include "app/frame/MainFrame.h"
#include "app/frame/ShellIds.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "shell/AppState.h"

using kvtest::ShellTest;

TEST_F(ShellTest, TheSplashShowsOnlyWhenEnabledOnceAtATimeAndClosesAfterItsTimeOut) {
    // The switch belongs to the class and not to a window, so it outlives the test; that is why it
    // is turned off again at the end.
    CSplashWnd::EnableSplashScreen(FALSE);
    EXPECT_FALSE(CSplashWnd::ShowSplashScreen(50, kv::app::IDB_SPLASH, nullptr));
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    kv::app::InstallArtworkLoader(CString(m_program->path().string().c_str()) + CString("/"));
    CSplashWnd::EnableSplashScreen(TRUE);
    EXPECT_FALSE(CSplashWnd::ShowSplashScreen(50, 9999, nullptr)); // no such picture
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    // The long time-out keeps the splash up during the checks below, so that HideSplashScreen is
    // what ends it.
    ASSERT_TRUE(CSplashWnd::ShowSplashScreen(100000, kv::app::IDB_SPLASH, nullptr));
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    CRect r;
    CSplashWnd::Current()->GetWindowRect(&r);
    EXPECT_EQ(r.Width(), 300);
    EXPECT_EQ(r.Height(), 282);
    // One splash is still up, so a second is refused although the picture exists and the splash is
    // enabled.
    EXPECT_FALSE(CSplashWnd::ShowSplashScreen(50, kv::app::IDB_SPLASH, nullptr));
    EXPECT_NE(kvtest::Screenshot(CSplashWnd::Current(), "shell-splash"), "");
    CSplashWnd::HideSplashScreen();
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    // Nobody hides it: the time-out does.
    ASSERT_TRUE(CSplashWnd::ShowSplashScreen(50, kv::app::IDB_SPLASH, nullptr));
    EXPECT_TRUE(kvtest::WaitFor([] { return CSplashWnd::Current() == nullptr; }));
    CSplashWnd::EnableSplashScreen(FALSE);
}

TEST_F(ShellTest, TheAboutBoxShowsTheVersionWithTheBuildTimeOfDay) {
    // The colons of the time are dropped: 13:04:05 becomes 130405 in brackets after the version.
    EXPECT_EQ(CAboutDlg::FormatVersionText(CString("8.005"), "13:04:05"), CString("8.005 (130405)"));
    ASSERT_TRUE(Start());
    CString caption, version;
    // The handler has to be queued before the command is sent: the box is modal, so SendMessage
    // returns only after EndDialog.
    kv::ui::QueueDialogHandler([&](CDialog& dlg) {
        dlg.GetWindowText(caption);
        version = dlg.GetDlgItemText(kv::app::IDC_ABOUT_VERSION);
        kvtest::Screenshot(&dlg, "shell-about");
        dlg.EndDialog(IDOK);
    });
    Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP_ABOUT, 0), 0);
    EXPECT_EQ(caption, CString("About Kestrova"));
    // A find position of 0 means that the text begins with the version.
    EXPECT_EQ(version.Find(kv::GetAppState().m_strVersion + CString(" (")), 0);
    // The 9 extra characters are a space, two brackets and the six digits of the time, as in "
    // (130405)".
    EXPECT_EQ(version.GetLength(), kv::GetAppState().m_strVersion.GetLength() + 9);
}
