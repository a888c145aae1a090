/*
 * Draws the whole ruler in one paint pass with system colours. Erasing is answered without drawing
 * because OnPaint fills the full client area itself.
 */
#include "richtext/TextRuler.h"

#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/window/Paint.h"

BEGIN_MESSAGE_MAP(CTextRuler, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void CTextRuler::OnPaint() {
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    dc.FillSolidRect(&r, GetSysColor(COLOR_3DFACE));
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW));
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(r.left, r.bottom - 1);
    dc.LineTo(r.right, r.bottom - 1);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    for (int i = 1; i * kPixelsPerInch / 8 < r.Width(); ++i) {
        const int x = r.left + i * kPixelsPerInch / 8;
        // Tick height by eighth: i = 8 gives 0 and prints "1" instead, 4 gives 6, 2 gives 4, odd
        // values give 2.
        const int length = i % 8 == 0 ? 0 : i % 4 == 0 ? 6 : i % 2 == 0 ? 4 : 2;
        if (length == 0) {
            CString number;
            number.Format("%d", i / 8);
            dc.TextOut(x - 3, r.top + 2, number);
        } else {
            dc.MoveTo(x, r.bottom - 1 - length);
            dc.LineTo(x, r.bottom - 1);
        }
    }
    // The pen must leave the DC before its destructor deletes it.
    dc.SelectObject(old);
}
