// The left pane inside the program's Edit view: F5 typed in the tree adds a screen after the
// current one, and the pane's Copy and Paste duplicate a screen.
#include "ShellFixture.h"

#include "app/frame/MainFrame.h"
#include "app/shell/KestrovaApp.h"
#include "dialogs/options/OptionIds.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/ScreenLayouts.h"
#include "editor/pane/DragDropListCtrl.h"
#include "editor/pane/DragDropTreeCtrl.h"
#include "editor/pane/LeftPane.h"
#include "editor/pane/PaneIds.h"
#include "editor/view/EditFrmVw.h"
#include "platform/ui/Controls.h"
#include "platform/ui/InputSimulation.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Toolkit.h"

using kvtest::ShellTest;

namespace {
constexpr int kBlankRow = 11;

void ChooseBlank() {
    kv::ui::QueueDialogHandler([](CDialog& d) {
        auto* list = static_cast<CListBox*>(d.GetDlgItem(IDC_ADD_SCREEN_LIST));
        list->SetCurSel(kBlankRow);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(IDC_ADD_SCREEN_LIST), LBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(list->m_hWnd));
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
}

std::vector<std::string> Keys(const CScreenList& list) {
    std::vector<std::string> out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        out.push_back(list.GetNext(pos)->GetOutlineKey().ToUtf8());
    }
    return out;
}

class EditViewPaneTest : public ShellTest {
protected:
    // The Edit step shown with a linear course of three blank screens, the first current.
    CEditFrmVw* OpenEditView() {
        if (!Start()) {
            return nullptr;
        }
        CEditFrmVw* view = m_app->m_pEditView;
        PressCtrl('3');
        kv::ui::RunIdle();
        CKestrovaDoc* course = view->GetCourse();
        course->MultipleTopicCourse = FALSE;
        CMetaMPage* after = nullptr;
        for (const char* id : {"1", "2", "3"}) {
            after = kv::AddScreenBlank(*course, CString(id), CString(id), after, TRUE);
        }
        view->FillCourseTree();
        view->BuildThumbnails();
        view->ResetView();
        return view;
    }
};
} // namespace

TEST_F(EditViewPaneTest, F5InTheTreeAddsABlankScreenAfterTheCurrentOne) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    kv::editor::LeftPane* pane = view->PaneOps();
    ASSERT_NE(pane->TreeCtrl(), nullptr);
    ASSERT_NE(pane->ThumbList(), nullptr);
    ASSERT_EQ(view->GetCurrentScreen()->GetName(), u"1");
    EXPECT_NE(view->m_hCurrentTreeItem, nullptr);
    view->GetCourse()->SetModifiedFlag(FALSE);
    view->GetLeftPane()->SetActivePage(kv::editor::kCourseTreePage);
    ChooseBlank();
    kv::ui::SimulateKey(pane->TreeCtrl(), VK_F5);
    EXPECT_EQ(Keys(view->GetCourse()->Screens), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(view->GetCurrentScreen()->GetName(), u"Click to change the label");
    EXPECT_EQ(view->GetCurrentScreen()->GetOutlineKey(), u"2");
    EXPECT_TRUE(view->GetCourse()->IsModified());
    EXPECT_EQ(view->m_nCurrentThumb, 1);
    EXPECT_EQ(pane->ThumbList()->GetItemText(3, 0), u"4");
    EXPECT_FALSE(kvtest::Screenshot(Frame(), "edit-view-left-pane").empty());
}

TEST_F(EditViewPaneTest, CopyAndPasteInTheThumbnailsDuplicateAScreenUntilItIsDeleted) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    kv::editor::LeftPane* pane = view->PaneOps();
    CDragDropListCtrl* list = pane->ThumbList();
    ASSERT_NE(list, nullptr);
    // The shortcut menu's Copy and Paste (the frame's accelerators take Ctrl+C and Ctrl+V first).
    list->SendMessage(WM_COMMAND, kv::editor::ID_COPY_SCREEN);
    ASSERT_EQ(view->GetCopiedScreen(), view->GetCourse()->Screens.GetHead());
    list->SendMessage(WM_COMMAND, kv::editor::ID_PASTE_SCREEN);
    EXPECT_EQ(view->GetCourse()->Screens.GetCount(), 4);
    EXPECT_EQ(pane->Tree().GetCount(), 4);
    EXPECT_EQ(list->GetItemCount(), 4);

    // Deleting the copied screen: a later paste does nothing.
    CMetaMPage* copied = view->GetCopiedScreen();
    kv::MessageBoxRecorder boxes;
    boxes.Answer(IDYES);
    EXPECT_TRUE(pane->DeleteScreenTreeItem(copied));
    EXPECT_EQ(view->GetCopiedScreen(), nullptr);
    EXPECT_EQ(view->GetCourse()->Screens.GetCount(), 3);
    list->SendMessage(WM_COMMAND, kv::editor::ID_PASTE_SCREEN);
    EXPECT_EQ(view->GetCourse()->Screens.GetCount(), 3);
    EXPECT_EQ(list->GetItemCount(), 3);
}
