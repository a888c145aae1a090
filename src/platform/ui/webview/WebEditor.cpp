/*
 * Drives an HTML editor page through the function table of a module opened on demand. Create makes
 * the page with this object as the callback's context and then hooks the page widget's key events,
 * which go to the page, to a page command or to the host window. Notify brings the page's messages
 * back, keeps the latest markup in m_html and tells the listener. The remaining calls hand
 * m_editor to the module and rely on Create having succeeded.
 */
#include "platform/ui/webview/WebEditor.h"

#include "platform/ui/webview/WebViewModule.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/NativePeer.h"

#include <wx/window.h>

#include <cstdio>
#include <cstring>

namespace kv::ui {
namespace {
CString g_unavailableForTesting;

// Keys the page edits with itself: typing, moving and selecting, and the shortcuts its editing
// has (select all, bold, italic, cut, copy, paste).
bool PageTakesKey(UINT vk, bool ctrl, bool alt) {
    if (alt) {
        return false;
    }
    if (!ctrl) {
        // VK_F1 + 24 is the first code past F24, so F5 goes to the window while letters, arrows
        // and Enter stay with the page.
        return vk != VK_ESCAPE && !(vk >= VK_F1 && vk < VK_F1 + 24);
    }
    switch (vk) {
    case 'A':
    case 'B':
    case 'C':
    case 'I':
    case 'V':
    case 'X':
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_BACK:
    case VK_DELETE:
    case VK_INSERT:
    case VK_CONTROL:
    case VK_SHIFT:
        return true;
    default:
        return false;
    }
}

// The page's command for an editing shortcut the page has no key for.
const char* PageCommandOfKey(UINT vk, bool ctrl, bool shift, bool alt) {
    if (!ctrl || alt) {
        return nullptr;
    }
    switch (vk) {
    case 'U':
        // With Shift the result is null, and as PageTakesKey does not list U with Ctrl,
        // Ctrl+Shift+U goes on to the window.
        return shift ? nullptr : "underline";
    case 'Z':
        return shift ? "redo" : "undo";
    case 'Y':
        return shift ? nullptr : "redo";
    default:
        return nullptr;
    }
}
} // namespace

void WebEditor::SetUnavailableForTesting(const CString& why) {
    g_unavailableForTesting = why;
}

void WebEditor::Preload() {
    if (g_unavailableForTesting.IsEmpty()) {
        PreloadWebViewLibraries();
    }
}

bool WebEditor::CanStart(CString& whyNot) {
    // Tested before WebViewModule, so a test's reason is given without opening the module.
    if (!g_unavailableForTesting.IsEmpty()) {
        whyNot = g_unavailableForTesting;
        return false;
    }
    if (WebViewModule() == nullptr) {
        whyNot = WebViewModuleError();
        return false;
    }
    return true;
}

std::unique_ptr<WebEditor> WebEditor::Create(CWnd& window, const CRect& rect, const CString& html,
                                             bool editable, WebEditorListener* listener, CString& whyNot) {
    if (!CanStart(whyNot)) {
        return nullptr;
    }
    const WebViewFunctions* f = WebViewModule();
    wxWindow* parent = NativeOf(&window);
    if (parent == nullptr) {
        whyNot = u"the window has no widget";
        return nullptr;
    }
    std::unique_ptr<WebEditor> made(new WebEditor);
    made->m_listener = listener;
    made->m_html = html;
    // The module keeps this object's address as the context for Notify; handing the unique_ptr to
    // the caller does not change it.
    made->m_editor = f->editCreate(parent, rect.left, rect.top, rect.Width(), rect.Height(),
                                   html.ToUtf8().c_str(), editable ? 1 : 0, &WebEditor::Notify, made.get());
    // The destructor of the half-made object finds m_editor null and skips editDestroy.
    if (made->m_editor == nullptr) {
        whyNot = u"the web view (WebKitGTK) could not be made";
        return nullptr;
    }
    made->TakeKeys(window.m_hWnd);
    return made;
}

// The page's keys reach the program as its window's own would: the menus' shortcuts (Ctrl+S
// saves), Escape and the function keys go through the window's key handling; the editing keys stay
// with the page, and the editing shortcuts it has no key for become its commands.
void WebEditor::TakeKeys(HWND host) {
    auto* view = static_cast<wxWindow*>(WebViewModule()->editWindow(m_editor));
    if (view == nullptr || host == nullptr) {
        return;
    }
    // The handler runs long after this call, so it keeps the serial read now and checks it with
    // IsLive before using host.
    const std::uint64_t serial = host->serial;
    view->Bind(wxEVT_KEY_DOWN, [this, host, serial](wxKeyEvent& ev) {
        // Leaves the key to the page on an early return; the paths below that use the key up
        // override this.
        ev.Skip();
        const UINT vk = KeyToVirtualKey(ev);
        const bool ctrl = ev.RawControlDown();
        const bool alt = ev.AltDown();
        if (vk == 0 || !IsLive(host, serial)) {
            return;
        }
        NoteModifiers(ev.ShiftDown(), ctrl, alt);
        if (const char* command = PageCommandOfKey(vk, ctrl, ev.ShiftDown(), alt)) {
            Command(command);
            // Ends the key here, so that Ctrl+Z undoes in the page and is not dispatched to the
            // window as well.
            ev.Skip(false);
            return;
        }
        if (PageTakesKey(vk, ctrl, alt)) {
            return;
        }
        // The page has the keyboard, so its window has the focus (the page takes it without telling).
        if (GetFocusHandle() != host) {
            FocusChanged(host, false);
        }
        // Alt without Ctrl makes a system key, as does F10 with any modifiers; Ctrl+Alt stays
        // WM_KEYDOWN. The flags hold a repeat count of 1 and the Alt bit: 0x20000001 with Alt, 1
        // without.
        const UINT message = (alt && !ctrl) || vk == VK_F10 ? WM_SYSKEYDOWN : WM_KEYDOWN;
        const LPARAM flags = static_cast<LPARAM>(1 | (static_cast<DWORD>(alt ? KF_ALTDOWN : 0) << 16));
        // A true result lets the page have the key too; false ends it here.
        ev.Skip(DispatchInput(host, message, vk, flags));
    });
}

WebEditor::~WebEditor() {
    if (const WebViewFunctions* f = WebViewModule(); f != nullptr && m_editor != nullptr) {
        // The module clears its notify pointer first, so no message reaches this object later,
        // even when a waiting script delays the end of the page.
        f->editDestroy(m_editor);
    }
}

void WebEditor::Notify(void* context, const char* kind, const char* data) {
    auto* self = static_cast<WebEditor*>(context);
    if (self == nullptr) {
        return;
    }
    if (std::strcmp(kind, "html") == 0) {
        // Stored before the listener is told, so GetHtml already gives the new markup inside
        // MarkupChanged.
        self->m_html = CString::FromUtf8(data);
        if (self->m_listener != nullptr) {
            self->m_listener->MarkupChanged(self->m_html);
        }
    } else if (std::strcmp(kind, "select") == 0) {
        if (self->m_listener != nullptr) {
            self->m_listener->PagePressed();
        }
    } else if (std::strcmp(kind, "menu") == 0) {
        int x = 0;
        int y = 0;
        // Both numbers must be read: "12,40" gives the point (12, 40), and other text is dropped.
        if (std::sscanf(data, "%d,%d", &x, &y) == 2 && self->m_listener != nullptr) {
            self->m_listener->PageMenu(CPoint(x, y));
        }
    }
}

void WebEditor::Place(const CRect& rect) {
    WebViewModule()->editPlace(m_editor, rect.left, rect.top, rect.Width(), rect.Height());
}

void WebEditor::Show(bool show) {
    WebViewModule()->editShow(m_editor, show ? 1 : 0);
}

bool WebEditor::IsLoaded() const {
    return WebViewModule()->editLoaded(m_editor) != 0;
}

void WebEditor::SetHtml(const CString& html) {
    // Set here because a script's change of the body raises no input event, so the page does not
    // report it. Before the page has loaded, the module keeps the markup and applies it on load.
    m_html = html;
    WebViewModule()->editSetHtml(m_editor, html.ToUtf8().c_str());
}

void WebEditor::SetEditable(bool editable) {
    WebViewModule()->editSetEditable(m_editor, editable ? 1 : 0);
}

void WebEditor::Command(const char* command, const CString& value) {
    // The page reports its markup after the command, so m_html and the listener follow through
    // Notify.
    WebViewModule()->editCommand(m_editor, command, value.ToUtf8().c_str());
}

bool WebEditor::Evaluate(const CString& script, CString& value) {
    const WebViewFunctions* f = WebViewModule();
    // Page events run while the script waits, so the listener may be called before this returns.
    // Null also comes back when another script is waiting or the editor was destroyed meanwhile;
    // value is then left as it was and no member is touched.
    char* out = f->editEval(m_editor, script.ToUtf8().c_str());
    if (out == nullptr) {
        return false;
    }
    value = CString::FromUtf8(out);
    // The module allocated the text, so it goes back to the module once copied into value.
    f->editFree(out);
    return true;
}

void WebEditor::Focus() {
    WebViewModule()->editFocus(m_editor);
}
} // namespace kv::ui
