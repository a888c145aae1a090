// The Flash question panel: its start, validity from the movie path (every keystroke handed to
// the object), the version kept within 6 to 10, FlashVars through the object, the stored window
// mode and its preview.
#include "qeditors/PanelFixture.h"

#include "editor/view/ScrollViewEx.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/NativePeer.h"
#include "qeditors/FlashQuestionIds.h"
#include "qeditors/FlashQuestionWindow.h"
#include "questions/activities/ComponentFlashQuestion.h"

#include <memory>

#include <wx/spinbutt.h>

namespace fq = kv::qeditors::flash;
using kvtest::PanelTest;

// Unlike the tests that place their question on the frame, these own the Flash question themselves
// and give it a scroll view as parent, so its lifetime is handled here.
class FlashPanelTest : public PanelTest {
protected:
    // A Flash question made for the canvas holds its panel from the start.
    CFlashQuestionWindow* MakeFlash() {
        // Assigning a new question destroys the one held before, so a test can call this or
        // replace the object itself without a separate clean-up.
        flash = std::make_unique<CComponentFlashQuestion>(&view);
        flash->SetPosition(CRect(0, 0, 1008, 680), FALSE);
        flash->Show();
        kvtest::Pump();
        // Null if the panel is missing or of another class, hence the assertion at the start of
        // each test that calls this.
        return dynamic_cast<CFlashQuestionWindow*>(flash->GetPanel());
    }
    void TearDown() override {
        // The question goes first, while its parent view and the fixture's windows still exist;
        // the base class may then take down the rest.
        flash.reset();
        PanelTest::TearDown();
    }
    // Declared before the question, which is given its address, so that it is also destroyed after
    // it.
    CScrollViewEx view;
    std::unique_ptr<CComponentFlashQuestion> flash;
};

TEST_F(FlashPanelTest, ANewPanelIsIncompleteInWindowModeAtVersionEightOnWhite) {
    CFlashQuestionWindow* panel = MakeFlash();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetDlgItemText(kv::qeditors::IDC_STATUS), CString(u"Incomplete"));
    EXPECT_EQ(panel->GetDlgItemText(fq::IDC_WINDOW_MODE), CString(u"window"));
    EXPECT_EQ(panel->GetDlgItemText(fq::IDC_VERSION), CString(u"8"));
    // The permanent handle map gives back the very object the panel attached to the window, which
    // the cast to the colour button needs. A temporary wrapper would be a plain CWnd and the cast
    // would give null.
    auto* colour = dynamic_cast<CMFCColorButton*>(
        CWnd::FromHandlePermanent(panel->GetDlgItem(fq::IDC_BACKGROUND)->m_hWnd));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetColor(), RGB(255, 255, 255));
    EXPECT_FALSE(flash->IsValid());
}

TEST_F(FlashPanelTest, ChoosingAMovieIsValidAtOnceAndClearingThePathByHandIsNot) {
    CFlashQuestionWindow* panel = MakeFlash();
    ASSERT_NE(panel, nullptr);
    // The answer must be queued before the click, because the dialog is asked for while the click
    // is being handled. Returning true stands for the user pressing OK.
    kv::ui::QueueCommonDialogHandler([](kv::ui::CommonDialogRequest& request) {
        EXPECT_EQ(request.filter, CString(u"Flash File (*.swf)|*.swf||"));
        request.path = u"/courses/quiz.swf";
        return true;
    });
    Click(*panel, fq::IDC_BROWSE);
    EXPECT_EQ(panel->GetStatusText(), CString(u"Valid"));
    EXPECT_EQ(flash->GetSWFFile(), CString(u"/courses/quiz.swf"));
    // No focus change or further message comes between the click and these checks, so the choice
    // has to reach the object and the status within the click itself.
    EXPECT_TRUE(flash->IsValid());
    EXPECT_EQ(panel->GetDlgItemText(fq::IDC_MOVIE), CString(u"/courses/quiz.swf"));

    // Every keystroke reaches the object.
    panel->SetDlgItemText(fq::IDC_MOVIE, u"/courses/q");
    // The shortened path still counts as a movie path; only the empty one below makes the question
    // incomplete.
    EXPECT_EQ(flash->GetSWFFile(), CString(u"/courses/q"));
    panel->SetDlgItemText(fq::IDC_MOVIE, u"");
    EXPECT_EQ(panel->GetStatusText(), CString(u"Incomplete"));
    EXPECT_FALSE(flash->IsValid());
    EXPECT_EQ(flash->GetSWFFile(), CString());
}

// Two ways lead to a version outside the range, and they end differently: the arrows stop at the
// limit, while a typed number is replaced by the default.
TEST_F(FlashPanelTest, TheVersionStaysWithinSixToTenAndFlashVarsRevalidateThroughTheObject) {
    CFlashQuestionWindow* panel = MakeFlash();
    ASSERT_NE(panel, nullptr);
    auto* spin = static_cast<CSpinButtonCtrl*>(panel->GetDlgItem(fq::IDC_VERSION_SPIN));
    int lower = 0;
    int upper = 0;
    spin->GetRange32(lower, upper);
    EXPECT_EQ(lower, 6);
    EXPECT_EQ(upper, 10);
    // Four steps up from the initial 8 pass 9 and reach 10 with the second, so the last two must
    // leave the number at the upper limit.
    for (int i = 0; i < 4; ++i) {
        wxWindow* arrows = kv::ui::NativeOf(spin);
        // The arrows are a native wxWidgets control, so a click on them is imitated with a wx
        // event sent to its own handler.
        wxSpinEvent up(wxEVT_SPIN_UP, arrows->GetId());
        up.SetEventObject(arrows);
        arrows->GetEventHandler()->ProcessEvent(up);
    }
    kvtest::Pump();
    EXPECT_EQ(panel->GetDlgItemText(fq::IDC_VERSION), CString(u"10"));

    // A typed 12 becomes 8 at the next validation, here a keystroke in FlashVars.
    panel->SetDlgItemText(fq::IDC_VERSION, u"12");
    // Changing the variables sends them to the object, and the validation that follows also checks
    // the version.
    panel->SetDlgItemText(fq::IDC_FLASH_VARS, u"level=2");
    EXPECT_EQ(flash->GetFlashVars(), CString(u"level=2"));
    // The result is 8, not the nearest limit 10. The checks after it make sure that the correction
    // reaches the panel's member and leaves the freshly typed variables alone.
    EXPECT_EQ(panel->GetDlgItemText(fq::IDC_VERSION), CString(u"8"));
    EXPECT_EQ(panel->GetDlgItemText(fq::IDC_FLASH_VARS), CString(u"level=2"));
    EXPECT_EQ(panel->m_nFlashVersion, 8);
}

// UpdateData works as in MFC: FALSE carries the object's values to the panel, TRUE fetches the
// panel's values into the object.
TEST_F(FlashPanelTest, TheObjectsValuesReachThePanelAndComeBackWhenItPulls) {
    CFlashQuestionWindow* panel = MakeFlash();
    ASSERT_NE(panel, nullptr);
    flash->SetWindowMode(u"transparent");
    flash->SetBackgroundColour(RGB(10, 20, 30));
    flash->SetFlashVersion(9);
    flash->SetSWFFile(u"/m/movie.swf");
    // The setters above change the object, and this one push brings all four values to the panel
    // together.
    flash->UpdateData(FALSE);
    EXPECT_EQ(panel->GetDlgItemText(fq::IDC_WINDOW_MODE), CString(u"transparent"));
    EXPECT_EQ(panel->GetDlgItemText(fq::IDC_VERSION), CString(u"9"));
    EXPECT_EQ(panel->GetStatusText(), CString(u"Valid"));

    // A chosen colour stays with the panel until the object pulls.
    auto* colour = static_cast<CMFCColorButton*>(
        CWnd::FromHandlePermanent(panel->GetDlgItem(fq::IDC_BACKGROUND)->m_hWnd));
    // Setting the colour from code sends no message to the panel, so the notification is sent by
    // hand below.
    colour->SetColor(RGB(200, 0, 0));
    // The button tells its parent once a colour is chosen from its palette.
    panel->SendMessage(WM_COMMAND, MAKEWPARAM(fq::IDC_BACKGROUND, BN_CLICKED), 0);
    EXPECT_EQ(flash->GetBackgroundColour(), RGB(10, 20, 30));
    // Index 1 is "opaque". Selecting an entry from code does not notify the parent, so the object
    // learns of it only through the pull that follows.
    static_cast<CComboBox*>(panel->GetDlgItem(fq::IDC_WINDOW_MODE))->SetCurSel(1);
    flash->UpdateData(TRUE);
    EXPECT_EQ(flash->GetBackgroundColour(), RGB(200, 0, 0));
    EXPECT_EQ(flash->GetWindowMode(), CString(u"opaque"));
    // The version was not touched in the panel and must come back from the pull as it was pushed.
    EXPECT_EQ(flash->GetFlashVersion(), 9);
}

TEST_F(FlashPanelTest, ThePreviewShowsTheSettings) {
    CFlashQuestionWindow* panel = MakeFlash();
    ASSERT_NE(panel, nullptr);
    flash->SetFlashVars(u"level=2&lang=en");
    flash->SetSWFFile(u"quiz.swf");
    flash->UpdateData(FALSE);
    // An empty result means that the drawn preview agrees with the reference picture.
    EXPECT_EQ(kvtest::PreviewAgainstReference(*panel, "flash-question-preview"), "");
}

// Covers the other order of creation, with values first and window later. The danger is that a
// panel without a window overwrites the loaded values with its own empty ones.
TEST_F(FlashPanelTest, AQuestionReadFromACourseGetsItsWindowWhenShownAndKeepsItsValues) {
    // As the course reader makes it: no parent view, values set by loading.
    flash = std::make_unique<CComponentFlashQuestion>();
    flash->SetPosition(CRect(0, 0, 1008, 680), FALSE);
    flash->SetWindowMode(u"transparent");
    flash->SetSWFFile(u"/m/loaded.swf");
    flash->SetFlashVersion(7);
    // Without a parent view the constructor creates no window, and setting the position and values
    // must not create one either.
    EXPECT_EQ(flash->GetWnd(), nullptr);
    // A pull before the window exists takes nothing from the empty panel.
    flash->UpdateData(TRUE);
    EXPECT_EQ(flash->GetSWFFile(), CString(u"/m/loaded.swf"));
    EXPECT_EQ(flash->GetWindowMode(), CString(u"transparent"));

    // Showing the question creates the window and must fill it from the object, with no explicit
    // push by the test.
    flash->Show();
    kvtest::Pump();
    auto* panel = dynamic_cast<CFlashQuestionWindow*>(flash->GetPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(flash->GetWnd(), nullptr);
    EXPECT_EQ(panel->GetDlgItemText(fq::IDC_MOVIE), CString(u"/m/loaded.swf"));
    EXPECT_EQ(panel->GetDlgItemText(fq::IDC_WINDOW_MODE), CString(u"transparent"));
    EXPECT_EQ(panel->GetDlgItemText(fq::IDC_VERSION), CString(u"7"));
    EXPECT_EQ(panel->GetStatusText(), CString(u"Valid"));
    EXPECT_TRUE(flash->IsValid());
}
