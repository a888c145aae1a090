/*
 * Supplies the publishing code with its windows through three registrations: a factory for
 * progress windows, a wait cursor service and a preview window service. InstallPublishWindows has
 * to run before a publish that should show them. The classes here mostly pass calls on to the
 * dialog, the application object or the web window functions.
 */
#include "app/views/PublishWindows.h"

#include "dialogs/progress/DlgProgress.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/commands/CmdTarget.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/webview/WebWindows.h"
#include "publish/engine/PublishServices.h"
#include "publish/preview/PreviewWindow.h"

#include <memory>

namespace kv::app {
namespace {
class PublishProgressWindow : public PublishProgress {
public:
    void SetRange(int lower, int upper) override { m_dialog.SetRange(lower, upper); }
    void Open() override { m_dialog.Open(AfxGetMainWnd()); }
    void SetStatusText(const CString& text) override { m_dialog.SetStatusText(text); }
    void StepIt() override { m_dialog.StepIt(); }
    void Close() override { m_dialog.Close(); }

private:
    CDlgProgress m_dialog;
};

// Each call makes a new window object and keeps no pointer to it, so it is the receiver's to
// delete.
PublishProgress* MakePublishProgressWindow() {
    return new PublishProgressWindow();
}

class PublishWaitCursorService : public WaitCursorService {
public:
    void Begin() override {
        // Without an application object the cursor calls do nothing.
        if (CWinApp* app = AfxGetApp()) {
            app->BeginWaitCursor();
        }
    }
    void End() override {
        if (CWinApp* app = AfxGetApp()) {
            app->EndWaitCursor();
        }
    }
};

class WebPreviewWindows : public PreviewWindowService {
public:
    BOOL Close(const CString& title) override { return ui::CloseWebWindow(title); }
    void Open(const CString& title, const CString& pagePath, const CString& baseFolder) override {
        if (!ui::OpenWebWindow(title, pagePath, baseFolder)) {
            const CString why = ui::WebWindowsUnavailable();
            // A failed open shows a message only if there is a reason to give.
            if (!why.IsEmpty()) {
                AfxMessageBox(why, MB_OK | MB_ICONSTOP);
            }
        }
    }
    BOOL Raise(const CString& title) override { return ui::RaiseWebWindow(title); }
};
} // namespace

void InstallPublishWindows() {
    // Static because the services are registered by address and must outlive this call; a repeated
    // call registers the same two objects.
    static PublishWaitCursorService cursor;
    static WebPreviewWindows previews;
    SetPublishProgressFactory(&MakePublishProgressWindow);
    SetWaitCursorService(&cursor);
    SetPreviewWindowService(&previews);
}
} // namespace kv::app
