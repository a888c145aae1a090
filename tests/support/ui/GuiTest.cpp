/*
 * Starts the toolkit once for the test program and wraps each window test in checks. A global
 * environment starts it before the first test and remembers whether that worked. SetUp then clears
 * what earlier tests left in the dialog driver and counts the live windows; TearDown compares that
 * count again. The remaining functions pump events, wait for a condition and save window images.
 */
#include "support/ui/GuiTest.h"
#include "support/ToolCheck.h"

#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/testing/WindowCapture.h"

#include <filesystem>

// The toolkit's libraries keep caches for the whole process; only this program's own leaks count.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by name; each line hides leaks whose stack matches that
    // text.
    return "leak:libgtk-3\n"
           "leak:libgdk-3\n"
           "leak:libglib-2.0\n"
           "leak:libgobject-2.0\n"
           "leak:libgio-2.0\n"
           "leak:libfontconfig\n"
           "leak:libpango\n"
           "leak:libharfbuzz\n"
           "leak:libcairo\n"
           "leak:libX11\n"
           "leak:libatk\n"
           "leak:libatspi\n"
           "leak:libdbus\n"
           "leak:libgdk_pixbuf\n"
           "leak:libwx_gtk3u_core\n"
           "leak:libwx_baseu\n"
           "leak:libxkbcommon\n"
           "leak:libepoxy\n"
           "leak:librsvg\n"
           // the preview window's web view (WebKitGTK)
           "leak:libjavascriptcoregtk\n"
           "leak:libwebkit2gtk\n"
           "leak:libwx_gtk3u_webview\n";
}

namespace kvtest {
namespace {
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Set before the framework starts, so it is already in force during start-up.
        kv::ui::SetUnattended(true);
        started = kv::ui::StartFramework();
    }
    bool started = false;
};

GuiEnvironment* g_env = static_cast<GuiEnvironment*>(::testing::AddGlobalTestEnvironment(new GuiEnvironment));
} // namespace

void GuiTest::SetUp() {
    if (!g_env->started) {
        // The macro returns from SetUp in both cases, so the lines below run only with a started
        // toolkit.
        KV_REQUIRE_OR_SKIP("no display (scripts/with-xvfb.sh gives one)");
    }
    kv::ui::ClearDialogHandlers();
    kv::ui::ResetUnansweredDialogCount();
    kv::ui::ClearShownDialogCaptions();
    // Handles events still waiting from earlier tests, so that windows about to go are not in the
    // starting count.
    Pump();
    m_windowsBefore = kv::ui::LiveWindowCount();
}

void GuiTest::TearDown() {
    // GoogleTest calls TearDown even after a skipped SetUp, when there is no toolkit to pump.
    if (!g_env->started) {
        return;
    }
    Pump();
    EXPECT_EQ(kv::ui::LiveWindowCount(), m_windowsBefore) << "the test left windows behind";
    kv::ui::ClearDialogHandlers();
}

void Pump() {
    kv::ui::PumpEvents();
}

// A plain function and a context pointer let the WaitFor template pass any predicate without the
// driver being a template.
bool WaitForImpl(bool (*fn)(void*), void* ctx, int timeoutMs) {
    return kv::ui::PumpUntil(fn, ctx, timeoutMs);
}

std::string Screenshot(CWnd* w, const std::string& name) {
    std::filesystem::path dir(KV_SCREENSHOT_DIR);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::string path = (dir / (name + ".png")).string();
    // An error in creating the folder is not checked above; it shows here as a failed save and an
    // empty path.
    return kv::ui::SaveWindowImage(w, CString::FromUtf8(path)) ? path : std::string();
}
} // namespace kvtest
