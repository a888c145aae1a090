// The Edit view's keys in the running program: Ctrl+Alt+F1..F10 insert one question each, Ctrl+F10
// reaches the view (a layout screen) instead of the menu bar, and the spelling language chosen
// shows its check mark.
#include "CommandEffects.h"
#include "ShellFixture.h"

#include "app/frame/MainFrame.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/testing/InputSimulation.h"

#include <set>

namespace kvtest {
namespace {
// A screen of the course made the Edit view's current screen, in a linear or a menu course.
CMetaMPage* MakeCurrent(CEditFrmVw* ev, CKestrovaDoc& course, int type, BOOL menuCourse) {
    course.MultipleTopicCourse = menuCourse;
    auto* screen = new CMetaMPage(course.NextScreenId++, u"Screen", u"", u"", 0, u"1", type, -1);
    course.AddScreen(screen, nullptr, FALSE, FALSE);
    ev->PaneOps()->FillCourseTree();
    ev->SetCurrentPage(screen);
    return screen;
}

TEST_F(ShellTest, CtrlAltFunctionKeysInsertOneQuestionEachFromTheCanvas) {
    ASSERT_TRUE(Start());
    CEditFrmVw* ev = m_app->m_pEditView;
    m_app->SwitchView(2);
    Pump();
    ASSERT_NE(ev->GetCanvas(), nullptr);
    // Each key does what its Insert menu item does, and no two keys do the same.
    const UINT inserts[] = {32898, 32899, 32900, 32901, 33002, 32902, 32985, 32994, 33024, 33300};
    CommandEffects effects(*ev, *m_messages);
    std::set<std::string> seen;
    for (UINT i = 0; i < 10; ++i) {
        ev->SelectComponent(nullptr);
        effects.Begin();
        kv::ui::SimulateKey(ev->GetCanvas(), VK_F1 + i, kv::ui::kControl | kv::ui::kAlt);
        Pump();
        const std::string byKey = effects.End();
        ev->SelectComponent(nullptr);
        effects.Begin();
        Frame()->OnCmdMsg(inserts[i], CN_COMMAND, nullptr, nullptr);
        Pump();
        EXPECT_EQ(byKey, effects.End()) << i;
        EXPECT_FALSE(byKey.empty()) << i;
        EXPECT_TRUE(seen.insert(byKey).second) << i << ": " << byKey;
    }
}

TEST_F(ShellTest, CtrlF10ReachesTheEditViewAndAddsAGraphicRightScreen) {
    ASSERT_TRUE(Start());
    CEditFrmVw* ev = m_app->m_pEditView;
    m_app->SwitchView(2);
    Pump();
    CKestrovaDoc& course = m_app->GetCourseDocument()->Course();
    CMetaMPage* current = MakeCurrent(ev, course, kv::pt_document, FALSE);
    const auto before = course.Screens.GetCount();
    course.SetModifiedFlag(FALSE);
    kv::ui::SimulateKey(ev->GetCanvas(), VK_F10, kv::ui::kControl);
    Pump();
    ASSERT_EQ(course.Screens.GetCount(), before + 1);
    EXPECT_TRUE(course.IsModified());
    // The new screen follows the current one.
    POSITION pos = course.Screens.Find(current);
    ASSERT_NE(pos, nullptr);
    course.Screens.GetNext(pos);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(course.Screens.GetAt(pos)->GetName(), CString(u"Click to change the label"));
    ev->SetCurrentPage(nullptr);
}

TEST_F(ShellTest, ALayoutKeyWhereAMenuCourseTakesNoScreenSaysSo) {
    ASSERT_TRUE(Start());
    CEditFrmVw* ev = m_app->m_pEditView;
    m_app->SwitchView(2);
    Pump();
    CKestrovaDoc& course = m_app->GetCourseDocument()->Course();
    MakeCurrent(ev, course, kv::pt_folder, TRUE); // the main menu
    const auto before = course.Screens.GetCount();
    kv::ui::SimulateKey(ev->GetCanvas(), VK_F1, kv::ui::kControl);
    Pump();
    EXPECT_EQ(course.Screens.GetCount(), before);
    ASSERT_FALSE(m_messages->Texts().empty());
    EXPECT_EQ(m_messages->Texts().back(), CString(u"You may not add new screen at current location"));
    ev->SetCurrentPage(nullptr);
    course.MultipleTopicCourse = 0;
}

TEST_F(ShellTest, TheChosenSpellingLanguageShowsItsCheckMark) {
    ASSERT_TRUE(Start());
    for (UINT chosen : {32958u, 32960u}) {
        Frame()->OnCmdMsg(chosen, CN_COMMAND, nullptr, nullptr);
        for (UINT id : {32958u, 32959u, 32960u}) {
            kv::ui::StateCmdUI ui;
            ui.m_nID = id;
            Frame()->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
            EXPECT_EQ(ui.m_nCheck, id == chosen ? 1 : 0) << chosen << " " << id;
        }
    }
}
} // namespace
} // namespace kvtest
