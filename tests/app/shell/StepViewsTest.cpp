// Switching among the four step views with Ctrl+1 to Ctrl+4: ids swapped, bars of the Edit step,
// the refresh of the view that becomes visible and the greyed command of the shown view.
#include "ShellFixture.h"

#include "app/frame/MainFrame.h"
#include "app/views/PublishFrmVw.h"
#include "editor/view/EditFrmVw.h"
#include "importview/ImportFrmVw.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/testing/InputSimulation.h"
#include "settingsview/SettingsFrmVw.h"

using kvtest::ShellTest;

namespace {
constexpr int kPane = static_cast<int>(AFX_IDW_PANE_FIRST);
}

TEST_F(ShellTest, CtrlKeysSwitchTheViewsSwappingTheirIdsAndShowTheEditBarsOnlyInTheEditStep) {
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    CView* settings = m_app->m_pSettingsView;
    CView* import = m_app->m_pImportView;
    CView* edit = m_app->m_pEditView;
    CView* publish = m_app->m_pPublishView;
    struct Step {
        char key;
        CView* shown;
        int settingsId, importId, editId, publishId;
        bool editBars;
        const char* screenshot;
    };
    const Step steps[] = {
        {'3', edit, 131, 130, kPane, 132, true, "shell-edit"},
        {'2', import, 131, kPane, 130, 132, false, "shell-import"},
        {'2', import, 131, kPane, 130, 132, false, nullptr}, // the shown view's command is greyed
        {'4', publish, 131, 132, 130, kPane, false, "shell-publish"},
        {'1', settings, kPane, 132, 130, 131, false, nullptr},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string("Ctrl+") + s.key);
        PressCtrl(s.key);
        kv::ui::RunIdle();
        EXPECT_EQ(frame->GetActiveView(), s.shown);
        EXPECT_EQ(m_app->m_pCurrentView, s.shown);
        EXPECT_TRUE(s.shown->IsWindowVisible());
        EXPECT_EQ(settings->GetDlgCtrlID(), s.settingsId);
        EXPECT_EQ(import->GetDlgCtrlID(), s.importId);
        EXPECT_EQ(edit->GetDlgCtrlID(), s.editId);
        EXPECT_EQ(publish->GetDlgCtrlID(), s.publishId);
        for (CView* v : {settings, import, edit, publish}) {
            EXPECT_EQ(v->IsWindowVisible() != FALSE, v == s.shown);
        }
        EXPECT_EQ(frame->m_wndEditBar.IsWindowVisible() != FALSE, s.editBars);
        EXPECT_EQ(frame->m_wndFormatBar.IsWindowVisible() != FALSE, s.editBars);
        EXPECT_FALSE(frame->m_wndAlignBar.IsWindowVisible()); // its flag is off at start
        EXPECT_TRUE(frame->m_wndStandardBar.IsWindowVisible());
        EXPECT_TRUE(frame->m_wndStepsBar.IsWindowVisible());
        if (s.screenshot) {
            EXPECT_NE(kvtest::Screenshot(frame, s.screenshot), "");
        }
    }
}

TEST_F(ShellTest, TheShownViewsCommandIsGreyedInTheWindowsMenuAndOnTheStepsBar) {
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    const UINT menuIds[] = {32911, 32912, 32913, 32914};
    const UINT stepIds[] = {32775, 32776, 32777, 32778};
    for (int shown : {0, 2}) {
        m_app->SwitchView(shown);
        int windowsMenu = 7; // File, Edit, Format, View, Insert, Tools, Branching, Windows
        ASSERT_TRUE(kv::ui::SimulateMenuOpen(frame, windowsMenu));
        kv::ui::RunIdle();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(kv::ui::GetShownMenuItem(frame, menuIds[i]).enabled, i != shown) << shown << " " << i;
            int index = frame->m_wndStepsBar.CommandToIndex(stepIds[i]);
            EXPECT_EQ((frame->m_wndStepsBar.GetButtonStyle(index) & TBBS_DISABLED) != 0, i == shown);
        }
    }
}

TEST_F(ShellTest, SwitchViewRefreshesTheEditViewWhenItOrThePublishViewComesUp) {
    ASSERT_TRUE(Start());
    auto* edit = m_app->m_pEditView;
    // The Edit view's own update at start-up builds too: count from here.
    const int menus = edit->Layout().MainMenuRefreshes();
    const int backgrounds = edit->Layout().BackgroundBuilds();
    EXPECT_EQ(m_app->SwitchView(0), m_app->m_pSettingsView); // already shown: nothing changes
    EXPECT_EQ(edit->Layout().MainMenuRefreshes(), menus);
    EXPECT_EQ(m_app->SwitchView(2), m_app->m_pSettingsView);
    EXPECT_EQ(edit->Layout().MainMenuRefreshes(), menus + 1);
    EXPECT_EQ(edit->Layout().BackgroundBuilds(), backgrounds + 1);
    EXPECT_EQ(m_app->SwitchView(3), edit);
    EXPECT_EQ(edit->Layout().MainMenuRefreshes(), menus + 2);
    EXPECT_EQ(edit->Layout().BackgroundBuilds(), backgrounds + 2);
    EXPECT_FALSE(edit->IsWindowVisible());
    // Leaving the Settings view hands the focus back to its tree before it hides.
    m_app->SwitchView(0);
    m_app->SwitchView(1);
    EXPECT_EQ(m_app->m_nCurrentView, 1);
}

TEST(SwitchViewBeforeStartUp, DoesNothingWhileNoViewIsRecorded) {
    CKestrovaApp app;
    EXPECT_EQ(app.SwitchView(2), nullptr);
    EXPECT_EQ(app.m_nCurrentView, 0);
}
