/*
 * Shows a PDF document inside an edit window, where it can be paged, zoomed and scrolled. The
 * window holds a viewer child set in from its edges, and the viewer holds a PdfView that keeps the
 * page, zoom and scroll position; the mouse handlers change that state and invalidate, and OnPaint
 * draws from it. SetDocument hands over the path and options, while sizing and moving go through
 * PlaceViewer, which updates the view rectangle and the child together. That rectangle is in the
 * window's coordinates but the viewer paints in its own, so positions are shifted by its top left
 * corner.
 */
#include "editor/windows/PdfWindow.h"

#include "dialogs/elements/DlgElementProperties.h"
#include "dialogs/media/WebObjectDialogs.h"
#include "editor/windows/MediaWindows.h"
#include "objects/media/ComponentPDF.h"
#include "platform/base/system/MessageBox.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Paint.h"

namespace {
// Width of a button in pixels; its height follows the bar.
constexpr int kPdfButton = 20;

// Starts from the video menu and its command ids, then clears three of them. Properties is taken
// by this window's own message map instead.
CEditWindow::Kind PdfKind() {
    CEditWindow::Kind kind;
    kind.forwarded = 0; // presses in the margin select nothing on the canvas
    kind.rightButton = CEditWindow::RightButton::Menu;
    kind.menu = kv::editor::kVideoMenu;
    kind.commands = kv::editor::VideoMenuCommands();
    kind.commands.bringForward = 0;
    kind.commands.sendBackward = 0;
    kind.commands.properties = 0; // OnPdfProperties, which lays the bars out afterwards
    kind.moveResize = CEditWindow::Placement::Size;
    kind.properties = CEditWindow::Placement::Size;
    return kind;
}

// The bar's four buttons, from the left: previous page, next page, zoom out, zoom in.
CRect PdfBarButton(const CRect& bar, int index) {
    // With bar.left at 0 the buttons start at 2, 24, 54 and 76: steps of 22 pixels, plus 8 from
    // index 2 on to set the zoom pair apart. Painting and hit testing both use this function, so
    // they stay in agreement.
    const int left = bar.left + 2 + index * (kPdfButton + 2) + (index >= 2 ? 8 : 0);
    return CRect(left, bar.top + 2, left + kPdfButton, bar.bottom - 2);
}
} // namespace

// The viewer.

BEGIN_MESSAGE_MAP(CPdfViewWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

BOOL CPdfViewWnd::OnEraseBkgnd(CDC*) {
    // OnPaint fills the whole client area, so erasing first would only add flicker.
    return TRUE;
}

namespace {
constexpr int kWheelStep = 40;
}

void CPdfViewWnd::ScrollTo(CPoint position) {
    const CPoint before = m_view.ScrollPosition();
    m_view.ScrollTo(position);
    // Compares what the view reports before and after, not the requested position, so a scroll
    // that changes nothing causes no repaint.
    if (m_view.ScrollPosition() != before) {
        Invalidate(TRUE);
    }
}

bool CPdfViewWnd::PressScrollbar(CPoint point) {
    // The view rectangle is in the owner's coordinates; the viewer starts at its top left corner.
    const CRect view = m_view.GetViewRect();
    // With the viewer at (5, 5), a press at its point (0, 30) is tested as (5, 35).
    const CPoint at(point.x + view.left, point.y + view.top);
    const CPoint scroll = m_view.ScrollPosition();
    const CRect area = m_view.PageArea();
    const bool vertical = m_view.VerticalTrack().PtInRect(at) != FALSE;
    if (!vertical && !m_view.HorizontalTrack().PtInRect(at)) {
        return false;
    }
    const CRect thumb = vertical ? m_view.VerticalThumb() : m_view.HorizontalThumb();
    if (thumb.PtInRect(at)) {
        m_drag = vertical ? Drag::Vertical : Drag::Horizontal;
        // The start of the drag is kept in client coordinates, which is enough because OnMouseMove
        // only uses differences from it.
        m_dragFrom = point;
        m_dragScroll = scroll;
        // Capture keeps the moves and the release coming when the pointer leaves the viewer;
        // OnLButtonUp gives it up.
        SetCapture();
    } else if (vertical) {
        ScrollTo(CPoint(scroll.x, scroll.y + (at.y < thumb.top ? -area.Height() : area.Height())));
    } else {
        ScrollTo(CPoint(scroll.x + (at.x < thumb.left ? -area.Width() : area.Width()), scroll.y));
    }
    return true;
}

// Works from the start of the drag, not from the last move, so rounding does not build up. If the
// thumb was pressed at y 40 and the pointer is now at 55, the 15 pixels are converted to a scroll
// distance and added to the scroll position saved at the press.
void CPdfViewWnd::OnMouseMove(UINT, CPoint point) {
    if (m_drag == Drag::Vertical) {
        ScrollTo(
            CPoint(m_dragScroll.x, m_dragScroll.y + m_view.ScrollForThumbMove(true, point.y - m_dragFrom.y)));
    } else if (m_drag == Drag::Horizontal) {
        ScrollTo(CPoint(m_dragScroll.x + m_view.ScrollForThumbMove(false, point.x - m_dragFrom.x),
                        m_dragScroll.y));
    }
}

void CPdfViewWnd::OnLButtonUp(UINT, CPoint) {
    // A release without a drag is ignored, so capture is released only if PressScrollbar took it.
    if (m_drag != Drag::None) {
        m_drag = Drag::None;
        ReleaseCapture();
    }
}

BOOL CPdfViewWnd::OnMouseWheel(UINT, short delta, CPoint) {
    const CPoint scroll = m_view.ScrollPosition();
    // The integer division comes first, so only whole notches count: a delta of 120 scrolls up by
    // 40, -240 scrolls down by 80, and 60 gives 0.
    ScrollTo(CPoint(scroll.x, scroll.y - delta / WHEEL_DELTA * kWheelStep));
    return TRUE;
}

void CPdfViewWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // Painting runs from back to front: grey ground, page, button bar, scroll bars. Later layers
    // cover what they overlap.
    dc.FillSolidRect(&client, RGB(128, 128, 128));
    // The view rectangle is in the owner's coordinates; the viewer starts at its top left corner.
    const CRect view = m_view.GetViewRect();
    const CPoint origin(-view.left, -view.top);
    CRect page = m_view.PageArea();
    page.OffsetRect(origin);
    CxImage picture;
    if (m_view.RenderPage(picture)) {
        HBITMAP bitmap = picture.MakeBitmap();
        CBitmap owned;
        // The wrapper takes over the handle and deletes it at the end of the block, which is why
        // the bitmap is selected out of the memory context before then.
        owned.Attach(kv::gdi::ToObj(bitmap));
        CDC memory;
        if (memory.CreateCompatibleDC(&dc)) {
            CBitmap* old = memory.SelectObject(&owned);
            // Copied unscaled from the picture's top left corner, so RenderPage has to deliver the
            // page as it should appear at the current zoom and scroll position.
            dc.BitBlt(page.left, page.top, page.Width(), page.Height(), &memory, 0, 0, SRCCOPY);
            memory.SelectObject(old);
        }
    } else {
        // Without a rendered page the area stays a blank white sheet.
        dc.FillSolidRect(&page, RGB(255, 255, 255));
    }
    if (m_view.ToolbarShown()) {
        CRect bar(client.left, client.top, client.right, client.top + kv::media::PdfView::kToolbarHeight);
        dc.FillSolidRect(&bar, GetSysColor(COLOR_BTNFACE));
        const char16_t* marks[] = {u"<", u">", u"-", u"+"};
        for (int i = 0; i < 4; ++i) {
            CRect button = PdfBarButton(bar, i);
            dc.DrawEdge(&button, EDGE_RAISED, BF_RECT);
            dc.DrawText(CString(marks[i]), &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        // With the bar at 0 the fourth button ends at 96, so the text starts at 104.
        CRect text(PdfBarButton(bar, 3).right + 8, bar.top, bar.right, bar.bottom);
        const int mode = dc.SetBkMode(TRANSPARENT);
        dc.DrawText(m_view.ToolbarText(), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        dc.SetBkMode(mode);
    }
    if (m_view.ScrollbarsShown()) {
        const int w = kv::media::PdfView::kScrollbarWidth;
        // The vertical bar starts below the button bar when that is shown. Both scroll bars stop
        // short of the bottom right corner, which is filled separately.
        const int top = m_view.ToolbarShown() ? kv::media::PdfView::kToolbarHeight : 0;
        CRect vertical(client.right - w, client.top + top, client.right, client.bottom - w);
        CRect horizontal(client.left, client.bottom - w, client.right - w, client.bottom);
        dc.FillSolidRect(&vertical, RGB(225, 225, 225));
        dc.FillSolidRect(&horizontal, RGB(225, 225, 225));
        // The thumbs come in the owner's coordinates, like the view rectangle, so each copy is
        // shifted before it is drawn.
        for (CRect thumb : {m_view.VerticalThumb(), m_view.HorizontalThumb()}) {
            thumb.OffsetRect(origin);
            dc.FillSolidRect(&thumb, RGB(160, 160, 160));
        }
        CRect corner(client.right - w, client.bottom - w, client.right, client.bottom);
        dc.FillSolidRect(&corner, GetSysColor(COLOR_BTNFACE));
    }
}

void CPdfViewWnd::OnLButtonDown(UINT, CPoint point) {
    // Scroll bars are tried first; a press they do not take counts only inside the button bar.
    if (m_view.ScrollbarsShown() && PressScrollbar(point)) {
        return;
    }
    if (!m_view.ToolbarShown() || point.y >= kv::media::PdfView::kToolbarHeight) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    // Built from the same values as in OnPaint, so the hit areas match the drawn buttons.
    const CRect bar(client.left, client.top, client.right, client.top + kv::media::PdfView::kToolbarHeight);
    if (PdfBarButton(bar, 0).PtInRect(point)) {
        m_view.SetPage(m_view.CurrentPage() - 1);
    } else if (PdfBarButton(bar, 1).PtInRect(point)) {
        m_view.SetPage(m_view.CurrentPage() + 1);
    } else if (PdfBarButton(bar, 2).PtInRect(point)) {
        // Zooming out and in use the same factor, so one step undoes the other: 1.0 goes to 0.8
        // and back to 1.0.
        m_view.SetZoom(m_view.Zoom() / 1.25);
    } else if (PdfBarButton(bar, 3).PtInRect(point)) {
        m_view.SetZoom(m_view.Zoom() * 1.25);
    } else {
        return;
    }
    Invalidate(TRUE);
}

// The window.

BEGIN_MESSAGE_MAP(CWndPDF, CEditWindow)
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_MOVE()
ON_COMMAND(kv::editor::ID_MEDIA_EDIT, &CWndPDF::OnEdit)
ON_COMMAND(33065, &CWndPDF::OnPdfProperties)
ON_MESSAGE(WM_MOVE_RESIZE_ELEMENT, &CWndPDF::OnPdfMoveResize)
END_MESSAGE_MAP()

CWndPDF::CWndPDF(CComponentBase* object) : CObjectEditWindow<kv::PdfDocumentWindow>(object, PdfKind()) {}

// The child window goes while m_viewer still exists. Members are destroyed before the base
// classes, so leaving it to the base could end the child after its C++ object is gone.
CWndPDF::~CWndPDF() {
    if (m_viewer.m_hWnd) {
        m_viewer.DestroyWindow();
    }
}

// A client area of 300 by 200 gives (5, 5, 295, 195).
CRect CWndPDF::ViewerRect() const {
    CRect client;
    GetClientRect(&client);
    client.left += kMargin;
    client.top += kMargin;
    client.right -= kMargin;
    client.bottom -= kMargin;
    return client;
}

BOOL CWndPDF::CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) {
    if (!CreateOnCanvas(parent, rect, topmost)) {
        return FALSE;
    }
    const CRect inside = ViewerRect();
    if (!m_viewer.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, inside, this, kViewerId)) {
        AfxMessageBox(u"Failed to create the PDF viewer", MB_OK);
        // The edit window stays usable without its viewer: the methods that place or refresh the
        // viewer check its handle and return.
        return TRUE;
    }
    // The child already has its place, so only the view rectangle is still to be set.
    FitControl();
    return TRUE;
}

void CWndPDF::ShowObjectWindow(BOOL show) {
    if (show) {
        ShowBoth();
    } else {
        HideBoth();
    }
}

void CWndPDF::ShowBoth() {
    if (!m_hWnd) {
        return;
    }
    // SWP_NOZORDER is not given, so showing the window also raises it above its siblings; its
    // place and size are kept.
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    if (m_viewer.m_hWnd) {
        m_viewer.ShowWindow(SW_SHOW);
    }
}

void CWndPDF::HideBoth() {
    if (m_hWnd) {
        ShowWindow(SW_HIDE);
    }
    if (m_viewer.m_hWnd) {
        m_viewer.ShowWindow(SW_HIDE);
    }
}

void CWndPDF::SetDocument(const CString& path, BOOL toolbar, BOOL scrollbars, BOOL navPanes) {
    m_strDocument = path;
    m_bToolbar = toolbar ? 1 : 0;
    m_bScrollbars = scrollbars ? 1 : 0;
    m_bNavPanes = navPanes ? 1 : 0;
    // The PdfView is a plain member of the viewer object, so it takes the options and document
    // even before the viewer's window exists. Only the repaint needs a handle.
    kv::media::PdfView& view = m_viewer.View();
    view.ShowToolbar(m_bToolbar != 0);
    view.ShowScrollbars(m_bScrollbars != 0);
    view.Fit();
    view.Load(path); // a document that does not load leaves the viewer empty
    if (m_viewer.m_hWnd) {
        m_viewer.Invalidate(TRUE);
    }
}

// Tells the PdfView its rectangle but does not move the child window; PlaceViewer does both.
void CWndPDF::FitControl() {
    if (!m_viewer.m_hWnd) {
        return;
    }
    const CRect inside = ViewerRect();
    m_viewer.View().SetViewRect(static_cast<float>(inside.left), static_cast<float>(inside.top),
                                static_cast<float>(inside.Width()), static_cast<float>(inside.Height()));
}

void CWndPDF::RefreshBars() {
    if (!m_viewer.m_hWnd) {
        return;
    }
    kv::media::PdfView& view = m_viewer.View();
    // Each setting is flipped and then put back, so the view sees a change although the end value
    // is the same: with m_bToolbar at 1 it gets false, then true. Passing just the current value
    // could count as no change.
    view.ShowToolbar(m_bToolbar == 0);
    view.ShowScrollbars(m_bScrollbars == 0);
    view.ShowToolbar(m_bToolbar != 0);
    view.ShowScrollbars(m_bScrollbars != 0);
    m_viewer.Invalidate(TRUE);
}

void CWndPDF::PlaceViewer() {
    if (!m_viewer.m_hWnd) {
        return;
    }
    // The view rectangle is updated before the child moves, because the repaint that MoveWindow
    // asks for draws from it.
    FitControl();
    const CRect inside = ViewerRect();
    m_viewer.MoveWindow(&inside, TRUE);
}

BOOL CWndPDF::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CWndPDF::OnSize(UINT type, int cx, int cy) {
    // Calls CWnd directly, passing over CEditWindow's handler. During creation the viewer does not
    // exist yet and PlaceViewer returns at once.
    CWnd::OnSize(type, cx, cy);
    PlaceViewer();
}

void CWndPDF::OnMove(int x, int y) {
    CWnd::OnMove(x, y);
    PlaceViewer();
}

LRESULT CWndPDF::OnPdfMoveResize(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = OnMoveResize(wParam, lParam);
    // Comes after the base call, so the bars are laid out for the rectangle the move or resize has
    // left.
    RefreshBars();
    return result;
}

// Gets the Properties command because PdfKind clears its id for the base class.
void CWndPDF::OnPdfProperties() {
    OnProperties();
    RefreshBars();
}

// Draws a sunken frame with the PDF picture and never the document's page; if the picture does not
// load, the empty frame remains.
void CWndPDF::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc == nullptr) {
        return;
    }
    dc->FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    CRect edge = rect;
    dc->DrawEdge(&edge, EDGE_SUNKEN, BF_RECT);
    CBitmap picture;
    if (!picture.LoadBitmap(kv::editor::kPdfPicture)) {
        return;
    }
    BITMAP info{};
    picture.GetBitmap(&info);
    CDC memory;
    if (!memory.CreateCompatibleDC(dc)) {
        return;
    }
    CBitmap* old = memory.SelectObject(&picture);
    // Centred at its own size: a picture 64 pixels wide in a rectangle from 0 to 200 starts at 100
    // - 32 = 68.
    dc->BitBlt((rect.left + rect.right) / 2 - info.bmWidth / 2,
               (rect.top + rect.bottom) / 2 - info.bmHeight / 2, info.bmWidth, info.bmHeight, &memory, 0, 0,
               SRCCOPY);
    memory.SelectObject(old);
}

void CWndPDF::OnEdit() {
    auto* pdf = dynamic_cast<CComponentPDF*>(m_pObject);
    if (pdf == nullptr) {
        return;
    }
    DlgAddPDF dialog(AfxGetMainWnd());
    dialog.m_strFile = pdf->GetFileName();
    dialog.m_bToolbar = pdf->GetToolbar();
    dialog.m_bScrollbar = pdf->GetScrollbar();
    dialog.m_bNavPanes = pdf->GetNavPanes();
    // Cancelling returns before anything is written, so the object and the viewer keep what they
    // had.
    if (dialog.DoModal() != IDOK) {
        return;
    }
    FitControl();
    // The options are stored in the object before UpdatePreview is called with the chosen file.
    pdf->SetToolbar(dialog.m_bToolbar);
    pdf->SetScrollbar(dialog.m_bScrollbar);
    pdf->SetNavPanes(dialog.m_bNavPanes);
    pdf->UpdatePreview(dialog.m_strFile, TRUE);
    // The chosen file is shown at once, with the new bar and scroll-bar choice.
    SetDocument(dialog.m_strFile, dialog.m_bToolbar, dialog.m_bScrollbar, dialog.m_bNavPanes);
}
