// The editor as an author's mouse and keys use it in the running program: a click into a question
// panel's box takes the focus, the program's shortcuts work from inside a panel, and a page object
// moved on the canvas makes closing ask to save (No leaves the file as it was).
#include "ShellFixture.h"

#include "app/frame/MainFrame.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/pane/DragDropListCtrl.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "objects/simple/ComponentShape.h"
#include "platform/base/files/File.h"
#include "platform/ui/commands/CommandIds.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/itemviews/ListCtrl.h"
#include "platform/ui/testing/InputSimulation.h"
#include "qeditors/MultipleChoiceIds.h"
#include "qeditors/MultipleChoiceWindow.h"
#include "qeditors/PanelIds.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "support/ui/PlayedDrag.h"

#include <filesystem>

namespace kvtest {
namespace {
namespace mc = kv::qeditors::mc;

class EditorUnderHandTest : public ShellTest {
protected:
    // The program on the Edit step with a content screen of its own shown on the canvas.
    bool StartOnAScreen(int type = kv::pt_document) {
        if (!Start()) {
            return false;
        }
        ev = m_app->m_pEditView;
        m_app->SwitchView(2);
        Pump();
        course = &m_app->GetCourseDocument()->Course();
        screen = new CMetaMPage(course->NextScreenId++, u"Screen", u"", u"", 0, u"1", type, -1);
        course->AddScreen(screen, nullptr, FALSE, FALSE);
        ev->PaneOps()->FillCourseTree();
        ev->SetCurrentPage(screen);
        Pump();
        return ev->GetCanvas() != nullptr;
    }
    // Saves the course under a name of its own and returns the file's bytes.
    std::string SaveAs(const std::string& name) {
        path = dir / name;
        kv::ui::QueueCommonDialogHandler([this](kv::ui::CommonDialogRequest& r) {
            r.path = CString::FromUtf8(path);
            return true;
        });
        Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_SAVE_AS, 0), 0);
        Pump();
        return ReadBytes(path);
    }
    CMultipleChoiceWindow* MultipleChoicePanel() {
        for (CComponentBase* c : screen->ComponentsOfType(kv::kMultipleChoice)) {
            return dynamic_cast<CMultipleChoiceWindow*>(
                static_cast<CComponentMultipleChoice*>(c)->GetPanel());
        }
        return nullptr;
    }
    // A left click at the middle of a window, as the mouse gives it.
    static void ClickIn(CWnd* w) {
        CRect r;
        w->GetClientRect(&r);
        kv::ui::SimulateClick(w, r.CenterPoint());
        Pump();
    }

    TempDir dir;
    std::string path;
    CEditFrmVw* ev = nullptr;
    CKestrovaDoc* course = nullptr;
    CMetaMPage* screen = nullptr;
};

TEST_F(EditorUnderHandTest, AClickIntoAPanelsBoxTakesTheFocusAndCtrlSFromThereSaves) {
    ASSERT_TRUE(StartOnAScreen());
    kv::ui::SimulateKey(ev->GetCanvas(), VK_F1 + 3,
                        kv::ui::kControl | kv::ui::kAlt); // a multiple-choice question
    Pump();
    screen = ev->GetCurrentPage(); // the question's own new screen
    ASSERT_NE(screen, nullptr);
    CMultipleChoiceWindow* panel = MultipleChoicePanel();
    ASSERT_NE(panel, nullptr);
    const std::string saved = SaveAs("panel.ksv");
    ASSERT_FALSE(saved.empty());

    CWnd* option = panel->GetDlgItem(mc::kOptionIds[0]);
    CWnd* tick = panel->GetDlgItem(mc::IDC_OPTION_FEEDBACK);
    CWnd* correct = panel->GetDlgItem(kv::qeditors::IDC_CORRECT_FEEDBACK);
    ASSERT_TRUE(option && tick && correct);
    // From another box and from a check box, the first click moves the focus.
    for (CWnd* from : {option, tick}) {
        from->SetFocus();
        Pump();
        ClickIn(correct);
        EXPECT_EQ(CWnd::GetFocus(), correct) << (from == tick ? "from the check box" : "from the option");
    }
    EXPECT_EQ(panel->IsDlgButtonChecked(mc::IDC_OPTION_FEEDBACK), static_cast<UINT>(BST_UNCHECKED));

    // Ctrl+S with the focus in the panel saves the course.
    course->SetModifiedFlag(TRUE);
    PressCtrl('S');
    EXPECT_FALSE(m_app->GetCourseDocument()->IsModified());
    EXPECT_EQ(kv::ui::UnansweredDialogCount(), 0);
}

TEST_F(EditorUnderHandTest, AnObjectMovedOnTheCanvasMakesClosingAskAndNoKeepsTheFile) {
    ASSERT_TRUE(StartOnAScreen());
    CComponentBase* box = new CComponentRectangle(ev->GetCanvas());
    box->SetPosition(CRect(300, 200, 500, 350), FALSE);
    screen->Components.AddTail(box);
    screen->ShowComponents();
    Pump();
    const std::string saved = SaveAs("moved.ksv");
    ASSERT_FALSE(saved.empty());
    ASSERT_FALSE(m_app->GetCourseDocument()->IsModified());

    // Select the box, then drag it from inside 40 pixels right and down.
    CScrollViewEx* canvas = ev->GetCanvas();
    const CRect before = box->GetRect();
    const CPoint scroll = canvas->GetScrollPosition();
    const CPoint grip = before.CenterPoint() - CSize(scroll.x, scroll.y);
    canvas->SendMessage(0x13A2, 0, reinterpret_cast<LPARAM>(box));
    Pump();
    std::vector<kv::ui::TrackEvent> drag(2);
    drag[0].point = grip + CSize(20, 20);
    drag[0].flags = MK_LBUTTON;
    drag[1].type = kv::ui::TrackEvent::Type::LButtonUp;
    drag[1].point = grip + CSize(40, 40);
    const kv::ui::TrackSessionFactory previous =
        kv::ui::SetTrackSessionFactory([&drag](CWnd*, CWnd*) -> std::unique_ptr<kv::ui::TrackSession> {
            return std::make_unique<PlayedDrag>(drag);
        });
    kv::ui::SimulateMouse(canvas, WM_LBUTTONDOWN, grip);
    kv::ui::SimulateMouse(canvas, WM_LBUTTONUP, grip + CSize(40, 40));
    kv::ui::SetTrackSessionFactory(previous);
    Pump();
    ASSERT_NE(box->GetRect(), before);
    EXPECT_TRUE(m_app->GetCourseDocument()->IsModified());

    m_messages->Clear();
    m_messages->Answer(IDNO);
    EXPECT_TRUE(m_app->GetCourseDocument()->SaveModified());
    ASSERT_EQ(m_messages->Texts().size(), 1u);
    EXPECT_EQ(m_messages->Texts()[0], u"Save changes to moved.ksv?");
    EXPECT_EQ(ReadBytes(path), saved);
}
// Opening a course and showing each of its question and activity screens changes nothing: the
// panels filling their fields are no author's change. A letter typed into a panel is one.
TEST_F(EditorUnderHandTest, ShowingEveryQuestionAndActivityScreenLeavesTheCourseUnchanged) {
    ASSERT_TRUE(StartOnAScreen());
    // Every question and activity kind, by its Add question and Add activity command.
    const UINT commands[] = {32790, 32791, 32792, 32793, 33002, 32794, 32985, 32994, 33024,
                             33300, 33378, 33114, 33122, 33128, 33130, 33134, 33138, 33143};
    for (UINT id : commands) {
        ev->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        Pump();
    }
    ASSERT_GE(course->Screens.GetCount(), static_cast<INT_PTR>(std::size(commands)) + 1);
    ASSERT_FALSE(SaveAs("every.ksv").empty());
    Stop();
    ASSERT_TRUE(Start({path}));
    ev = m_app->m_pEditView;
    m_app->SwitchView(2);
    Pump();
    course = &m_app->GetCourseDocument()->Course();
    ASSERT_FALSE(m_app->GetCourseDocument()->IsModified()) << "just opened";
    // Each screen shown by a click on its thumbnail.
    CListCtrl* thumbs = ev->PaneOps()->ThumbList();
    ASSERT_NE(thumbs, nullptr);
    ASSERT_GE(thumbs->GetItemCount(), static_cast<int>(std::size(commands)));
    auto showThumbnail = [thumbs](int i) {
        thumbs->EnsureVisible(i, FALSE);
        Pump();
        CRect item;
        thumbs->GetItemRect(i, &item, LVIR_BOUNDS);
        kv::ui::SimulateClick(thumbs, item.CenterPoint());
        Pump();
    };
    for (int i = 0; i < thumbs->GetItemCount(); ++i) {
        showThumbnail(i);
        CMetaMPage* s = ev->GetCurrentPage();
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(m_app->GetCourseDocument()->IsModified()) << "after showing " << s->GetName().ToUtf8();
        m_app->GetCourseDocument()->SetModifiedFlag(FALSE);
    }

    // A letter typed into the multiple-choice panel's first option is a change.
    screen = nullptr;
    for (POSITION pos = course->Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* s = course->Screens.GetNext(pos);
        if (screen == nullptr && !s->ComponentsOfType(kv::kMultipleChoice).empty()) {
            screen = s;
        }
    }
    ASSERT_NE(screen, nullptr);
    showThumbnail(ev->PaneOps()->FindThumbIndex(screen));
    ASSERT_EQ(ev->GetCurrentPage(), screen);
    CMultipleChoiceWindow* panel = MultipleChoicePanel();
    ASSERT_NE(panel, nullptr) << screen->GetName().ToUtf8();
    CWnd* option = panel->GetDlgItem(mc::kOptionIds[0]);
    ASSERT_NE(option, nullptr);
    ClickIn(option);
    kv::ui::SimulateKey(option, 'A');
    Pump();
    EXPECT_TRUE(m_app->GetCourseDocument()->IsModified());
}
} // namespace
} // namespace kvtest
