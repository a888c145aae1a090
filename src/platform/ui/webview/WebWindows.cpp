#include "platform/ui/webview/WebWindows.h"
#include "platform/ui/webview/WebViewModule.h"

#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/files/UserFolders.h"
#include "platform/base/system/LazyLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <string>
#include <thread>

namespace kv::ui {
namespace {
// The module beside the program (a build tree), else in <prefix>/<libdir>/kestrova of an installed
// program (its data folder is <prefix>/share/kestrova), else where the build installs it, else
// the one of the build tree.
std::string WebViewModulePath() {
    const CString program = PathWithoutSeparator(GetProgramFolder());
    const CString prefix = PathFolder(PathFolder(program));
    const CString installed =
        PathJoin(prefix, CString(KV_WEBVIEW_MODULE_LIBDIR) + u"/kestrova/libkv_webview.so");
    for (const CString& candidate :
         {PathJoin(program, u"libkv_webview.so"), installed, CString(KV_WEBVIEW_MODULE_INSTALLED),
          CString(KV_WEBVIEW_MODULE_BUILT)}) {
        if (IsExistingFile(candidate)) {
            return candidate.ToUtf8();
        }
    }
    return "libkv_webview.so";
}

void BindWebView(LibraryBinder& b, WebViewFunctions& f) {
    b.Bind(f.available, "kv_webview_available");
    b.Bind(f.open, "kv_webview_open");
    b.Bind(f.close, "kv_webview_close");
    b.Bind(f.raise, "kv_webview_raise");
    b.Bind(f.count, "kv_webview_count");
    b.Bind(f.loaded, "kv_webview_loaded");
    b.Bind(f.capture, "kv_webview_capture");
    b.Bind(f.editCreate, "kv_webedit_create");
    b.Bind(f.editDestroy, "kv_webedit_destroy");
    b.Bind(f.editPlace, "kv_webedit_place");
    b.Bind(f.editShow, "kv_webedit_show");
    b.Bind(f.editLoaded, "kv_webedit_loaded");
    b.Bind(f.editSetHtml, "kv_webedit_set_html");
    b.Bind(f.editSetEditable, "kv_webedit_set_editable");
    b.Bind(f.editCommand, "kv_webedit_command");
    b.Bind(f.editEval, "kv_webedit_eval");
    b.Bind(f.editFree, "kv_webedit_free");
    b.Bind(f.editFocus, "kv_webedit_focus");
    b.Bind(f.editWindow, "kv_webedit_window");
}

const char* StartWebView(const WebViewFunctions& f) {
    return f.available() ? nullptr : "the toolkit has no web view backend (WebKitGTK)";
}

LazyLibrary<WebViewFunctions>& WebViewLibrary() {
    static LazyLibrary<WebViewFunctions> library("the web view (preview window, HTML text boxes)",
                                                 {WebViewModulePath()}, BindWebView, StartWebView);
    return library;
}

std::string Utf8(const CString& text) {
    return text.ToUtf8();
}
} // namespace

const WebViewFunctions* WebViewModule() {
    return WebViewLibrary().Get();
}

void PreloadWebViewLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The engine under the toolkit's web view, with what it loads in turn (GStreamer, libsoup,
        // JavaScriptCore): their relocation is most of the module's load. Only the dynamic loader
        // and the libraries' own initialisers run here; every toolkit and engine call waits for the
        // main thread. Never closed, the libraries stay for the module to find loaded.
        std::thread([] { dlopen("libwebkit2gtk-4.0.so.37", RTLD_NOW | RTLD_LOCAL); }).detach();
    });
}

CString WebViewModuleError() {
    return WebViewLibrary().Error();
}

BOOL OpenWebWindow(const CString& title, const CString& pageFile, const CString& baseFolder, BOOL maximised) {
    const WebViewFunctions* f = WebViewLibrary().Get();
    std::string page;
    if (f == nullptr || !ReadFileBytes(pageFile, page)) {
        return FALSE;
    }
    const std::string base = "file://" + Utf8(PathWithSeparator(baseFolder));
    return f->open(Utf8(title).c_str(), page.c_str(), base.c_str(), maximised ? 1 : 0) ? TRUE : FALSE;
}

BOOL CloseWebWindow(const CString& title) {
    const WebViewFunctions* f = WebViewLibrary().Get();
    return f != nullptr && f->close(Utf8(title).c_str()) ? TRUE : FALSE;
}

BOOL RaiseWebWindow(const CString& title) {
    const WebViewFunctions* f = WebViewLibrary().Get();
    return f != nullptr && f->raise(Utf8(title).c_str()) ? TRUE : FALSE;
}

int CountWebWindows(const CString& title) {
    const WebViewFunctions* f = WebViewLibrary().Get();
    return f != nullptr ? f->count(Utf8(title).c_str()) : 0;
}

BOOL IsWebWindowLoaded(const CString& title) {
    const WebViewFunctions* f = WebViewLibrary().Get();
    return f != nullptr && f->loaded(Utf8(title).c_str()) ? TRUE : FALSE;
}

BOOL CaptureWebWindow(const CString& title, const CString& pngPath) {
    const WebViewFunctions* f = WebViewLibrary().Get();
    return f != nullptr && f->capture(Utf8(title).c_str(), Utf8(pngPath).c_str()) ? TRUE : FALSE;
}

CString WebWindowsUnavailable() {
    return WebViewLibrary().Error();
}
} // namespace kv::ui
