// CCanvasView: a scroll view that hosts light windows.
//
// Every child window of the canvas made with a plain window class (not a control, dialog or
// other registered class) is light: the canvas keeps its rectangle and z-order, paints it after
// its own OnDraw (bottom to top, clipped to the window, with nothing erased, so transparent
// windows show what lies beneath), then DrawOverWindows (selection handles), and hands it mouse input by hit
// test (topmost first; the window holding the capture gets everything) and key input while it has the focus.
// Light windows have the messages, timers, focus, capture and geometry of any window, so a CWnd does not know
// which kind it is. Children made with a registered class (the rich-text control, a question editor panel, a
// PDF view, kv::ui::kNativeChildClass) stay native and lie above the light ones.
#pragma once

#include "platform/ui/desktop/ViewPrinting.h"
#include "platform/ui/framework/View.h"

#include <vector>

class CDC;

namespace kv::ui {
// A plain window class whose windows stay native on a canvas.
extern const char16_t* const kNativeChildClass;
// The class the canvas's own window is made with.
extern const char16_t* const kCanvasClass;

} // namespace kv::ui

// The canvas prints through the framework's print protocol (File > Print): by default the job
// has one page, drawn by OnDraw.
class CCanvasView : public CScrollView, public kv::ui::PrintProtocol {
    DECLARE_DYNAMIC(CCanvasView)

public:
    CCanvasView();
    ~CCanvasView() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Printed pages are not scrolled.
    void OnPrepareDC(CDC* pDC, void* pInfo = nullptr) override;

    // The print protocol.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    // TRUE for a light window (of any canvas).
    static BOOL IsLightWindow(const CWnd* pWnd);
    // The light children of this canvas in z-order, bottom first.
    std::vector<CWnd*> GetLightWindows() const;
    // The light window (at any depth) under a client point, or null.
    CWnd* LightWindowFromPoint(CPoint client) const;

    // Paints the client area as the screen shows it (OnDraw, the light windows, DrawOverWindows,
    // the tracker outlines) into pDC, whose origin is the client area's top-left corner.
    void RenderClient(CDC* pDC);

    // Draws over the light windows (client coordinates, the viewport at the client's origin).
    virtual void DrawOverWindows(CDC* /*pDC*/) {}

protected:
    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnFilePrint();
    DECLARE_MESSAGE_MAP()
};
