/*
 * Draws question panels into a device context in two ways. The placeholder functions stretch a
 * stock bitmap over a rectangle and cross it out when the question is invalid. PreviewPainter
 * instead asks the live controls of a panel for their place, text and check state and paints a
 * flat copy, with the text going through TextIn. Pens, fonts and bitmaps selected into a context
 * are swapped out again before they are destroyed, since GDI does not delete an object that is
 * still selected.
 */
#include "qeditors/PanelDrawing.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/window/WindowStyles.h"
#include "platform/ui/window/Wnd.h"
#include "qeditors/PanelIds.h"
#include "richtext/RichEditCtrlEx.h"
#include "shell/CoursePage.h"

namespace kv::qeditors {
// A square page, say 600 by 600, counts as tall.
UINT PlaceholderBitmapFor(int pageWidth, int pageHeight) {
    return pageWidth > pageHeight ? IDB_QUESTION_PLACEHOLDER_WIDE : IDB_QUESTION_PLACEHOLDER_TALL;
}

void DrawPanelPlaceholder(CDC& dc, const RECT& rect, UINT bitmapId, bool valid) {
    CRect r(rect);
    dc.DrawEdge(&r, EDGE_SUNKEN, BF_RECT);
    CBitmap bitmap;
    if (bitmap.LoadBitmap(bitmapId)) {
        BITMAP bm{};
        bitmap.GetBitmap(&bm);
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap* old = memory.SelectObject(&bitmap);
        // COLORONCOLOR drops surplus rows and columns when shrinking; the default mode combines
        // them with AND, which darkens colour pictures.
        const int oldMode = dc.SetStretchBltMode(COLORONCOLOR);
        // In a rectangle 200 by 150 the bitmap fills 180 by 130, whatever its own proportions.
        dc.StretchBlt(r.left + 10, r.top + 10, r.Width() - 20, r.Height() - 20, &memory, 0, 0, bm.bmWidth,
                      bm.bmHeight, SRCCOPY);
        dc.SetStretchBltMode(oldMode);
        memory.SelectObject(old);
    }
    if (!valid) {
        DrawInvalidCross(dc, r);
    }
}

void DrawInvalidCross(CDC& dc, const RECT& rect) {
    const CRect r(rect);
    CPen red(PS_SOLID, 3, RGB(255, 0, 0));
    CPen* old = dc.SelectObject(&red);
    dc.MoveTo(r.left + 40, r.top + 20);
    dc.LineTo(r.right - 40, r.bottom - 20);
    dc.MoveTo(r.right - 40, r.top + 20);
    dc.LineTo(r.left + 40, r.bottom - 20);
    dc.SelectObject(old);
}

void DrawQuestionPlaceholder(CDC& dc, const RECT& rect, bool valid) {
    DrawPanelPlaceholder(dc, rect, PlaceholderBitmapFor(kv::GetCoursePageWidth(), kv::GetCoursePageHeight()),
                         valid);
}

PreviewPainter::PreviewPainter(CWnd& panel, CDC& dc, const RECT& rect) : m_panel(panel), m_dc(dc) {
    CBrush white(RGB(255, 255, 255));
    m_dc.FillRect(&rect, &white);
    const int dpi = m_dc.GetDeviceCaps(LOGPIXELSY);
    // A negative height asks for the character height without the internal leading: 12 points at
    // 96 dpi give -16, the 8 points of the label font -11.
    m_titleFont.CreateFont(-MulDiv(12, dpi, 72), 0, 0, 0, 600, 0, 0, 0, 0, 0, 0, 0, 0, u"Arial");
    m_labelFont.CreateFont(-MulDiv(8, dpi, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, u"MS Sans Serif");
}

PreviewPainter::~PreviewPainter() = default;

// GetWindowRect answers in screen coordinates, so the result is converted to the panel's client
// area, in which the painting methods work.
CRect PreviewPainter::ControlRect(int id) const {
    CRect r;
    if (CWnd* w = m_panel.GetDlgItem(id)) {
        w->GetWindowRect(&r);
        m_panel.ScreenToClient(&r);
    }
    return r;
}

// A null font keeps the one already in the context; old then stays null and nothing is put back.
// The rectangle is a copy, so DrawText cannot alter the caller's.
void PreviewPainter::TextIn(const CString& text, CRect rect, UINT format, CFont* font) {
    CFont* old = font ? m_dc.SelectObject(font) : nullptr;
    const int oldMode = m_dc.SetBkMode(TRANSPARENT);
    m_dc.DrawText(text, &rect, format);
    m_dc.SetBkMode(oldMode);
    if (old) {
        m_dc.SelectObject(old);
    }
}

void PreviewPainter::Title(int id) {
    if (CWnd* w = m_panel.GetDlgItem(id)) {
        CString text;
        w->GetWindowText(text);
        TextIn(text, ControlRect(id), DT_CENTER, &m_titleFont);
    }
}

void PreviewPainter::Labels(std::initializer_list<int> ids) {
    for (int id : ids) {
        if (m_panel.GetDlgItem(id)) {
            TextIn(m_panel.GetDlgItemText(id), ControlRect(id), 0, &m_labelFont);
        }
    }
}

void PreviewPainter::StatusBox(int id) {
    CRect r = ControlRect(id);
    m_dc.Rectangle(&r);
    r.DeflateRect(3, 3);
    TextIn(m_panel.GetDlgItemText(id), r, 0, nullptr);
}

void PreviewPainter::MultiLineEdit(CRichEditCtrlEx& edit) {
    CRect r = ControlRect(edit.GetDlgCtrlID());
    m_dc.Rectangle(&r);
    r.DeflateRect(3, 3);
    CString text;
    edit.GetAllText(text);
    edit.SetSel(-1, -1);
    TextIn(text, r, 0, nullptr);
}

void PreviewPainter::OptionEdit(CRichEditCtrlEx& edit) {
    CRect r = ControlRect(edit.GetDlgCtrlID());
    m_dc.Rectangle(&r);
    // Moved, not shrunk as in MultiLineEdit: the text's clipping rectangle keeps its size and ends
    // 3 pixels beyond the outline at the right and bottom.
    r.OffsetRect(3, 3);
    CString text;
    edit.GetAllText(text);
    edit.SetSel(-1, -1);
    TextIn(text, r, 0, nullptr);
}

void PreviewPainter::PlainEdit(int id) {
    CRect r = ControlRect(id);
    m_dc.Rectangle(&r);
    r.OffsetRect(3, 3);
    TextIn(m_panel.GetDlgItemText(id), r, 0, &m_labelFont);
}

void PreviewPainter::Button(int id, UINT kind, int widen) {
    if (!m_panel.GetDlgItem(id)) {
        return;
    }
    CRect r = ControlRect(id);
    const CString caption = m_panel.GetDlgItemText(id);
    // Only BST_CHECKED gives a tick; a three-state box in its indeterminate state is drawn empty.
    const UINT state = kind | (m_panel.IsDlgButtonChecked(id) == BST_CHECKED ? DFCS_CHECKED : 0);
    if (caption.IsEmpty()) {
        m_dc.DrawFrameControl(&r, DFC_BUTTON, state);
        return;
    }
    // The box is a square of the control's height and the caption's rectangle a shifted copy of
    // it. For a control at left 0, 16 high, with widen 200, the box spans 0 to 16 and the caption
    // 21 to 237.
    const int side = r.Height();
    CRect box(r.left, r.top, r.left + side, r.top + side);
    m_dc.DrawFrameControl(&box, DFC_BUTTON, state);
    CRect text = box;
    text.OffsetRect(side + 5, 0);
    text.right += widen;
    TextIn(caption, text, 0, &m_labelFont);
}

void PreviewPainter::CheckBox(int id, int widen) {
    Button(id, DFCS_BUTTONCHECK, widen);
}
void PreviewPainter::Radio(int id, int widen) {
    Button(id, DFCS_BUTTONRADIO, widen);
}

void PreviewPainter::BitmapButton(int id, UINT bitmapId) {
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(bitmapId)) {
        return;
    }
    CRect r = ControlRect(id);
    CDC memory;
    memory.CreateCompatibleDC(&m_dc);
    CBitmap* old = memory.SelectObject(&bitmap);
    // Copied without scaling, so a bitmap larger than the control is cut off at the right and
    // bottom.
    m_dc.BitBlt(r.left, r.top, r.Width(), r.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}

void PreviewPainter::PushButton(int id) {
    if (!m_panel.GetDlgItem(id)) {
        return;
    }
    CRect r = ControlRect(id);
    m_dc.DrawFrameControl(&r, DFC_BUTTON, DFCS_BUTTONPUSH);
    // DT_VCENTER takes effect only together with DT_SINGLELINE.
    TextIn(m_panel.GetDlgItemText(id), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE, &m_labelFont);
}
} // namespace kv::qeditors
