/*
 * Runs a pop-up grid of colour cells with optional boxes above and below, and answers its parent
 * through messages. The constructor builds the window, then the layout, the tool tips and the
 * mouse capture. Pointer moves and arrow keys meet in ChangeSelection, which repaints and reports
 * a preview colour; clicks, Return, Space, Escape and application deactivation meet in
 * EndSelection, which sends the result and destroys the window, and with it the object.
 * m_highlighted is the cell last reached by pointer or keys, m_chosen the one matching the opening
 * colour, and painting reads both.
 */
#include "dialogs/controls/ColourPopup.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/itemviews/ImageList.h"
#include "platform/ui/window/Paint.h"

#include <algorithm>

using namespace kv::dialogs;

namespace {
constexpr DWORD CC_FULLOPEN = 0x00000002;
constexpr DWORD CC_ANYCOLOR = 0x00000100;

const NamedColour kColours[kColourCount] = {
    {RGB(0, 0, 0), u"Black"},
    {RGB(165, 42, 0), u"Brown"},
    {RGB(0, 64, 64), u"Dark Olive Green"},
    {RGB(0, 85, 0), u"Dark Green"},
    {RGB(0, 0, 94), u"Dark Teal"},
    {RGB(0, 0, 139), u"Dark blue"},
    {RGB(75, 0, 130), u"Indigo"},
    {RGB(40, 40, 40), u"Dark grey"},
    {RGB(139, 0, 0), u"Dark red"},
    {RGB(255, 104, 32), u"Orange"},
    {RGB(139, 139, 0), u"Dark yellow"},
    {RGB(0, 147, 0), u"Green"},
    {RGB(56, 142, 142), u"Teal"},
    {RGB(0, 0, 255), u"Blue"},
    {RGB(123, 123, 192), u"Blue-grey"},
    {RGB(102, 102, 102), u"Grey - 40"},
    {RGB(255, 0, 0), u"Red"},
    {RGB(255, 173, 91), u"Light orange"},
    {RGB(50, 205, 50), u"Lime"},
    {RGB(60, 179, 113), u"Sea green"},
    {RGB(127, 255, 212), u"Aqua"},
    {RGB(125, 158, 192), u"Light blue"},
    {RGB(128, 0, 128), u"Violet"},
    {RGB(127, 127, 127), u"Grey - 50"},
    {RGB(255, 192, 203), u"Pink"},
    {RGB(255, 215, 0), u"Gold"},
    {RGB(255, 255, 0), u"Yellow"},
    {RGB(0, 255, 0), u"Bright green"},
    {RGB(64, 224, 208), u"Turquoise"},
    {RGB(192, 255, 255), u"Skyblue"},
    {RGB(72, 0, 72), u"Plum"},
    {RGB(192, 192, 192), u"Light grey"},
    {RGB(255, 228, 225), u"Rose"},
    {RGB(210, 180, 140), u"Tan"},
    {RGB(255, 255, 224), u"Light yellow"},
    {RGB(152, 251, 152), u"Pale green "},
    {RGB(175, 238, 238), u"Pale turquoise"},
    {RGB(104, 131, 139), u"Pale blue"},
    {RGB(230, 230, 250), u"Lavender"},
    {RGB(255, 255, 255), u"White"},
};
} // namespace

const NamedColour* ColourTable() {
    return kColours;
}

BEGIN_MESSAGE_MAP(CColourPopup, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
ON_WM_ACTIVATEAPP()
END_MESSAGE_MAP()

CColourPopup::CColourPopup(CPoint pt, COLORREF colour, CWnd* pParentWnd, LPCTSTR defaultText,
                           LPCTSTR customText)
    : m_initial(colour), m_current(colour), m_parent(pParentWnd) {
    m_margin = GetSystemMetrics(SM_CXEDGE);
    m_box = ColourCellSize(18, m_margin);
    m_defaultText = defaultText ? CString(defaultText) : CString();
    m_customText = customText ? CString(customText) : CString();
    // The box flags test the copied texts, so an empty string means no box just as a null pointer
    // does.
    m_grid = ColourGrid{kColourCount, 8, !m_defaultText.IsEmpty(), !m_customText.IsEmpty()};
    LOGFONT lf{};
    CFont::FromHandle(reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)))->GetLogFont(&lf);
    m_font.CreateFontIndirect(&lf);
    if (!CreateEx(0, nullptr, u"", WS_POPUP | WS_VISIBLE, pt.x, pt.y, 100, 100,
                  pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, 0)) {
        return;
    }
    // The layout must exist before the loop below, which asks it for each cell's rectangle.
    SetWindowSize(pt);
    m_toolTip.Create(this);
    for (int i = 0; i < kColourCount; ++i) {
        CRect cell = m_layout.CellRect(i);
        m_toolTip.AddTool(this, kColours[i].name, &cell, static_cast<UINT_PTR>(i + 1));
    }
    m_chosen = FindCellFromColour(colour);
    // Capture brings in moves and releases outside the pop-up too, which is how OnLButtonUp sees a
    // click elsewhere and cancels.
    SetCapture();
}

// Last call for a window, so the object must come from new and nobody may touch it afterwards.
void CColourPopup::PostNcDestroy() {
    delete this;
}

COLORREF CColourPopup::ColourOf(int index) const {
    if (index == kDefaultBox) {
        return CLR_DEFAULT;
    }
    return index >= 0 && index < kColourCount ? kColours[index].colour : m_initial;
}

// The first exact match wins. A colour outside the table, say RGB(1, 2, 3), gives the custom box
// when there is one and no cell otherwise.
int CColourPopup::FindCellFromColour(COLORREF colour) const {
    if (colour == CLR_DEFAULT && m_grid.hasDefaultBox) {
        return kDefaultBox;
    }
    for (int i = 0; i < kColourCount; ++i) {
        if (kColours[i].colour == colour) {
            return i;
        }
    }
    return m_grid.hasCustomBox ? kCustomBox : kNoCell;
}

// Sizes the layout from the larger width and the larger height of the two box texts, which may
// come from different texts; without boxes the text size stays zero.
void CColourPopup::SetWindowSize(CPoint pt) {
    CSize text(0, 0);
    if (m_grid.hasDefaultBox || m_grid.hasCustomBox) {
        CClientDC dc(this);
        CFont* old = dc.SelectObject(&m_font);
        for (const CString* t : {&m_defaultText, &m_customText}) {
            if (!t->IsEmpty()) {
                CSize s = dc.GetTextExtent(*t);
                text.cx = std::max(text.cx, s.cx);
                text.cy = std::max(text.cy, s.cy);
            }
        }
        dc.SelectObject(old);
    }
    m_layout =
        LayoutColourPopup(kColourCount, m_box, m_margin, text, m_grid.hasDefaultBox, m_grid.hasCustomBox);
    CRect window(pt.x, pt.y, pt.x + m_layout.window.cx, pt.y + m_layout.window.cy);
    int parentHeight = 0;
    if (m_parent && m_parent->m_hWnd) {
        CRect parentRect;
        m_parent->GetWindowRect(&parentRect);
        parentHeight = parentRect.Height();
    }
    window = KeepPopupOnScreen(window, CSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)),
                               parentHeight);
    MoveWindow(&window, FALSE);
}

BOOL CColourPopup::PreTranslateMessage(MSG* pMsg) {
    if (m_toolTip.m_hWnd) {
        m_toolTip.RelayEvent(pMsg);
    }
    // Takes the mouse back when something has released it, except while the colour dialog is up,
    // since that dialog needs its own mouse input.
    if (m_hWnd && !m_colourDialogOpen && CWnd::GetCapture() != this) {
        SetCapture();
    }
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CColourPopup::OnEraseBkgnd(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CColourPopup::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    if (m_grid.hasDefaultBox) {
        DrawBox(dc, m_layout.defaultBox, m_defaultText, kDefaultBox, false);
    }
    for (int i = 0; i < kColourCount; ++i) {
        DrawCell(dc, i);
    }
    if (m_grid.hasCustomBox) {
        DrawBox(dc, m_layout.customBox, m_customText, kCustomBox, true);
    }
    dc.DrawEdge(&client, EDGE_RAISED, BF_RECT);
}

// A highlighted cell looks raised even when it is also the chosen one; the sunken look and the
// lighter fill are for a chosen cell without the highlight.
void CColourPopup::DrawCell(CDC& dc, int index) {
    CRect rect = m_layout.CellRect(index);
    bool chosen = index == m_chosen;
    bool hot = index == m_highlighted;
    dc.FillSolidRect(&rect, GetSysColor(chosen && !hot ? COLOR_3DHIGHLIGHT : COLOR_BTNFACE));
    if (hot) {
        dc.DrawEdge(&rect, BDR_RAISEDINNER, BF_RECT);
    } else if (chosen) {
        dc.DrawEdge(&rect, BDR_SUNKENOUTER, BF_RECT);
    }
    CRect swatch = rect;
    // With a margin of 2 the swatch sits 3 pixels inside the cell on each side, which keeps it
    // clear of the edge drawn around it.
    swatch.DeflateRect(m_margin + 1, m_margin + 1);
    CBrush brush(kColours[index].colour);
    CPen pen(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW));
    CBrush* oldBrush = dc.SelectObject(&brush);
    CPen* oldPen = dc.SelectObject(&pen);
    dc.Rectangle(&swatch);
    // The old objects go back before the local brush and pen are destroyed, as GDI objects must
    // not be deleted while selected.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

// Draws both text boxes: separator picks the custom box's etched line at the top, and its absence
// the default box's inner frame.
void CColourPopup::DrawBox(CDC& dc, const CRect& box, const CString& text, int index, bool separator) {
    CRect rect = box;
    dc.FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    if (separator) {
        CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW));
        CPen light(PS_SOLID, 1, GetSysColor(COLOR_3DHIGHLIGHT));
        CPen* old = dc.SelectObject(&shadow);
        dc.MoveTo(rect.left + 2 * m_margin, rect.top);
        dc.LineTo(rect.right - 2 * m_margin, rect.top);
        dc.SelectObject(&light);
        dc.MoveTo(rect.left + 2 * m_margin, rect.top + 1);
        dc.LineTo(rect.right - 2 * m_margin, rect.top + 1);
        dc.SelectObject(old);
    }
    bool chosen = index == m_chosen;
    bool hot = index == m_highlighted;
    CRect inner = rect;
    inner.DeflateRect(1, 1);
    dc.FillSolidRect(&inner, GetSysColor(chosen && !hot ? COLOR_3DLIGHT : COLOR_BTNFACE));
    if (!separator) {
        CRect frame = rect;
        frame.DeflateRect(2 * m_margin, 2 * m_margin);
        CPen pen(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW));
        CPen* oldPen = dc.SelectObject(&pen);
        // The null brush makes Rectangle draw just an outline, leaving the fill beneath intact.
        CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(&frame);
        dc.SelectObject(oldPen);
        dc.SelectObject(static_cast<CBrush*>(oldBrush));
    }
    if (hot) {
        dc.DrawEdge(&rect, BDR_RAISEDINNER, BF_RECT);
    } else if (chosen) {
        dc.DrawEdge(&rect, BDR_SUNKENOUTER, BF_RECT);
    }
    CFont* oldFont = dc.SelectObject(&m_font);
    int oldMode = dc.SetBkMode(TRANSPARENT);
    dc.DrawText(text, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SetBkMode(oldMode);
    dc.SelectObject(oldFont);
}

void CColourPopup::OnMouseMove(UINT, CPoint point) {
    int index = m_layout.HitTest(point);
    // Gaps between cells keep the last highlight, and moves within one cell send the parent
    // nothing.
    if (index != kNoCell && index != m_highlighted) {
        ChangeSelection(index);
    }
}

// The custom box has no colour of its own yet, so m_current keeps its value while the parent is
// sent the opening colour. After red and then the custom box, m_current is still red but the
// preview is back at the start.
void CColourPopup::ChangeSelection(int index) {
    m_highlighted = index;
    if (index != kCustomBox) {
        m_current = ColourOf(index);
    }
    Invalidate(FALSE);
    if (m_parent) {
        m_parent->SendMessage(UWM_COLOUR_CHANGED,
                              static_cast<WPARAM>(index == kCustomBox ? m_initial : m_current), 0);
    }
}

void CColourPopup::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    GridKey key;
    switch (nChar) {
    case VK_DOWN:
        key = GridKey::Down;
        break;
    case VK_UP:
        key = GridKey::Up;
        break;
    case VK_LEFT:
        key = GridKey::Left;
        break;
    case VK_RIGHT:
        key = GridKey::Right;
        break;
    // Before any move m_current still holds the opening colour, so Return then accepts that one.
    case VK_RETURN:
    case VK_SPACE:
        EndSelection(UWM_COLOUR_ACCEPTED);
        return;
    case VK_ESCAPE:
        m_current = m_initial;
        EndSelection(UWM_COLOUR_CANCELLED);
        return;
    default:
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    ChangeSelection(m_grid.Move(m_highlighted, key));
}

// Tests the release in screen coordinates against the whole window; a release in a gap accepts the
// last highlighted cell.
void CColourPopup::OnLButtonUp(UINT, CPoint point) {
    CRect window;
    GetWindowRect(&window);
    CPoint screen = point;
    ClientToScreen(&screen);
    EndSelection(window.PtInRect(screen) ? UWM_COLOUR_ACCEPTED : UWM_COLOUR_CANCELLED);
}

// Frees the mouse but leaves the pop-up open; closing it is EndSelection's job.
void CColourPopup::OnKillFocus(CWnd* pNewWnd) {
    CWnd::OnKillFocus(pNewWnd);
    if (CWnd::GetCapture() == this) {
        ReleaseCapture();
    }
}

void CColourPopup::OnActivateApp(BOOL bActive, DWORD dwThreadID) {
    CWnd::OnActivateApp(bActive, dwThreadID);
    if (!bActive) {
        EndSelection(UWM_COLOUR_CANCELLED);
    }
}

void CColourPopup::EndSelection(UINT message) {
    if (!m_hWnd) {
        return;
    }
    ReleaseCapture();
    // The flag follows the highlight even when the message is a cancel.
    LPARAM onDefault = m_highlighted == kDefaultBox ? 1 : 0;
    if (message == UWM_COLOUR_ACCEPTED && m_highlighted == kCustomBox) {
        // While this is set, PreTranslateMessage leaves the mouse to the dialog, and a nested
        // EndSelection, for example from OnActivateApp, does not destroy the window that owns the
        // dialog.
        m_colourDialogOpen = TRUE;
        CColorDialog dialog(m_initial, CC_FULLOPEN | CC_ANYCOLOR, this);
        if (dialog.DoModal() == IDOK) {
            m_current = dialog.GetColor();
        } else {
            message = UWM_COLOUR_CANCELLED;
        }
        m_colourDialogOpen = FALSE;
    }
    if (message == UWM_COLOUR_CANCELLED) {
        m_current = m_initial;
    }
    if (m_parent) {
        m_parent->SendMessage(message, static_cast<WPARAM>(m_current), onDefault);
    }
    if (!m_colourDialogOpen) {
        // DestroyWindow leads to PostNcDestroy and its delete, so no member may be touched after
        // this, here or in the callers.
        DestroyWindow();
    }
}
