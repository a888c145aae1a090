/*
 * Describes the visible windows as JSON lines and hands them to an outside process through files.
 * A timer polls for the request file; when it is there, the windows are collected, sorted and
 * turned into lines, with extra lines for toolbar buttons, and the result is moved into place in
 * one step.
 */
#include "platform/ui/testing/LayoutReport.h"

#include "platform/base/strings/JsEscaping.h"
#include "platform/ui/bars/ToolBar.h"
#include "platform/ui/window/NativePeer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace kv::ui {
namespace {
// Handles without a CWnd are dropped here, which is why AddLines can use h->wnd untested.
bool Shown(HWND h) {
    return h->wnd != nullptr && h->wnd->IsWindowVisible();
}

// Climbs only while the window is a child, so a popup or dialog with a parent is its own top.
HWND TopOf(HWND h) {
    while (IsWindow(h) && (h->style & WS_CHILD) && h->parent) {
        h = h->parent;
    }
    return h;
}

CString Quoted(const CString& text) {
    return u"\"" + JsonStringEscape(text) + u"\"";
}

CString Line(int id, const CString& kind, const CString& text, const CRect& r, bool enabled, bool focus,
             const CString& top) {
    CString line;
    // The text is cut to 200 characters before it is escaped, so the cut cannot split an escape
    // sequence. The top title is not cut.
    line.Format(u"{\"id\":%d,\"class\":%s,\"text\":%s,\"x\":%d,\"y\":%d,\"width\":%d,\"height\":%d,"
                u"\"enabled\":%s,\"focus\":%s,\"top\":%s}",
                id, static_cast<LPCTSTR>(Quoted(kind)), static_cast<LPCTSTR>(Quoted(text.Left(200))), r.left,
                r.top, r.Width(), r.Height(), enabled ? u"true" : u"false", focus ? u"true" : u"false",
                static_cast<LPCTSTR>(Quoted(top)));
    return line;
}

void AddLines(HWND h, HWND focus, std::vector<CString>& lines) {
    CWnd* w = h->wnd;
    CRect r;
    w->GetWindowRect(&r);
    CString text;
    w->GetWindowText(text);
    HWND top = TopOf(h);
    CString title;
    if (IsWindow(top) && top->wnd) {
        top->wnd->GetWindowText(title);
    }
    const CRuntimeClass* kind = w->GetRuntimeClass();
    lines.push_back(Line(h->id, CString::FromUtf8(kind ? kind->m_lpszClassName : ""), text, r,
                         w->IsWindowEnabled() != FALSE, h == focus, title));
    // A toolbar's buttons are parts of its window, each reported on its own.
    if (auto* bar = dynamic_cast<CMFCToolBar*>(w)) {
        for (int i = 0; i < bar->GetCount(); ++i) {
            CMFCToolBarButton* button = bar->GetButton(i);
            if (button == nullptr || !button->IsVisible() || (button->m_nStyle & TBBS_SEPARATOR)) {
                continue;
            }
            CRect place = button->Rect();
            // Button rectangles are relative to the toolbar, while the report is in screen
            // coordinates.
            bar->ClientToScreen(&place);
            lines.push_back(Line(static_cast<int>(button->m_nID), u"CMFCToolBarButton", bar->GetButtonText(i),
                                 place, !(button->m_nStyle & TBBS_DISABLED), false, title));
        }
    }
}

void Answer(const std::filesystem::path& report) {
    std::error_code ec;
    std::filesystem::path request = report;
    request += ".request";
    if (!std::filesystem::exists(request, ec)) {
        return;
    }
    // The lines go to a side file first, so a reader waiting for the report never finds it half
    // written.
    std::filesystem::path partial = report;
    partial += ".partial";
    {
        // The inner block closes the stream, which flushes it, before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        for (const CString& line : LayoutLines()) {
            out << line.ToUtf8() << '\n';
        }
    }
    // The request goes before the report appears; the other way round, a new request made on
    // seeing the report could be deleted unanswered.
    std::filesystem::remove(request, ec);
    std::filesystem::rename(partial, report, ec);
}
} // namespace

std::vector<CString> LayoutLines() {
    std::vector<CString> lines;
    HWND focus = GetFocusHandle();
    std::vector<HWND> windows;
    for (HWND h : AllWindows()) {
        if (Shown(h)) {
            windows.push_back(h);
        }
    }
    // Sorting by serial keeps the order the same from one report to the next.
    std::sort(windows.begin(), windows.end(), [](HWND a, HWND b) { return a->serial < b->serial; });
    for (HWND h : windows) {
        AddLines(h, focus, lines);
    }
    return lines;
}

void StartLayoutReport() {
    const char* path = std::getenv("KV_LAYOUT_REPORT");
    if (path == nullptr || *path == 0) {
        return;
    }
    // Both are static because the timer keeps firing after this function returns, and its handler
    // reads the path each time.
    static wxTimer timer;
    static std::filesystem::path report;
    report = path;
    timer.Bind(wxEVT_TIMER, [](wxTimerEvent&) { Answer(report); });
    timer.Start(50);
}
} // namespace kv::ui
