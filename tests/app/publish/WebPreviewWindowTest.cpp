// The preview window in the running program: F12 opens one web window of the course's title,
// a second preview closes the first, and the web view shows the screen.
#include "PublishFixture.h"

#include "app/frame/MainFrame.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/view/EditFrmVw.h"
#include "objects/simple/ComponentShape.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/webview/WebWindows.h"
#include "publish/preview/PreviewWindow.h"

#include <filesystem>

// WebKitGTK's threads make the leak checker's stop-the-world scan crash at exit, so this program
// runs without it; the preview's own code is leak-checked headless (publish_preview_tests) and in
// app_publish_tests.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}

using kvtest::PublishTest;
using kvtest::Pump;

namespace {
constexpr UINT kPreviewCommand = 32789;
} // namespace

TEST_F(PublishTest, F12OpensOnePreviewWindowOfTheCourse) {
    ASSERT_TRUE(Start());
    CEditFrmVw* ev = m_app->m_pEditView;
    Course().CourseName = u"Fire Safety";
    m_app->SwitchView(2);
    CMetaMPage* screen = AddScreen(kv::pt_document, "Welcome");
    // A filled rectangle that the screenshot shows on the previewed screen.
    auto* box = new CComponentRectangle();
    box->SetPosition(CRect(100, 120, 500, 320), FALSE);
    box->SetFilled(TRUE);
    box->SetFillColour(RGB(224, 123, 34));
    box->SetPage(screen);
    screen->Components.AddTail(box);
    SaveCourseAs("Fire");
    ev->SetCurrentPage(screen);
    Pump();
    const CString title = u"Preview: Fire Safety";
    const CString why = kv::ui::WebWindowsUnavailable();
    ASSERT_TRUE(why.IsEmpty()) << why.ToUtf8();

    kv::ui::SimulateKey(Frame(), VK_F12);
    Pump();
    EXPECT_EQ(kv::ui::CountWebWindows(), 1);
    EXPECT_EQ(kv::ui::CountWebWindows(title), 1);
    const std::filesystem::path content = std::filesystem::path(kv::GetPreviewFolder().ToUtf8()) / "content";
    EXPECT_TRUE(std::filesystem::exists(content / "preview.HTA"));
    EXPECT_TRUE(std::filesystem::exists(content / ("fire_" + screen->PublishId.ToUtf8() + ".js")));

    // A second preview closes the first window before it opens its own.
    ev->SendMessage(WM_COMMAND, MAKEWPARAM(kPreviewCommand, 0), 0);
    Pump();
    EXPECT_EQ(kv::ui::CountWebWindows(), 1);
    EXPECT_TRUE(kvtest::WaitFor(
        [&] {
            Pump();
            return kv::ui::IsWebWindowLoaded(title) != FALSE;
        },
        20000));
    const std::string shot = std::string(KV_SCREENSHOT_DIR) + "/preview-window.png";
    std::filesystem::create_directories(KV_SCREENSHOT_DIR);
    // The page's scripts draw the screen after it loaded.
    kvtest::WaitFor(
        [] {
            Pump();
            return false;
        },
        1500);
    EXPECT_TRUE(kv::ui::CaptureWebWindow(title, CString(shot)));
    EXPECT_TRUE(std::filesystem::exists(shot));
    ev->SetCurrentPage(nullptr);
}
