/*
 * Draws a likeness of a panel's live controls into a device context from their current text and
 * position, without asking the controls to paint themselves. Each painter first finds its
 * control's rectangle in the panel's client coordinates and draws nothing when the control does
 * not exist. The context's origin therefore has to stand for the panel's client corner.
 */
#include "qeditors/TextPanelDrawing.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "platform/ui/window/Wnd.h"

namespace kv::qeditors {
namespace {
bool TextPanelControlRect(CWnd& panel, int id, CRect& r) {
    CWnd* w = panel.GetDlgItem(id);
    if (!w) {
        return false;
    }
    w->GetWindowRect(&r);
    panel.ScreenToClient(&r);
    return true;
}

// The rectangle is a copy, so the caller's stays as it was. Transparent mode keeps the text from
// painting a background box over what is already drawn.
void TextPanelText(CDC& dc, const CString& text, CRect r, UINT format) {
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    dc.DrawText(text, &r, format);
    dc.SetBkMode(oldMode);
}
} // namespace

void PreviewTitleLine(CWnd& panel, CDC& dc, int id) {
    CRect r;
    if (!TextPanelControlRect(panel, id, r)) {
        return;
    }
    CFont font;
    // A negative height asks for character height without internal leading: 12 points at 96 dpi
    // give -16.
    font.CreateFont(-MulDiv(12, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, 600, 0, 0, 0, 0, 0, 0, 0, 0,
                    u"Arial");
    CFont* old = dc.SelectObject(&font);
    TextPanelText(dc, panel.GetDlgItemText(id), r, 0);
    // The font must leave the context before it is destroyed at the end of the function.
    dc.SelectObject(old);
}

void PreviewInsetEdit(CWnd& panel, CDC& dc, int id) {
    CRect r;
    if (!TextPanelControlRect(panel, id, r)) {
        return;
    }
    dc.Rectangle(&r);
    r.DeflateRect(3, 3);
    TextPanelText(dc, panel.GetDlgItemText(id), r, 0);
}

void PreviewSpinButton(CWnd& panel, CDC& dc, int id) {
    CRect r;
    if (!TextPanelControlRect(panel, id, r)) {
        return;
    }
    dc.Rectangle(&r);
    dc.FillSolidRect(&r, RGB(128, 128, 128));
}

void PreviewDropList(CWnd& panel, CDC& dc, CComboBox& list) {
    CRect r;
    if (!IsWindow(list.m_hWnd) || !TextPanelControlRect(panel, list.GetDlgCtrlID(), r)) {
        return;
    }
    CString text;
    if (list.GetCurSel() >= 0) {
        list.GetLBText(list.GetCurSel(), text);
    }
    const int side = r.Height();
    CRect box(r.left, r.top, r.right - side, r.bottom);
    dc.Rectangle(&box);
    box.DeflateRect(3, 3);
    TextPanelText(dc, text, box, 0);
    CRect button(r.right - side, r.top, r.right, r.bottom);
    dc.DrawFrameControl(&button, DFC_BUTTON, DFCS_BUTTONPUSH);
    const CPoint mid = button.CenterPoint();
    // LineTo leaves out its end point, so the rows are 7, 5, 3 and 1 pixels wide and form a
    // triangle pointing down.
    for (int row = 0; row < 4; ++row) {
        dc.MoveTo(mid.x - 3 + row, mid.y - 2 + row);
        dc.LineTo(mid.x + 4 - row, mid.y - 2 + row);
    }
}
} // namespace kv::qeditors
