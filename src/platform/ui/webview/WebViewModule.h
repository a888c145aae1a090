// The toolkit module of the web views (libkv_webview.so), opened on first use: its functions,
// or null with the reason.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::ui {
struct WebViewFunctions {
    int (*available)() = nullptr;
    int (*open)(const char*, const char*, const char*, int) = nullptr;
    int (*close)(const char*) = nullptr;
    int (*raise)(const char*) = nullptr;
    int (*count)(const char*) = nullptr;
    int (*loaded)(const char*) = nullptr;
    int (*capture)(const char*, const char*) = nullptr;
    // Editor pages inside a window.
    using EditorNotify = void (*)(void*, const char*, const char*);
    void* (*editCreate)(void*, int, int, int, int, const char*, int, EditorNotify, void*) = nullptr;
    void (*editDestroy)(void*) = nullptr;
    void (*editPlace)(void*, int, int, int, int) = nullptr;
    void (*editShow)(void*, int) = nullptr;
    int (*editLoaded)(void*) = nullptr;
    void (*editSetHtml)(void*, const char*) = nullptr;
    void (*editSetEditable)(void*, int) = nullptr;
    void (*editCommand)(void*, const char*, const char*) = nullptr;
    char* (*editEval)(void*, const char*) = nullptr;
    void (*editFree)(char*) = nullptr;
    void (*editFocus)(void*) = nullptr;
    void* (*editWindow)(void*) = nullptr; // the page's widget (a wxWindow)
};

// The module's functions once it opened and has a web view backend; null otherwise.
const WebViewFunctions* WebViewModule();
// Why WebViewModule is null; empty while it is not.
CString WebViewModuleError();
// Loads the web engine's libraries (most of the module's load time) on a thread of its own, once;
// the module's own set-up stays with WebViewModule on the main thread. A failure is left for
// WebViewModule to report.
void PreloadWebViewLibraries();
} // namespace kv::ui
