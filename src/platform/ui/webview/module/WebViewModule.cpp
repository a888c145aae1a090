// The toolkit side of the program's web windows: top-level frames that each hold one web view.
// The program opens this module on first use and reaches it through the C functions below only.
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/webview.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
std::vector<wxFrame*>& OpenFrames() {
    static std::vector<wxFrame*> frames;
    return frames;
}

wxFrame* FindFrame(const char* title) {
    const wxString wanted = wxString::FromUTF8(title);
    for (wxFrame* f : OpenFrames()) {
        if (f->GetTitle() == wanted) {
            return f;
        }
    }
    return nullptr;
}

void Forget(wxFrame* frame) {
    auto& frames = OpenFrames();
    frames.erase(std::remove(frames.begin(), frames.end(), frame), frames.end());
}
} // namespace

extern "C" {
// 1 when the toolkit has a web view backend.
__attribute__((visibility("default"))) int kv_webview_available() {
    return wxWebView::IsBackendAvailable(wxWebViewBackendDefault) ? 1 : 0;
}

// Opens a frame of that title showing the page; addresses in it resolve against baseUrl.
__attribute__((visibility("default"))) int kv_webview_open(const char* title, const char* html,
                                                           const char* baseUrl, int maximised) {
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault)) {
        return 0;
    }
    auto* frame =
        new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(title), wxDefaultPosition, wxSize(1040, 760));
    wxWebView* view = wxWebView::New(frame, wxID_ANY, wxWebViewDefaultURLStr, wxDefaultPosition,
                                     wxDefaultSize, wxWebViewBackendDefault);
    if (view == nullptr) {
        frame->Destroy();
        return 0;
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(view, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Bind(wxEVT_CLOSE_WINDOW, [frame](wxCloseEvent&) {
        Forget(frame);
        frame->Destroy();
    });
    view->Bind(wxEVT_WEBVIEW_LOADED, [frame](wxWebViewEvent&) { frame->SetClientData(frame); });
    OpenFrames().push_back(frame);
    view->SetPage(wxString::FromUTF8(html), wxString::FromUTF8(baseUrl));
    if (maximised) {
        frame->Maximize(true);
    }
    frame->Show(true);
    return 1;
}

// Closes the frame of that title (every frame for an empty title); 0 when there is none.
__attribute__((visibility("default"))) int kv_webview_close(const char* title) {
    if (title == nullptr || *title == 0) {
        const std::vector<wxFrame*> all = OpenFrames();
        for (wxFrame* f : all) {
            Forget(f);
            f->Hide();
            f->Destroy();
        }
        return all.empty() ? 0 : 1;
    }
    wxFrame* frame = FindFrame(title);
    if (frame == nullptr) {
        return 0;
    }
    Forget(frame);
    frame->Hide();
    frame->Destroy();
    return 1;
}

// Brings the frame of that title to the top; 0 when there is none.
__attribute__((visibility("default"))) int kv_webview_raise(const char* title) {
    wxFrame* frame = FindFrame(title);
    if (frame == nullptr) {
        return 0;
    }
    frame->Raise();
    return 1;
}

// The number of open frames of that title (all frames for an empty title).
__attribute__((visibility("default"))) int kv_webview_count(const char* title) {
    if (title == nullptr || *title == 0) {
        return static_cast<int>(OpenFrames().size());
    }
    const wxString wanted = wxString::FromUTF8(title);
    return static_cast<int>(std::count_if(OpenFrames().begin(), OpenFrames().end(),
                                          [&](wxFrame* f) { return f->GetTitle() == wanted; }));
}

// 1 once the page of the frame of that title has loaded.
__attribute__((visibility("default"))) int kv_webview_loaded(const char* title) {
    wxFrame* frame = FindFrame(title);
    return frame != nullptr && frame->GetClientData() != nullptr ? 1 : 0;
}

// Writes what the frame of that title shows as a PNG file; 0 when there is no such frame or the
// picture could not be taken.
__attribute__((visibility("default"))) int kv_webview_capture(const char* title, const char* pngPath) {
    wxFrame* frame = FindFrame(title);
    GdkWindow* window = frame != nullptr ? gtk_widget_get_window(frame->GetHandle()) : nullptr;
    if (window == nullptr) {
        return 0;
    }
    GdkPixbuf* picture =
        gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window), gdk_window_get_height(window));
    if (picture == nullptr) {
        return 0;
    }
    const gboolean saved = gdk_pixbuf_save(picture, pngPath, "png", nullptr, nullptr);
    g_object_unref(picture);
    return saved ? 1 : 0;
}
}

// Web views inside a window of the program: an editable page (the HTML text box's editor). The
// page tells its owner what happened through one message handler ("kind:data"): "html" with the
// body's markup after each change, "select" on a press, "menu" with the point of a right press.
namespace {
using EditorNotify = void (*)(void* context, const char* kind, const char* data);

// The page's policy lets no script or handler of the markup it is given (a course's, a pasted one)
// run; the editor's script comes in as a user script, and the program's own calls are evaluated.
const char* const kEditorPage =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
    "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'unsafe-eval'; object-src 'none'\">"
    "<style>html,body{margin:0;height:100%}body{padding:4px;box-sizing:border-box;font-family:sans-serif;"
    "font-size:13px;outline:none;overflow-wrap:break-word}</style></head><body></body></html>";

const char* const kEditorScript =
    "function kvPost(k,d){window.webkit.messageHandlers.kv.postMessage(k+':'+(d||''));}"
    "function kvHtml(){kvPost('html',document.body.innerHTML);}"
    "document.body.addEventListener('input',kvHtml);"
    "document.addEventListener('mousedown',function(e){if(e.button==0)kvPost('select','');});"
    "document.addEventListener('contextmenu',function(e){e.preventDefault();"
    "kvPost('menu',Math.round(e.clientX)+','+Math.round(e.clientY));});"
    "function kvCommand(c,v){document.body.focus();document.execCommand(c,false,v);kvHtml();}";

struct Editor {
    wxWebView* view = nullptr;
    EditorNotify notify = nullptr;
    void* context = nullptr;
    bool loaded = false;
    bool answering = false; // the page's messages reach the notify function
    std::string html;
    bool editable = false;
    // A script waits for its answer in a nested loop, where the page's events run; a script asked
    // for there would end the outer wait early and leave its answer to a view that may be gone.
    // It is queued and run once the running one has its answer.
    bool running = false;
    std::vector<wxString> queued;
    bool destroyed = false; // destroyed while a script waited: the view goes after the wait
};

// A JavaScript string literal of UTF-8 text.
std::string ScriptString(const char* utf8) {
    const wxString text = wxString::FromUTF8(utf8 != nullptr ? utf8 : "");
    std::string out = "\"";
    for (wxUniChar c : text) {
        const wxUint32 u = c.GetValue();
        if (u == '"' || u == '\\') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u < 0x20 || u == 0x2028 || u == 0x2029 || u > 0x7E) {
            char buf[16];
            if (u > 0xFFFF) {
                const wxUint32 v = u - 0x10000;
                std::snprintf(buf, sizeof buf, "\\u%04x\\u%04x", 0xD800 + (v >> 10), 0xDC00 + (v & 0x3FF));
            } else {
                std::snprintf(buf, sizeof buf, "\\u%04x", u);
            }
            out += buf;
        } else {
            out += static_cast<char>(u);
        }
    }
    return out + "\"";
}

void DestroyEditor(Editor* e) {
    e->view->Destroy();
    delete e;
}

// Runs script and then those queued meanwhile, each to its answer, one at a time; false when the
// script fails or another script is waiting (then it is queued when queue is set). e may be gone
// after the call.
bool RunScriptNow(Editor& e, const wxString& script, wxString* output, bool queue) {
    if (e.running) {
        if (queue) {
            e.queued.push_back(script);
        }
        return false;
    }
    e.running = true;
    wxString ignored;
    bool ok = e.view->RunScript(script, output != nullptr ? output : &ignored);
    while (!e.destroyed && !e.queued.empty()) {
        const wxString next = e.queued.front();
        e.queued.erase(e.queued.begin());
        e.view->RunScript(next, &ignored);
    }
    e.running = false;
    if (e.destroyed) {
        DestroyEditor(&e);
        return false;
    }
    return ok;
}

// Scripts run to their end before the call returns: none is left to answer a view that is gone.
void RunScript(Editor& e, const wxString& script) {
    RunScriptNow(e, script, nullptr, true);
}

void ApplyContent(Editor& e) {
    const std::string script = "document.body.innerHTML=" + ScriptString(e.html.c_str()) +
                               ";document.body.contentEditable=" + (e.editable ? "'true'" : "'false'") + ";";
    RunScript(e, wxString::FromUTF8(script));
}
} // namespace

extern "C" {
// An editor page in the window (a wxWindow) at the rectangle of its client area; null when no
// web view can be made there.
__attribute__((visibility("default"))) void* kv_webedit_create(void* parent, int x, int y, int w, int h,
                                                               const char* html, int editable,
                                                               EditorNotify notify, void* context) {
    if (parent == nullptr || !wxWebView::IsBackendAvailable(wxWebViewBackendDefault)) {
        return nullptr;
    }
    wxWebView* view = wxWebView::New(static_cast<wxWindow*>(parent), wxID_ANY, wxWebViewDefaultURLStr,
                                     wxPoint(x, y), wxSize(w, h), wxWebViewBackendDefault);
    if (view == nullptr) {
        return nullptr;
    }
    auto* e = new Editor;
    e->view = view;
    e->notify = notify;
    e->context = context;
    e->html = html != nullptr ? html : "";
    e->editable = editable != 0;
    view->EnableContextMenu(false);
    view->AddUserScript(kEditorScript, wxWEBVIEW_INJECT_AT_DOCUMENT_END);
    view->Bind(wxEVT_WEBVIEW_LOADED, [e](wxWebViewEvent&) {
        // The handler goes in once the page is there: added before, it waits for the web process
        // to start, and the program with it.
        if (!e->answering) {
            e->answering = e->view->AddScriptMessageHandler("kv");
        }
        e->loaded = true;
        ApplyContent(*e);
    });
    view->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, [e](wxWebViewEvent& event) {
        const std::string message = event.GetString().ToStdString(wxConvUTF8);
        const size_t colon = message.find(':');
        const std::string kind = message.substr(0, colon);
        const std::string data = colon == std::string::npos ? std::string() : message.substr(colon + 1);
        if (kind == "html") {
            e->html = data;
        }
        if (e->notify != nullptr) {
            e->notify(e->context, kind.c_str(), data.c_str());
        }
    });
    view->SetPage(wxString::FromUTF8(kEditorPage), "file:///");
    return e;
}

__attribute__((visibility("default"))) void kv_webedit_destroy(void* editor) {
    auto* e = static_cast<Editor*>(editor);
    if (e == nullptr) {
        return;
    }
    e->notify = nullptr;
    if (e->running) {
        e->destroyed = true;
        e->view->Hide();
        return;
    }
    DestroyEditor(e);
}

__attribute__((visibility("default"))) void kv_webedit_place(void* editor, int x, int y, int w, int h) {
    static_cast<Editor*>(editor)->view->SetSize(x, y, w, h);
}

__attribute__((visibility("default"))) void kv_webedit_show(void* editor, int show) {
    static_cast<Editor*>(editor)->view->Show(show != 0);
}

__attribute__((visibility("default"))) int kv_webedit_loaded(void* editor) {
    return static_cast<Editor*>(editor)->loaded ? 1 : 0;
}

__attribute__((visibility("default"))) void kv_webedit_set_html(void* editor, const char* html) {
    auto* e = static_cast<Editor*>(editor);
    e->html = html != nullptr ? html : "";
    if (e->loaded) {
        ApplyContent(*e);
    }
}

__attribute__((visibility("default"))) void kv_webedit_set_editable(void* editor, int editable) {
    auto* e = static_cast<Editor*>(editor);
    e->editable = editable != 0;
    if (e->loaded) {
        RunScript(*e, e->editable ? "document.body.contentEditable='true';"
                                  : "document.body.contentEditable='false';");
    }
}

// An editing command of the page (execCommand) with its value; the changed markup follows as an
// "html" message.
__attribute__((visibility("default"))) void kv_webedit_command(void* editor, const char* command,
                                                               const char* value) {
    auto* e = static_cast<Editor*>(editor);
    if (!e->loaded) {
        return;
    }
    RunScript(*e,
              wxString::FromUTF8("kvCommand(" + ScriptString(command) + "," + ScriptString(value) + ");"));
}

// The value of a script run at once, as malloc'd UTF-8 (kv_webedit_free); null when it fails.
__attribute__((visibility("default"))) char* kv_webedit_eval(void* editor, const char* script) {
    auto* e = static_cast<Editor*>(editor);
    wxString output;
    if (!e->loaded || !RunScriptNow(*e, wxString::FromUTF8(script), &output, false)) {
        return nullptr;
    }
    return strdup(output.ToStdString(wxConvUTF8).c_str());
}

__attribute__((visibility("default"))) void kv_webedit_free(char* text) {
    free(text);
}

// Gives the page the keyboard.
__attribute__((visibility("default"))) void kv_webedit_focus(void* editor) {
    static_cast<Editor*>(editor)->view->SetFocus();
}

// The page's widget, for its owner's key handling.
__attribute__((visibility("default"))) void* kv_webedit_window(void* editor) {
    return static_cast<Editor*>(editor)->view;
}
}
