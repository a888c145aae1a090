// An editable web page inside a window (WebKitGTK): HTML edited as it shows, with the editing
// commands of the page. Its listener hears of each change of the markup, of presses and of right
// presses. Made only where a web view can start; otherwise Create says why.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"
#include "platform/ui/window/Handles.h"

#include <memory>

class CWnd;

namespace kv::ui {
class WebEditorListener {
public:
    virtual void MarkupChanged(const CString& html) = 0;
    virtual void PagePressed() = 0;
    // A right press at the point of the page (the window's client coordinates of the page).
    virtual void PageMenu(CPoint point) = 0;

protected:
    ~WebEditorListener() = default;
};

class WebEditor {
public:
    // The page at rect of the window's client area showing html; null (and why) when no web view
    // can start there.
    // Whether a web view can start (the module and its backend are there); why not otherwise.
    static bool CanStart(CString& whyNot);
    // Starts loading the web view's libraries on a thread of their own (once), so that the first
    // Create does not wait for them; nothing while web views are unavailable for testing.
    static void Preload();
    // Tests: no web view starts while why is not empty, and CanStart gives it as the reason.
    static void SetUnavailableForTesting(const CString& why);
    static std::unique_ptr<WebEditor> Create(CWnd& window, const CRect& rect, const CString& html,
                                             bool editable, WebEditorListener* listener, CString& whyNot);
    ~WebEditor();
    WebEditor(const WebEditor&) = delete;
    WebEditor& operator=(const WebEditor&) = delete;

    void Place(const CRect& rect);
    void Show(bool show);
    // True once the page can be edited; commands and scripts before that do nothing.
    bool IsLoaded() const;
    void SetHtml(const CString& html);
    // The markup as the page last reported it (the given one until then).
    const CString& GetHtml() const { return m_html; }
    void SetEditable(bool editable);
    // One of the page's editing commands ("bold", "insertUnorderedList", "createLink" ...).
    void Command(const char* command, const CString& value = CString());
    // Runs a script at once and gives its value; false when it fails.
    bool Evaluate(const CString& script, CString& value);
    void Focus();

private:
    WebEditor() = default;
    static void Notify(void* context, const char* kind, const char* data);
    void TakeKeys(HWND host);

    void* m_editor = nullptr;
    WebEditorListener* m_listener = nullptr;
    CString m_html;
};
} // namespace kv::ui
