/*
 * Draws a panel's controls onto another device context, asking the live window for each control's
 * place and text. The constructor prepares the painter and the body font, and the caller then
 * names the controls by id, one method for each sort. Edits, spins, the combo box and the
 * description are skipped when the panel lacks the control. Brushes, fonts and background modes
 * changed here are put back before a method returns.
 */
#include "qeditors/activities/ActivityPreview.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/window/WindowStyles.h"
#include "platform/ui/window/Wnd.h"

namespace kv::qeditors::act {
ActivityPreview::ActivityPreview(CWnd& panel, CDC& dc, const RECT& rect)
    : m_panel(panel), m_dc(dc), m_painter(panel, dc, rect) {
    // The size follows the target context, not the screen: 8 points are 11 pixels at 96 dots per
    // inch and 67 at 600.
    m_bodyFont.CreateFont(-MulDiv(8, m_dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0,
                          0, 0, 0, u"MS Sans Serif");
}

CRect ActivityPreview::ControlRect(int id) const {
    // Window rectangles come in screen coordinates, so they are converted to the panel's client
    // area. A missing control leaves the rectangle empty.
    CRect r;
    if (CWnd* w = m_panel.GetDlgItem(id)) {
        w->GetWindowRect(&r);
        m_panel.ScreenToClient(&r);
    }
    return r;
}

void ActivityPreview::CheckBoxes(std::initializer_list<int> ids) {
    for (int id : ids) {
        m_painter.CheckBox(id, 350);
    }
}

void ActivityPreview::Edits(std::initializer_list<int> ids) {
    for (int id : ids) {
        if (!m_panel.GetDlgItem(id)) {
            continue;
        }
        CRect r = ControlRect(id);
        m_dc.Rectangle(&r);
        r.DeflateRect(3, 3);
        const int oldMode = m_dc.SetBkMode(TRANSPARENT);
        m_dc.DrawText(m_panel.GetDlgItemText(id), &r, DT_LEFT | DT_NOPREFIX);
        m_dc.SetBkMode(oldMode);
    }
}

void ActivityPreview::Spins(std::initializer_list<int> ids) {
    CBrush grey(RGB(128, 128, 128));
    for (int id : ids) {
        if (!m_panel.GetDlgItem(id)) {
            continue;
        }
        CRect r = ControlRect(id);
        CBrush* old = m_dc.SelectObject(&grey);
        m_dc.Rectangle(&r);
        // The old brush goes back before grey is destroyed at the end of the method, since a brush
        // must not be deleted while a context has it selected.
        m_dc.SelectObject(old);
    }
}

void ActivityPreview::Combo(int id) {
    if (!m_panel.GetDlgItem(id)) {
        return;
    }
    CRect r = ControlRect(id);
    // A control 100 wide and 20 high gives a field 80 wide and a button 20 wide.
    const int side = r.Height();
    CRect field(r.left, r.top, r.right - side, r.bottom);
    m_dc.Rectangle(&field);
    CRect text = field;
    text.DeflateRect(3, 3);
    const int oldMode = m_dc.SetBkMode(TRANSPARENT);
    m_dc.DrawText(m_panel.GetDlgItemText(id), &text, DT_LEFT | DT_NOPREFIX | DT_SINGLELINE);
    m_dc.SetBkMode(oldMode);
    CRect button(r.right - side, r.top, r.right, r.bottom);
    m_dc.DrawFrameControl(&button, DFC_BUTTON, DFCS_BUTTONPUSH);
    // The drop-down arrow: rows of a small triangle pointing down.
    const int cx = button.left + button.Width() / 2;
    const int top = button.top + button.Height() / 2 - 2;
    // LineTo leaves out its end point, so the rows are 7, 5, 3 and 1 pixels wide, centred on cx.
    for (int i = 0; i < 4; ++i) {
        m_dc.MoveTo(cx - 3 + i, top + i);
        m_dc.LineTo(cx + 4 - i, top + i);
    }
}

void ActivityPreview::Description(int id) {
    if (!m_panel.GetDlgItem(id)) {
        return;
    }
    CRect r = ControlRect(id);
    CFont* old = m_dc.SelectObject(&m_bodyFont);
    const int oldMode = m_dc.SetBkMode(TRANSPARENT);
    m_dc.DrawText(m_panel.GetDlgItemText(id), &r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    m_dc.SetBkMode(oldMode);
    m_dc.SelectObject(old);
}
} // namespace kv::qeditors::act
