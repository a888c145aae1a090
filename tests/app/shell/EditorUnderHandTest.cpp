// The editor as an author's mouse and keys use it in the running program: a click into a question
// panel's box takes the focus, the program's shortcuts work from inside a panel, and a page object
// moved on the canvas makes closing ask to save (No leaves the file as it was).
#include "ShellFixture.h"

#include "app/frame/MainFrame.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "objects/simple/ComponentShape.h"
#include "platform/base/File.h"
#include "platform/ui/CommandIds.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/InputSimulation.h"
#include "platform/ui/ModalDriver.h"
#include "support/ui/PlayedDrag.h"
#include "qeditors/MultipleChoiceIds.h"
#include "qeditors/MultipleChoiceWindow.h"
#include "qeditors/PanelIds.h"
#include "questions/quiz/ComponentMultipleChoice.h"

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
        ev->FillCourseTree();
        ev->SetCurrentScreen(screen);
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
            return dynamic_cast<CMultipleChoiceWindow*>(static_cast<CComponentMultipleChoice*>(c)->GetPanel());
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
    kv::ui::SimulateKey(ev->GetCanvas(), VK_F1 + 3, kv::ui::kControl | kv::ui::kAlt); // a multiple-choice question
    Pump();
    screen = ev->GetCurrentScreen(); // the question's own new screen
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
    const kv::ui::TrackSessionFactory previous = kv::ui::SetTrackSessionFactory(
        [&drag](CWnd*, CWnd*) -> std::unique_ptr<kv::ui::TrackSession> { return std::make_unique<PlayedDrag>(drag); });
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
} // namespace
} // namespace kvtest
