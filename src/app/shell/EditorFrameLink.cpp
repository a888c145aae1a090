/*
 * Passes the screen editor's requests to the main window without the editor knowing its class.
 * InstallEditorFrameLink stores the frame in one shared FrameLink and registers it with the
 * editor; each call then goes through that frame pointer and does nothing, or returns false, while
 * it is null. RemoveEditorFrameLink must run before the frame pointer goes stale.
 */
#include "app/shell/EditorFrameLink.h"

#include "app/frame/MainFrame.h"
#include "editor/view/EditorFrame.h"

namespace kv::app {
namespace {
class FrameLink : public kv::editor::EditorFrame {
public:
    CMainFrame* frame = nullptr;
    void ShowPositionInStatusBar(int x, int y) override {
        if (frame) {
            frame->ShowPositionInStatusBar(x, y);
        }
    }
    void ShowSizeInStatusBar(int cx, int cy) override {
        if (frame) {
            frame->ShowSizeInStatusBar(cx, cy);
        }
    }
    void ShowHelp() override {
        if (frame) {
            frame->ShowHelp();
        }
    }
    void SetFontToolbarValues(const CString& face, int points) override {
        if (frame) {
            frame->SetFontToolbarValues(face, points);
        }
    }
    bool FormattingItemCorner(int item, POINT& corner) override {
        if (!frame || !frame->m_wndFormatBar.m_hWnd) {
            return false;
        }
        CRect rect;
        frame->m_wndFormatBar.GetItemRect(item, &rect);
        // An item without a rectangle has no place on screen; corner is left untouched.
        if (rect.IsRectEmpty()) {
            return false;
        }
        // Bottom left in screen coordinates: left 10 and bottom 24 in a bar whose client origin is
        // at (100, 50) give (110, 74).
        CPoint point(rect.left, rect.bottom);
        frame->m_wndFormatBar.ClientToScreen(&point);
        corner = point;
        return true;
    }
    void ClearToolToggle(int tool) override {
        if (!frame) {
            return;
        }
        switch (tool) {
        case kv::editor::kLineTool:
            frame->m_bLineTool = FALSE;
            break;
        case kv::editor::kRectangleTool:
            frame->m_bRectangleTool = FALSE;
            break;
        case kv::editor::kEllipseTool:
            frame->m_bCircleTool = FALSE;
            break;
        default:
            break;
        }
    }
};

FrameLink& Link() {
    static FrameLink link;
    return link;
}
} // namespace

void InstallEditorFrameLink(CMainFrame* frame) {
    Link().frame = frame;
    kv::editor::SetEditorFrame(&Link());
}

void RemoveEditorFrameLink() {
    // Unregisters only this link, so another EditorFrame installed since then stays in place.
    if (kv::editor::GetEditorFrame() == &Link()) {
        kv::editor::SetEditorFrame(nullptr);
    }
    Link().frame = nullptr;
}
} // namespace kv::app
