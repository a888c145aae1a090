// The Edit view's preview in the running program: when its commands are enabled, what it does to
// the current screen first, and the preview window it opens (one at a time).
#include "PublishFixture.h"

#include "app/frame/MainFrame.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/view/EditFrmVw.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/framework/Document.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/testing/InputSimulation.h"
#include "publish/engine/Publish.h"
#include "publish/preview/PreviewWindow.h"
#include "questions/quiz/ComponentTrueFalse.h"

using kvtest::PublishTest;
using kvtest::Pump;

namespace {
// The first test expects this command to stay enabled on view 3, unlike the one below, which it
// expects disabled there.
constexpr UINT kPreviewCommand = 32789;
constexpr UINT kPreviewKey = 32915;
} // namespace

TEST_F(PublishTest, ThePreviewCommandsAreEnabledOnScreensThatCanBeShown) {
    ASSERT_TRUE(Start());
    CEditFrmVw* ev = m_app->m_pEditView;
    m_app->SwitchView(2);
    Pump();
    struct Case {
        int type;
        bool enabled;
    };
    // The type is streamed into both checks, so a failure names the row of the table that caused
    // it.
    for (const Case& c :
         {Case{kv::pt_container, false}, Case{kv::pt_popups_only, false}, Case{kv::pt_remediation, false},
          Case{kv::pt_glossary, false}, Case{kv::pt_background, false}, Case{kv::pt_document, true},
          Case{kv::pt_question, true}}) {
        CMetaMPage screen(1, CString(u"Screen"), CString(), CString(), 0, CString(), c.type, 0);
        ev->SetCurrentPage(&screen);
        EXPECT_EQ(kv::ui::IsCommandEnabled(Frame(), kPreviewCommand) != FALSE, c.enabled) << c.type;
        EXPECT_EQ(kv::ui::IsCommandEnabled(Frame(), kPreviewKey) != FALSE, c.enabled) << c.type;
        // The screen lives on the stack of this pass, so the view has to let go of it before the
        // pass ends.
        ev->SetCurrentPage(nullptr);
    }
    // F12 only while the Edit view is the current step.
    CMetaMPage screen(1, CString(u"Screen"), CString(), CString(), 0, CString(), kv::pt_document, 0);
    // A document screen is enabled in the table above, so a disabled key command below can only
    // come from the switch to view 3.
    ev->SetCurrentPage(&screen);
    m_app->SwitchView(3);
    Pump();
    EXPECT_TRUE(kv::ui::IsCommandEnabled(Frame(), kPreviewCommand));
    EXPECT_FALSE(kv::ui::IsCommandEnabled(Frame(), kPreviewKey));
    ev->SetCurrentPage(nullptr);
}

TEST_F(PublishTest, APreviewLeavesCompositionViewKeepingTheScreensObjects) {
    ASSERT_TRUE(Start());
    CEditFrmVw* ev = m_app->m_pEditView;
    m_app->SwitchView(2);
    CMetaMPage* question = AddScreen(kv::pt_question, "Question");
    auto* tf = new CComponentTrueFalse();
    tf->SetPage(question);
    question->Components.AddTail(tf);
    ev->SetCurrentPage(question);
    question->CompositionMode = TRUE;
    const int objects = static_cast<int>(question->Components.GetCount());
    CString prefix;
    CString folder;
    CMetaMPage* previewed = nullptr;
    // Starts as TRUE, the opposite of what is expected, so the check fails if the run never
    // happens.
    BOOL modeAtRun = TRUE;
    // Stands in for the real run, so no window opens. It captures the locals above by reference
    // and must therefore be removed before the test returns.
    ev->OverridePreviewRun([&](CPublish& engine, CMetaMPage* screen) {
        prefix = engine.GetCoursePrefix();
        folder = engine.GetTargetFolder();
        previewed = screen;
        // Read inside the run, because this shows that composition view was left before the
        // preview started and not merely by the time it ended.
        modeAtRun = screen->CompositionMode;
    });
    ev->SendMessage(WM_COMMAND, MAKEWPARAM(1101, 0), 0);
    Pump();
    ev->OverridePreviewRun(nullptr);
    EXPECT_EQ(previewed, question);
    EXPECT_FALSE(modeAtRun);
    EXPECT_FALSE(question->CompositionMode);
    // The count was taken while composition mode was on, so leaving that mode must neither drop
    // nor add an object.
    EXPECT_EQ(static_cast<int>(question->Components.GetCount()), objects);
    // The course was never saved: no prefix of its own (the engine's files are named "course").
    EXPECT_TRUE(Course().GetPathName().IsEmpty());
    EXPECT_EQ(prefix, CString(u"course"));
    EXPECT_EQ(folder, kv::GetPreviewFolder());
    ev->SetCurrentPage(nullptr);
}
