// "Capture screenshot...": the current screen saved as a JPEG picture under the name the dialog
// gives, as the canvas draws it; a name that cannot take the picture is said, and nothing is put
// on the screen.
#include "editor/gui/EditViewFixture.h"

#include "dialogs/options/OptionIds.h"
#include "platform/base/system/MessageBox.h"
#include "platform/image/CxImage.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/Screenshot.h"
#include "support/TempDir.h"

#include <filesystem>

#include <gtest/gtest.h>

using kvtest::EditViewTest;
using kvtest::Pump;

namespace {
void AnswerCapture(const CString& path, UINT button = IDOK) {
    kv::ui::QueueDialogHandler([path, button](CDialog& d) {
        d.SetDlgItemText(IDC_CAPTURE_PATH, path);
        d.GetDlgItem(button)->SendMessage(BM_CLICK);
    });
}

TEST_F(EditViewTest, CaptureScreenshotSavesTheScreenAsAJpegAndInsertsNothing) {
    ShowScreen(screen);
    kvtest::TempDir dir;
    kv::MessageBoxRecorder messages;
    const int objects = ScreenObjectCount();

    AnswerCapture(CString(dir / "shot.png"));
    view->Graphics().OnCaptureScreenshot();
    Pump();
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
    CxImage image;
    ASSERT_TRUE(image.Load(CString(dir / "shot.jpg")));
    EXPECT_EQ(image.GetWidth(), 1008u);
    EXPECT_EQ(image.GetHeight(), 680u);
    const RGBQUAD fill = image.GetPixelColor(250, 200);
    EXPECT_GT(fill.rgbRed, 180) << "the rectangle as the canvas draws it";
    EXPECT_LT(fill.rgbGreen, 80);
    EXPECT_EQ(ScreenObjectCount(), objects);

    // Cancel saves nothing; a name without an extension is refused with a message.
    AnswerCapture(CString(dir / "cancelled.jpg"), IDCANCEL);
    view->Graphics().OnCaptureScreenshot();
    AnswerCapture(CString(dir / "noextension"));
    view->Graphics().OnCaptureScreenshot();
    Pump();
    EXPECT_FALSE(std::filesystem::exists(dir / "cancelled.jpg"));
    EXPECT_FALSE(std::filesystem::exists(dir / "noextension.jpg"));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].Find(u"extension"), -1) << messages.Texts()[0].ToUtf8();

    // A folder that does not exist cannot take the file, and says so.
    AnswerCapture(CString(dir / "missing/shot.jpg"));
    view->Graphics().OnCaptureScreenshot();
    Pump();
    ASSERT_EQ(messages.Texts().size(), 2u);
    EXPECT_NE(messages.Texts()[1].Find(u"Unable to save the screenshot"), -1) << messages.Texts()[1].ToUtf8();
}
// Publishing (an app package's screenshots) saves screen pictures with no command running: the
// Edit view's canvas draws them for as long as it lives.
TEST_F(EditViewTest, ScreenPicturesAreDrawnWhileTheViewLivesWithoutACommand) {
    ShowScreen(screen);
    ASSERT_NE(kv::GetScreenRenderer(), nullptr);
    kvtest::TempDir dir;
    CString path(dir / "screen1.jpg");
    ASSERT_TRUE(kv::SavePageScreenshot(screen, path, 1));
    CxImage image;
    ASSERT_TRUE(image.Load(path));
    EXPECT_EQ(image.GetWidth(), 1008u);
    const RGBQUAD fill = image.GetPixelColor(250, 200);
    EXPECT_GT(fill.rgbRed, 180) << "the rectangle as the canvas draws it";
}
} // namespace
