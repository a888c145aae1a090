#include "platform/ui/framework/Toolkit.h"

#include "platform/ui/framework/UiApp.h"
#include "platform/ui/window/NativePeer.h"

#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/image.h>

#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace kv::ui {
namespace {
bool g_started = false;
bool g_failed = false;

// Compact widget metrics, so that layouts given in dialog units fit their controls.
const char* kCompactCss = R"css(
button { padding: 0px 4px; min-height: 0px; min-width: 0px; }
entry { min-height: 0px; padding-top: 0px; padding-bottom: 0px; padding-left: 2px; padding-right: 2px; }
spinbutton entry { min-height: 0px; }
spinbutton button { min-height: 0px; min-width: 12px; padding: 0px; }
combobox button { min-height: 0px; padding-top: 0px; padding-bottom: 0px; }
combobox entry { min-height: 0px; }
checkbutton, radiobutton { min-height: 0px; padding: 0px; }
check, radio { min-height: 12px; min-width: 12px; }
notebook tab { padding: 1px 6px; min-height: 0px; }
scale { min-height: 0px; padding: 0px; }
scale slider { min-height: 12px; min-width: 12px; }
progressbar trough, progressbar progress { min-height: 4px; }
menubar > menuitem { padding: 2px 6px; }
)css";

void InstallCompactStyle() {
    // Colour changes take effect at once (the theme would fade them in over a fraction of a second).
    if (GtkSettings* settings = gtk_settings_get_default()) {
        g_object_set(settings, "gtk-enable-animations", FALSE, nullptr);
        // F10 is a key of the program's windows (WM_SYSKEYDOWN), not the toolkit's menu bar key.
        g_object_set(settings, "gtk-menu-bar-accel", "", nullptr);
    }
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, kCompactCss, -1, nullptr);
    GdkScreen* screen = gdk_screen_get_default();
    if (screen) {
        gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    g_object_unref(provider);
}

// No view of the program draws with OpenGL, yet GTK opens the display's GL while it starts to
// choose its visuals (Mesa's software renderer and LLVM where there is no GPU).
// GDK_GL=disable, read once by gtk_init, stops that; a GDK_GL the user set is left as it is. Ours
// is taken back once GTK has read it, so the programs this one starts do not inherit it.
bool StartToolkitWithoutGl(int& argc, char** argv) {
    const bool ours = std::getenv("GDK_GL") == nullptr;
    if (ours) {
        setenv("GDK_GL", "disable", 1);
    }
    const bool started = wxEntryStart(argc, argv);
    if (ours) {
        unsetenv("GDK_GL");
    }
    return started;
}

void ProcessNativeEvents() {
    while (gtk_events_pending()) {
        gtk_main_iteration_do(FALSE);
    }
}
} // namespace

bool StartFramework() {
    if (g_started) {
        return true;
    }
    if (g_failed) {
        return false;
    }
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
        g_failed = true;
        return false;
    }
    if (!wxApp::GetInstance()) {
        wxApp::SetInstance(CreateToolkitApp());
    }
    static int argc = 1;
    static char arg0[] = "kestrova";
    static char* argv[] = {arg0, nullptr};
    if (!StartToolkitWithoutGl(argc, argv)) {
        g_failed = true;
        return false;
    }
    if (!wxTheApp->CallOnInit()) {
        g_failed = true;
        return false;
    }
    wxInitAllImageHandlers();
    // The toolkit's own diagnostics would interleave with the program's output.
    wxLog::SetLogLevel(wxLOG_Warning);
    InstallCompactStyle();
    g_started = true;
    return true;
}

bool FrameworkStarted() {
    return g_started;
}

CRect WorkAreaOf(const CWnd* window) {
    int index = wxNOT_FOUND;
    if (window != nullptr && window->m_hWnd != nullptr && IsWindow(window->m_hWnd) &&
        window->m_hWnd->native) {
        index = wxDisplay::GetFromWindow(window->m_hWnd->native);
    }
    if (index == wxNOT_FOUND) {
        index = 0;
    }
    if (static_cast<unsigned>(index) >= wxDisplay::GetCount()) {
        return CRect(0, 0, 0, 0);
    }
    const wxRect area = wxDisplay(static_cast<unsigned>(index)).GetClientArea();
    return CRect(area.x, area.y, area.x + area.width, area.y + area.height);
}

bool EnsureToolkit() {
    return StartFramework();
}

namespace {
// The running event loop, or a loop of its own while none runs (tests, start-up).
class LoopInUse {
public:
    LoopInUse() : m_loop(wxEventLoopBase::GetActive()) {
        if (!m_loop) {
            m_temporary = std::make_unique<wxGUIEventLoop>();
            m_activator = std::make_unique<wxEventLoopActivator>(m_temporary.get());
            m_loop = m_temporary.get();
        }
    }
    wxEventLoopBase* operator->() const { return m_loop; }

private:
    wxEventLoopBase* m_loop;
    std::unique_ptr<wxGUIEventLoop> m_temporary;
    std::unique_ptr<wxEventLoopActivator> m_activator;
};
} // namespace

void PumpEvents() {
    if (!g_started) {
        return;
    }
    LoopInUse loop;
    for (int round = 0; round < 50; ++round) {
        ProcessNativeEvents();
        bool had = wxTheApp->HasPendingEvents();
        wxTheApp->ProcessPendingEvents();
        ProcessNativeEvents();
        if (!had && !wxTheApp->HasPendingEvents() && !gtk_events_pending()) {
            break;
        }
    }
}

void PaintPendingWindows() {
    if (!g_started) {
        return;
    }
    LoopInUse loop;
    // A window just shown is mapped by the display server first: the round trip brings its
    // expose events, which the yield for the UI category paints (input is kept for later).
    // Messages posted to windows wait too: they are the loop's, not the painter's.
    wxTheApp->SuspendProcessingOfPendingEvents();
    for (int round = 0; round < 2; ++round) {
        if (GdkDisplay* display = gdk_display_get_default()) {
            gdk_display_sync(display);
        }
        loop->YieldFor(wxEVT_CATEGORY_UI);
    }
    wxTheApp->ResumeProcessingOfPendingEvents();
}

void RunIdle() {
    if (!g_started) {
        return;
    }
    PumpEvents();
    IdleUpdate();
    PumpEvents();
}

bool PumpUntil(bool (*predicate)(void*), void* context, int timeoutMs) {
    auto start = std::chrono::steady_clock::now();
    while (true) {
        PumpEvents();
        if (predicate(context)) {
            return true;
        }
        auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        if (elapsed.count() >= timeoutMs) {
            return false;
        }
        wxMilliSleep(2);
    }
}
} // namespace kv::ui
