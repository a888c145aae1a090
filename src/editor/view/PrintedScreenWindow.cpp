/*
 * Show takes over the caller's bitmap, creates the child window on first use and reuses it for
 * later pictures, and OnPaint stretches the bitmap over the client area. Hide destroys the window
 * before the bitmap that its painting needs.
 */
#include "editor/view/PrintedScreenWindow.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/window/Paint.h"

BEGIN_MESSAGE_MAP(CPrintedScreenWindow, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

CPrintedScreenWindow::~CPrintedScreenWindow() {
    Hide();
}

bool CPrintedScreenWindow::Show(CWnd* canvas, CBitmap& picture, CSize size) {
    if (canvas == nullptr || canvas->m_hWnd == nullptr || picture.GetSafeHandle() == nullptr) {
        return false;
    }
    m_picture.DeleteObject();
    // Detach leaves the caller's CBitmap empty, even if creating the window then fails.
    m_picture.Attach(picture.Detach());
    m_pictureSize = m_picture.GetBitmapDimension();
    const CRect place(CPoint(0, 0), size);
    if (m_hWnd == nullptr) {
        if (!Create(nullptr, u"", WS_CHILD | WS_VISIBLE, place, canvas, 0)) {
            return false;
        }
    } else {
        // No repaint here, because Invalidate below covers it.
        MoveWindow(&place, FALSE);
    }
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Invalidate(FALSE);
    canvas->UpdateWindow();
    return true;
}

void CPrintedScreenWindow::Hide() {
    if (m_hWnd != nullptr) {
        DestroyWindow();
    }
    m_picture.DeleteObject();
}

void CPrintedScreenWindow::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&m_picture);
    dc.SetStretchBltMode(COLORONCOLOR);
    dc.StretchBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, m_pictureSize.cx, m_pictureSize.cy,
                  SRCCOPY);
    // The bitmap has to leave the memory DC before that DC goes, so that it can be deleted or
    // selected again.
    memory.SelectObject(old);
}
