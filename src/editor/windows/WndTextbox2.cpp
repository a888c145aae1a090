/*
 * Runs the edit window of the second text box kind: it hosts the rich-text control held by the
 * object, paints a frame or speech bubble around it, and keeps ruler, text and scroll bar fitted
 * to the box. CreateObjectWindow builds the host's children once and then the tooltip. Size
 * changes go through LayOut, which ends in FitScrollBars, and text changes reach the same fit
 * through OnTextChanged. A fit asked for while the window is hidden waits in m_fitPending until
 * OnShowWindow makes it. Painting also feeds back: OnPaint stores the drawn tail's measures in the
 * object.
 */
#include "editor/windows/WndTextbox2.h"

#include "editor/windows/TextboxMenu.h"
#include "objects/ComponentScreen.h"
#include "objects/text/ComponentTextbox2.h"
#include "objects/text/TextPainting.h"
#include "objects/textframe/TextboxPainting.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/controls/ToolTip.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "richtext/core/TextboxTexts.h"

#include <algorithm>

namespace rt = kv::richtext;
namespace tf = kv::textframe;

BEGIN_MESSAGE_MAP(CWndTextbox2, CEditWindow)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_SHOWWINDOW()
ON_MESSAGE(0x13A2, &CWndTextbox2::OnSelectFromHost)
END_MESSAGE_MAP()

CWndTextbox2::CWndTextbox2(CComponentBase* object)
    : CObjectEditWindow<kv::Textbox2Window>(object, kv::editor::TextboxWindowKind()),
      m_host(dynamic_cast<CComponentTextbox2*>(object) != nullptr
                 ? &dynamic_cast<CComponentTextbox2*>(object)->GetControl()
                 : nullptr) {
    kv::editor::RegisterTextboxMenu();
}

CWndTextbox2::~CWndTextbox2() {
    m_tooltip.reset();
    if (m_host.m_hWnd) {
        m_host.DestroyWindow();
    }
}

CComponentTextbox2* CWndTextbox2::Box() const {
    return dynamic_cast<CComponentTextbox2*>(m_pObject);
}

BOOL CWndTextbox2::CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) {
    if (!CreateOnCanvas(parent, rect, topmost)) {
        return FALSE;
    }
    // The host, ruler, text window and callbacks are made once for this window object; a later
    // call only renews the tooltip and the layout.
    if (!m_created) {
        m_created = true;
        // The host lies at the window's origin and covers the rectangle it was made with.
        const CRect r(0, 0, rect.right - rect.left, rect.bottom - rect.top);
        m_host.CreateWrapper(this, r, WS_CHILD | WS_VISIBLE);
        // The ruler is created even when hidden, so OnShowRuler needs only to flip the flag and
        // lay out again.
        m_host.CreateRuler(CRect(r.left, 0, r.right, TXWrapper::kRulerHeight),
                           WS_CHILD | (m_rulerShown ? WS_VISIBLE : 0));
        CRect text = r;
        if (m_rulerShown) {
            text.top += kRulerTextOffset;
        }
        m_host.CreateTextControl(text, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
        kv::rtf::RichTextControl& c = m_host.Control();
        c.SetScrollBars(0);
        m_host.ResetMargins();
        m_host.SetTextChangedHandler([this] { OnTextChanged(); });
        m_host.SetRightButtonHandler([this](UINT flags, CPoint point) { OnRButtonDown(flags, point); });
        ApplyBackColor();
    }
    m_tooltip = std::make_unique<CToolTipCtrl>();
    if (m_tooltip->Create(this, TTS_ALWAYSTIP)) {
        m_tooltip->AddTool(this, u"");
        m_tooltip->AddTool(&m_host, u"");
        // The text window is a tool of its own because the mouse over the text is over that
        // window, not the host. ApplyFade must update the same three tools.
        m_tooltip->AddTool(&m_host.TextWindow(), u"");
        ApplyFade();
    } else {
        m_tooltip.reset();
    }
    CRect client;
    GetClientRect(&client);
    LayOut(client.Width(), client.Height());
    return TRUE;
}

void CWndTextbox2::ApplyBackColor() {
    if (CComponentTextbox2* box = Box()) {
        m_host.Control().SetBackColor(box->Frame().backgroundOn ? box->Frame().backColour
                                                                : RGB(255, 255, 255));
    }
}

void CWndTextbox2::ApplyFade() {
    CComponentTextbox2* box = Box();
    m_tooltipText = box ? rt::FadeTooltipText(box->Effects()) : CString();
    if (!m_tooltip) {
        return;
    }
    if (m_tooltipText.IsEmpty()) {
        m_tooltip->Activate(FALSE);
        return;
    }
    m_tooltip->Activate(TRUE);
    m_tooltip->UpdateTipText(m_tooltipText, this);
    m_tooltip->UpdateTipText(m_tooltipText, &m_host);
    m_tooltip->UpdateTipText(m_tooltipText, &m_host.TextWindow());
}

void CWndTextbox2::OnSize(UINT, int cx, int cy) {
    LayOut(cx, cy);
}

void CWndTextbox2::OnShowWindow(BOOL show, UINT) {
    // Sent before the window shows, so the fit is made here rather than through FitScrollBars.
    if (show && m_fitPending && m_created && m_host.m_hWnd) {
        m_fitPending = false;
        m_host.Control().SetScrollBars(m_host.FitToContent() ? 2 : 0);
    }
}

void CWndTextbox2::FitScrollBars(bool onlyWhenNeeded) {
    // Tests this window's own style bit, so a shown window inside a hidden parent is still fitted.
    if ((GetStyle() & WS_VISIBLE) == 0) {
        m_fitPending = true;
        return;
    }
    m_fitPending = false;
    kv::rtf::RichTextControl& c = m_host.Control();
    const bool overflow = m_host.FitToContent();
    // With onlyWhenNeeded, text that fits and has no bar leaves the control untouched, which
    // spares a call on each change. A bar no longer needed is still removed: overflow false with
    // bars at 2 sets 0.
    if (!onlyWhenNeeded || overflow || c.GetScrollBars() != 0) {
        c.SetScrollBars(overflow ? 2 : 0);
    }
}

void CWndTextbox2::LayOut(int cx, int cy) {
    CComponentTextbox2* box = Box();
    if (!m_hWnd || !m_created || box == nullptr || !m_host.m_hWnd) {
        return;
    }
    const kv::TextboxFrame& f = box->Frame();
    tf::SideInsets reserve;
    // Only shapes below kNoBubbleShape have a tail, and the tail takes its room from the text area
    // on its side.
    if (box->GetSpeechBubble() && box->GetBubbleShape() < tf::kNoBubbleShape) {
        reserve = tf::BubbleTailReserves(box->GetBubbleShape(), cx, cy);
    }
    const kv::TextCorners drawn = tf::CornersForBox(box->Corners(), cx, cy);
    // The clamped radii are written into the object itself, so a box made small and then large
    // again does not regain its former radii.
    if (box->Corners().rounded) {
        box->Corners() = drawn; // radii beyond half a side stay clamped
    }
    const tf::SideInsets inset = tf::CornerInsets(drawn);
    // Indexes 0 to 3 of margin and border are left, right, top and bottom. With cx 300, margins of
    // 5, borders of 2, no tail and no corner inset, x is 7 and w is 300 - 4 - 10 = 286. A very
    // small box makes w or h negative, hence the std::max calls below.
    const int x = f.margin[0] + f.border[0] + reserve.left + inset.left;
    int y = f.border[2] + f.margin[2] + reserve.top + inset.top;
    const int w = cx - f.border[0] - f.border[1] - f.margin[0] - f.margin[1] - reserve.left - reserve.right -
                  inset.left - inset.right;
    int h = cy - f.border[2] - f.border[3] - f.margin[2] - f.margin[3] - reserve.top - reserve.bottom -
            inset.top - inset.bottom;
    m_host.MoveWindow(0, 0, cx, cy);
    CTextRuler& ruler = m_host.Ruler();
    if (ruler.m_hWnd) {
        ruler.ShowWindow(m_rulerShown ? SW_SHOW : SW_HIDE);
        ruler.MoveWindow(x, y, std::max(0, w), TXWrapper::kRulerHeight);
    }
    // The ruler takes its strip from the top of the text: y grows and h shrinks by the same 17, so
    // the lower edge stays put.
    if (m_rulerShown) {
        y += kRulerTextOffset;
        h -= kRulerTextOffset;
    }
    CRichEditCtrl& text = m_host.TextWindow();
    if (text.m_hWnd) {
        text.MoveWindow(x, y, std::max(0, w), std::max(0, h));
        // Raises the text window above its siblings, so the ruler cannot cover it; position and
        // size stay as just set.
        text.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        text.Invalidate();
    }
    // Comes last because the fit has to be measured at the text window's new size.
    FitScrollBars(false);
}

void CWndTextbox2::OnPaint() {
    CPaintDC dc(this);
    CComponentTextbox2* box = Box();
    if (box == nullptr) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    kv::TextboxFrame& frame = box->Frame();
    if (frame.backgroundOn) {
        m_host.Control().SetBackColor(frame.backColour);
    }
    const kv::TextCorners drawn = tf::CornersForBox(box->Corners(), client.Width(), client.Height());
    if (!box->GetSpeechBubble()) {
        tf::PaintTextboxFrame(dc, client, frame, box->Corners());
        return;
    }
    const int shape = box->GetBubbleShape();
    const tf::TailSize tail = tf::BubbleTailSize(shape, client.Width(), client.Height());
    tf::HandedTail handed;
    const tf::BubbleTail g = tf::PaintSpeechBubble(dc, client, frame, drawn, shape, tail, false, &handed);
    // The object gets the tail in this order: outer corner, inner corner, outer base and depth,
    // inner base and depth. They are refreshed only by painting, so a box not painted since a
    // change still holds the earlier values.
    if (shape < tf::kNoBubbleShape) {
        const int sizes[8] = {g.outerCorner.x,
                              g.outerCorner.y,
                              g.innerCorner.x,
                              g.innerCorner.y,
                              handed.outerBase,
                              handed.outerDepth,
                              static_cast<int>(handed.innerBase),
                              static_cast<int>(handed.innerDepth)};
        box->SetBubbleSizes(sizes);
    }
}

void CWndTextbox2::DrawPreview(CDC* dc, const CRect& rect) {
    CComponentTextbox2* box = Box();
    if (dc == nullptr || box == nullptr || rect.IsRectEmpty()) {
        return;
    }
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap bitmap;
    // Made compatible with dc, not with memory: a new memory context holds a monochrome bitmap,
    // and a bitmap matched to it would lose the colours.
    bitmap.CreateCompatibleBitmap(dc, rect.Width(), rect.Height());
    CBitmap* old = memory.SelectObject(&bitmap);
    // A new bitmap has undefined contents, and the picture may leave parts of the rectangle
    // unpainted, such as outside rounded corners.
    memory.FillSolidRect(0, 0, rect.Width(), rect.Height(), RGB(255, 255, 255));
    const kv::TextboxFrame& frame = box->Frame();
    const CRect text = tf::PaintBoxPicture(memory, CRect(0, 0, rect.Width(), rect.Height()), frame,
                                           box->Corners(), box->GetSpeechBubble(), box->GetBubbleShape());
    if (frame.backgroundOn) {
        m_host.Control().SetBackColor(frame.backColour);
    }
    kv::PaintRichText(memory, m_host.Control(), text);
    dc->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, SRCCOPY);
    // Locals are destroyed in reverse order, bitmap before memory, so the bitmap must be
    // deselected first or it could not be deleted.
    memory.SelectObject(old);
}

void CWndTextbox2::ApplyBorder(BOOL bubble, int shape, const CRect& rect) {
    if (CComponentTextbox2* box = Box()) {
        box->ApplyBorder(bubble, shape, rect);
    }
}

void CWndTextbox2::EnableTextEditing(BOOL enable) {
    if (m_host.m_hWnd) {
        m_host.EnableWindow(enable);
    }
    if (m_host.TextWindow().m_hWnd) {
        m_host.TextWindow().EnableWindow(enable);
    }
}

LRESULT CWndTextbox2::OnSelectFromHost(WPARAM, LPARAM) {
    SelectOwnObject();
    return 0;
}

void CWndTextbox2::OnTextChanged() {
    m_host.Control().SetFormatSelection(true);
    FitScrollBars(true);
}

BOOL CWndTextbox2::PreTranslateMessage(MSG* pMsg) {
    // Ctrl shortcuts are taken before the text window gets the key, and TRUE stops further
    // dispatch. When the control reports no selection start (-1), cut, copy and paste fall through
    // to normal handling. Letter key codes equal the capital letters, with or without Shift.
    if (pMsg->message == WM_KEYDOWN && (::GetKeyState(VK_CONTROL) & 0x8000) != 0 && m_created) {
        const long start = m_host.Control().GetSelStart();
        switch (pMsg->wParam) {
        case 'Z':
            m_host.Undo();
            return TRUE;
        case 'A':
            SelectAll();
            return TRUE;
        case 'X':
            if (start != -1) {
                OnCutText();
                return TRUE;
            }
            break;
        case 'C':
            if (start != -1) {
                OnCopyText();
                return TRUE;
            }
            break;
        case 'V':
            if (start != -1) {
                OnPasteText();
                return TRUE;
            }
            break;
        default:
            break;
        }
    }
    if (m_tooltip) {
        m_tooltip->RelayEvent(pMsg);
    }
    return CEditWindow::PreTranslateMessage(pMsg);
}
