#include "qeditors/PreviewShapes.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/window/Wnd.h"

#include <algorithm>

namespace kv::qeditors {
namespace {
void ShapesText(CDC& dc, const CString& text, CRect rect) {
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    dc.DrawText(text, &rect, DT_NOPREFIX);
    dc.SetBkMode(oldMode);
}
} // namespace

CRect PanelControlRect(CWnd& panel, int id) {
    CRect r;
    if (CWnd* w = panel.GetDlgItem(id)) {
        w->GetWindowRect(&r);
        panel.ScreenToClient(&r);
    }
    return r;
}

void PreviewEditText(CDC& dc, const CRect& place, const CString& text) {
    CRect r = place;
    dc.Rectangle(&r);
    r.OffsetRect(3, 3);
    ShapesText(dc, text, r);
}

void PreviewInsetText(CDC& dc, const CRect& place, const CString& text) {
    CRect r = place;
    dc.Rectangle(&r);
    r.DeflateRect(3, 3);
    ShapesText(dc, text, r);
}

void PreviewStretchedPicture(CDC& dc, const CRect& place, HBITMAP bitmap) {
    CRect frame = place;
    frame.InflateRect(1, 1);
    dc.Rectangle(&frame);
    CRect inside = place;
    CBrush white(RGB(255, 255, 255));
    dc.FillRect(&inside, &white);
    if (!bitmap) {
        return;
    }
    CBitmap* borrowed = CBitmap::FromHandle(bitmap);
    BITMAP bm{};
    if (!borrowed || !borrowed->GetBitmap(&bm)) {
        return;
    }
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(borrowed);
    const int oldMode = dc.SetStretchBltMode(COLORONCOLOR);
    dc.StretchBlt(place.left, place.top, place.Width(), place.Height(), &memory, 0, 0, bm.bmWidth,
                  bm.bmHeight, SRCCOPY);
    dc.SetStretchBltMode(oldMode);
    memory.SelectObject(old);
}

namespace {
void ShapesDropButton(CDC& dc, CRect button) {
    dc.DrawFrameControl(&button, DFC_BUTTON, DFCS_BUTTONPUSH);
    const CPoint centre = button.CenterPoint();
    const int half = std::max(2, button.Height() / 5);
    for (int row = 0; row <= half; ++row) {
        dc.MoveTo(centre.x - half + row, centre.y - half / 2 + row);
        dc.LineTo(centre.x + half - row + 1, centre.y - half / 2 + row);
    }
}
} // namespace

void PreviewComboBox(CDC& dc, CWnd& panel, int id) {
    CWnd* combo = panel.GetDlgItem(id);
    if (!combo) {
        return;
    }
    const CRect r = PanelControlRect(panel, id);
    const int side = r.Height();
    CString text;
    combo->GetWindowText(text);
    PreviewInsetText(dc, CRect(r.left, r.top, r.left + side, r.bottom), text);
    ShapesDropButton(dc, CRect(r.left + side, r.top, r.left + 2 * side, r.bottom));
}

void PreviewDropList(CDC& dc, CWnd& panel, int id) {
    CWnd* combo = panel.GetDlgItem(id);
    if (!combo) {
        return;
    }
    const CRect r = PanelControlRect(panel, id);
    const int side = r.Height();
    CString text;
    combo->GetWindowText(text);
    PreviewInsetText(dc, CRect(r.left, r.top, r.right - side, r.bottom), text);
    ShapesDropButton(dc, CRect(r.right - side, r.top, r.right, r.bottom));
}

void PreviewColourButton(CDC& dc, CWnd& panel, int id, COLORREF colour) {
    if (!panel.GetDlgItem(id)) {
        return;
    }
    CRect r = PanelControlRect(panel, id);
    dc.DrawFrameControl(&r, DFC_BUTTON, DFCS_BUTTONPUSH);
    r.DeflateRect(3, 3);
    dc.FillSolidRect(&r, colour);
    dc.SetBkColor(RGB(255, 255, 255));
}
} // namespace kv::qeditors
