#include "platform/ui/framework/UiApp.h"

#include "platform/ui/commands/CommandGuard.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/testing/LayoutReport.h"
#include "platform/ui/window/NativePeer.h"

#include <wx/evtloop.h>

namespace kv::ui {
namespace {
int g_exitCode = 0;
LONG g_idleCount = 0;
bool g_mainLoopRunning = false;

class ToolkitApp : public wxApp {
public:
    ToolkitApp() {
        Bind(wxEVT_IDLE, &ToolkitApp::OnIdleEvent, this);
        // Idle time is the application's: only a window that asks for them gets idle events,
        // not each of the thousands of a course's windows at every pass.
        wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
    }
    bool OnInit() override { return true; }
    // Errors reach the user as message boxes; wx's own assertion dialogs would block tests.
    void OnAssertFailure(const wxChar* file, int line, const wxChar* func, const wxChar* cond,
                         const wxChar* msg) override {
        wxString text;
        text.Printf("%s(%d): assertion \"%s\" failed in %s(): %s", file, line, cond, func,
                    msg ? msg : wxT(""));
        fprintf(stderr, "%s\n", static_cast<const char*>(text.utf8_str()));
    }

    // A handler bound to a toolkit event that throws is reported as a failed command; the loop
    // goes on.
    bool OnExceptionInMainLoop() override {
        kv::ui::RunGuarded([]() -> bool { throw; }, false);
        return true;
    }
    void OnUnhandledException() override {
        kv::ui::RunGuarded([]() -> bool { throw; }, false);
    }
    void DeleteClosedWindows() { DeletePendingObjects(); }

private:
    void OnIdleEvent(wxIdleEvent& ev) {
        ev.Skip();
        CWinApp* app = AfxGetApp();
        if (!app) {
            return;
        }
        if (app->OnIdle(g_idleCount++)) {
            ev.RequestMore();
        } else {
            g_idleCount = 0;
        }
    }
};
} // namespace

wxApp* CreateToolkitApp() {
    return new ToolkitApp;
}

void DeleteClosedWindows() {
    if (auto* app = dynamic_cast<ToolkitApp*>(wxTheApp)) {
        app->DeleteClosedWindows();
    }
}

void IdleUpdate() {
    if (CWinApp* app = AfxGetApp()) {
        app->OnIdle(0);
    }
}

int RunMainLoop() {
    g_exitCode = 0;
    g_mainLoopRunning = true;
    StartLayoutReport();
    wxTheApp->OnRun();
    g_mainLoopRunning = false;
    return g_exitCode;
}

void QuitMainLoop(int exitCode) {
    g_exitCode = exitCode;
    // Only the program's own loop ends; without one (tests) there is nothing to leave.
    if (wxTheApp && g_mainLoopRunning) {
        wxTheApp->CallAfter([] {
            if (g_mainLoopRunning) {
                wxTheApp->ExitMainLoop();
            }
        });
    }
}
} // namespace kv::ui

void PostQuitMessage(int nExitCode) {
    kv::ui::QuitMainLoop(nExitCode);
}
