// The toolkit side of the program's web windows: top-level frames that each hold one web view.
// The program opens this module on first use and reaches it through the C functions below only.
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/webview.h>

#include <gtk/gtk.h>

#include <algorithm>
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
__attribute__((visibility("default"))) int kv_webview_open(const char* title, const char* html, const char* baseUrl,
                                                           int maximised) {
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault)) {
        return 0;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(title), wxDefaultPosition, wxSize(1040, 760));
    wxWebView* view = wxWebView::New(frame, wxID_ANY, wxWebViewDefaultURLStr, wxDefaultPosition, wxDefaultSize,
                                     wxWebViewBackendDefault);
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
