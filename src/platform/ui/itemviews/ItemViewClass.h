// Internal to platform/ui: what the list view and tree view window classes share: scroll bars,
// mouse-press tracking, the label edit's timer and the default procedure of the common messages.
#pragma once

#include "platform/ui/itemviews/LabelEdit.h"
#include "platform/ui/window/NativePeer.h"

#include <functional>
#include <memory>
#include <optional>

class wxTimer;

namespace kv::ui {
class ItemViewClass : public WindowClass {
public:
    ItemViewClass();
    ~ItemViewClass() override;

    int topRow = 0;  // the first row shown
    int scrollX = 0; // pixels
    LabelEdit edit;

    // Mouse tracking.
    bool pressed = false;
    bool rightPressed = false;
    CPoint pressPoint{0, 0};
    bool dragging = false;
    bool editOnRelease = false;
    std::unique_ptr<wxTimer> editTimer;

    // Handles the messages both views answer alike; FALSE hands the message on.
    bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    // The width of s in the window's font.
    int TextWidth(HWND h, const CString& s) const;
    virtual void UpdateScrollBars(HWND h) = 0;
    virtual void Redraw(HWND h) = 0;

protected:
    // Makes editTimer, which calls begin while h is the same window.
    void MakeEditTimer(HWND h, std::function<void()> begin);
    // Fills the scroll bar bar (SB_VERT or SB_HORZ) for positions 0..count-1, page of them shown.
    static void SetScrollBar(HWND h, int bar, int count, int page, int pos);
    // A button pressed: the label edit's timer stopped and the focus taken (hadFocus: it was the
    // view's already); FALSE when the window went meanwhile.
    bool BeginPress(HWND h, bool& hadFocus);
    // TRUE when the mouse moved from the press far enough to start a drag.
    bool PastDragThreshold(CPoint pt) const;
    // Lets go of the mouse when h holds it.
    static void ReleaseOwnCapture(HWND h);
    // Sends WM_CONTEXTMENU for the client point pt.
    static void SendContextMenu(HWND h, CPoint pt);
    // The hit-test flags of a point outside the client area, in the view's own values.
    struct OutsideFlags {
        UINT above, below, toLeft, toRight;
    };
    // The flag of where pt lies outside h's client area, or 0 when it lies inside.
    static UINT OutsideClient(HWND h, CPoint pt, const OutsideFlags& flags);

    virtual void Paint(HWND h) = 0;
    virtual bool OnMouse(HWND h, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual bool OnKey(HWND h, UINT vk) = 0;
    virtual void OnScroll(HWND h, bool vertical, UINT code) = 0;
    // A wheel turn of notches (positive: away from the user).
    virtual void OnWheel(HWND h, int notches) = 0;
    virtual bool OnChar(HWND, char16_t) { return true; }
    // The font changed or the window was made: what the class measures from it.
    virtual void Measure(HWND) {}
};

// The position a scroll bar code moves pos to (line and page steps, the thumb at track), or
// nothing for a code that does not scroll.
std::optional<int> ScrolledPosition(UINT code, int pos, int line, int page, int track);
} // namespace kv::ui
