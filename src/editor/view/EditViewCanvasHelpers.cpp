// The canvas tracker and selection cleared through the view, and the text measure the main-menu
// and banner layouts share.
#include "editor/view/EditFrmVw.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentBase.h"
#include "platform/base/strings/TextNumbers.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/window/Paint.h"

void CEditFrmVw::RemoveCanvasTracker() {
    if (m_pCanvas) {
        m_pCanvas->RemoveTracker(TRUE);
    }
}

// Returns the canvas so that a caller can go on working with it; the result is null when the view
// has none.
CScrollViewEx* CEditFrmVw::ClearCanvasSelection() {
    if (m_pCanvas) {
        m_pCanvas->ClearSelection();
    }
    return m_pCanvas;
}

// The rectangle is both input and result: DT_CALCRECT resizes it to the text and draws nothing.
// Without a course, or with a style out of range, it comes back unchanged.
void CEditFrmVw::MeasureTextInCourseFont(const CString& text, CRect& rect, int fontStyle) {
    CKestrovaDoc* course = GetCourse();
    if (course == nullptr || fontStyle < 0 || fontStyle >= kv::kFontStyleCount) {
        return;
    }
    const int points = kv::LeadingInt(course->FontSizePoints[fontStyle]);
    CWnd* reference = m_pCanvas ? static_cast<CWnd*>(m_pCanvas) : static_cast<CWnd*>(this);
    CClientDC client(reference);
    CDC dc;
    dc.CreateCompatibleDC(&client);
    CFont font;
    // Two points are added to the course size: 10 points become 12, which at 96 dots per inch is
    // 16 pixels. The minus sign asks for character height instead of cell height.
    font.CreateFont(-MulDiv(points + 2, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                    FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                    DEFAULT_PITCH, course->FontName[fontStyle]);
    CFont* old = dc.SelectObject(&font);
    // The added space makes the measured width slightly larger than the text itself.
    CString measured = text + CString(u" ");
    dc.DrawText(measured, &rect, DT_CALCRECT | DT_SINGLELINE);
    // The font is destroyed before the device context, so it must be deselected first.
    dc.SelectObject(old);
}
