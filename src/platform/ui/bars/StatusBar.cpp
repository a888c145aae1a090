/*
 * Lays out and draws a row of text panes that are plain records in m_panes, not child windows.
 * SetIndicators builds the panes, Layout turns their stored widths into rectangles, and OnPaint
 * draws into those rectangles, so a change of width or style has to run Layout before the repaint.
 * Setting the window text and the idle command update both end in the pane setters. The pane whose
 * id is ID_SEPARATOR is the one the window text stands for.
 */
#include "platform/ui/bars/StatusBar.h"

#include "platform/base/strings/StringTable.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/framework/Frame.h"
#include "platform/ui/window/NativePeer.h"
#include "platform/ui/window/Paint.h"

IMPLEMENT_DYNAMIC(CMFCStatusBar, CPane)
IMPLEMENT_DYNAMIC(CStatusBar, CMFCStatusBar)

BEGIN_MESSAGE_MAP(CMFCStatusBar, CPane)
ON_WM_PAINT()
ON_WM_SIZE()
ON_MESSAGE(WM_SETTEXT, &CMFCStatusBar::OnSetTextMessage)
ON_MESSAGE(WM_GETTEXT, &CMFCStatusBar::OnGetTextMessage)
ON_MESSAGE(WM_GETTEXTLENGTH, &CMFCStatusBar::OnGetTextLengthMessage)
END_MESSAGE_MAP()

namespace {
// The gap lies between panes and around the row. The padding is added on both sides of a pane's
// text, so a stored width of 40 takes 48 pixels.
constexpr int kPaneGap = 2;
constexpr int kPanePadding = 4;
} // namespace

BOOL CMFCStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    // Bar styles sit in the low 16 bits of dwStyle. The window gets only the bits above them, or
    // CBRS_ values would be read as window styles.
    m_dwBarStyle = (dwStyle & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY)) | CBRS_ALIGN_BOTTOM;
    DWORD windowStyle = (dwStyle & ~0x0000FFFF) | WS_CHILD;
    if (!CWnd::CreateEx(0, nullptr, nullptr, windowStyle, 0, 0, 0, 0,
                        pParentWnd ? pParentWnd->m_hWnd : nullptr, nID)) {
        return FALSE;
    }
    AttachToFrame(pParentWnd);
    return TRUE;
}

// Replaces all panes, so earlier texts, styles and widths are lost. A null array makes nIDCount
// panes with id 0.
BOOL CMFCStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    m_panes.clear();
    for (int i = 0; i < nIDCount; ++i) {
        Pane p;
        p.id = lpIDArray ? lpIDArray[i] : 0;
        if (p.id == ID_SEPARATOR) {
            p.style = SBPS_NOBORDERS | SBPS_STRETCH;
        } else if (const char16_t* s = kv::FindStringResource(p.id)) {
            p.text = s;
        }
        if (p.id != ID_SEPARATOR) {
            CClientDC dc(this);
            // A pane without text gets the width of four spaces. The width is settled here: a
            // later SetPaneText does not measure again.
            p.width = dc.GetTextExtent(p.text.IsEmpty() ? CString("    ") : p.text).cx;
        }
        m_panes.push_back(p);
    }
    // A separator in first place starts with the idle message, if the string table has one.
    if (!m_panes.empty() && m_panes[0].id == ID_SEPARATOR && m_panes[0].text.IsEmpty()) {
        if (const char16_t* ready = kv::FindStringResource(AFX_IDS_IDLEMESSAGE)) {
            m_panes[0].text = ready;
        }
    }
    Layout();
    return TRUE;
}

int CMFCStatusBar::CommandToIndex(UINT nIDFind) const {
    for (int i = 0; i < GetCount(); ++i) {
        if (m_panes[static_cast<size_t>(i)].id == nIDFind) {
            return i;
        }
    }
    return -1;
}

UINT CMFCStatusBar::GetItemID(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].id : 0;
}

void CMFCStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    *lpRect = nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].rect : CRect();
}

void CMFCStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    if (nIndex < 0 || nIndex >= GetCount()) {
        return;
    }
    Pane& p = m_panes[static_cast<size_t>(nIndex)];
    p.id = nID;
    p.style = nStyle;
    p.width = std::max(cxWidth, 0);
    Layout();
    Invalidate();
}

void CMFCStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
    if (nIndex < 0 || nIndex >= GetCount()) {
        nID = 0;
        nStyle = 0;
        cxWidth = 0;
        return;
    }
    const Pane& p = m_panes[static_cast<size_t>(nIndex)];
    nID = p.id;
    nStyle = p.style;
    cxWidth = p.width;
}

UINT CMFCStatusBar::GetPaneStyle(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].style : 0;
}

void CMFCStatusBar::SetPaneStyle(int nIndex, UINT nStyle) {
    if (nIndex >= 0 && nIndex < GetCount()) {
        m_panes[static_cast<size_t>(nIndex)].style = nStyle;
        Layout();
        Invalidate();
    }
}

int CMFCStatusBar::GetPaneWidth(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].width : 0;
}

void CMFCStatusBar::SetPaneWidth(int nIndex, int cx) {
    if (nIndex >= 0 && nIndex < GetCount()) {
        m_panes[static_cast<size_t>(nIndex)].width = std::max(cx, 0);
        Layout();
        Invalidate();
    }
}

BOOL CMFCStatusBar::SetPaneText(int nIndex, const CString& text, BOOL bUpdate) {
    if (nIndex < 0 || nIndex >= GetCount()) {
        return FALSE;
    }
    Pane& p = m_panes[static_cast<size_t>(nIndex)];
    // Equal text returns before any repaint, which matters because the idle update can set the
    // same text again and again.
    if (p.text == text) {
        return TRUE;
    }
    p.text = text;
    // Repainting this rectangle is enough, since the text has no influence on the layout.
    InvalidateRect(&p.rect, TRUE);
    if (bUpdate) {
        UpdateWindow();
    }
    return TRUE;
}

CString CMFCStatusBar::GetPaneText(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].text : CString();
}

// The first pane with SBPS_STRETCH takes the width that is left; further ones keep their stored
// width. With a client width of 400, a stretch pane and a pane of width 40, fixed is 40 + 8 + 2 =
// 50, the stretch pane gets 400 - 50 - 4 = 346 and spans 2 to 348, and the other spans 350 to 398.
void CMFCStatusBar::Layout() {
    if (!IsWindow(m_hWnd)) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    int fixed = 0;
    int stretch = -1;
    for (size_t i = 0; i < m_panes.size(); ++i) {
        if ((m_panes[i].style & SBPS_STRETCH) && stretch < 0) {
            stretch = static_cast<int>(i);
        } else {
            fixed += m_panes[i].width + 2 * kPanePadding + kPaneGap;
        }
    }
    int x = kPaneGap;
    for (size_t i = 0; i < m_panes.size(); ++i) {
        // When the fixed panes need more than the client width, the stretch pane shrinks to 0 and
        // the last panes run past the right edge.
        int w = static_cast<int>(i) == stretch ? std::max<int>(client.Width() - fixed - 2 * kPaneGap, 0)
                                               : m_panes[i].width + 2 * kPanePadding;
        m_panes[i].rect = CRect(x, kPaneGap, x + w, client.Height() - kPaneGap);
        x += w + kPaneGap;
    }
}

CSize CMFCStatusBar::CalcFixedLayout(BOOL, BOOL) {
    CClientDC dc(this);
    int h = dc.GetTextExtent(CString("Ag")).cy;
    // A text height of 16 gives 16 + 4 + 6 = 26. The width does not depend on the panes.
    return CSize(32767, h + 2 * kPaneGap + 6);
}

void CMFCStatusBar::OnSize(UINT nType, int cx, int cy) {
    CPane::OnSize(nType, cx, cy);
    Layout();
}

void CMFCStatusBar::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    if (void* font = kv::ui::HandleForFont(m_hWnd)) {
        dc.SelectObject(reinterpret_cast<HGDIOBJ>(font));
    }
    dc.SetBkMode(TRANSPARENT);
    for (const Pane& p : m_panes) {
        if (!(p.style & SBPS_NOBORDERS)) {
            CRect border = p.rect;
            dc.Draw3dRect(&border, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        }
        dc.SetTextColor(GetSysColor((p.style & SBPS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        CRect text = p.rect;
        text.DeflateRect(kPanePadding, 0);
        // DT_NOPREFIX keeps an ampersand as a character, and text that is too long ends in an
        // ellipsis.
        dc.DrawText(p.text, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
}

LRESULT CMFCStatusBar::OnSetTextMessage(WPARAM, LPARAM lParam) {
    // Without a separator pane the window text belongs to pane 0; the two reading messages follow
    // the same rule.
    int message = CommandToIndex(ID_SEPARATOR);
    SetPaneText(message < 0 ? 0 : message, CString(reinterpret_cast<const char16_t*>(lParam)));
    return TRUE;
}

LRESULT CMFCStatusBar::OnGetTextMessage(WPARAM wParam, LPARAM lParam) {
    int message = CommandToIndex(ID_SEPARATOR);
    CString text = GetPaneText(message < 0 ? 0 : message);
    auto* buffer = reinterpret_cast<char16_t*>(lParam);
    if (!buffer || wParam == 0) {
        return 0;
    }
    // The buffer size counts the terminating zero: with wParam 5 and the text "Ready", n is 4 and
    // the buffer receives "Read" and the zero.
    int n = std::min<int>(static_cast<int>(wParam) - 1, text.GetLength());
    std::copy_n(text.GetString(), n, buffer);
    buffer[n] = 0;
    return n;
}

LRESULT CMFCStatusBar::OnGetTextLengthMessage(WPARAM, LPARAM) {
    int message = CommandToIndex(ID_SEPARATOR);
    return GetPaneText(message < 0 ? 0 : message).GetLength();
}

void CMFCStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL) {
    class StatusCmdUI : public CCmdUI {
    public:
        CMFCStatusBar* bar = nullptr;
        void Enable(BOOL bOn) override {
            m_bEnableChanged = TRUE;
            // Only the disabled bit changes, so the pane keeps its border and stretch bits.
            UINT style = bar->GetPaneStyle(static_cast<int>(m_nIndex)) & ~SBPS_DISABLED;
            bar->SetPaneStyle(static_cast<int>(m_nIndex), bOn ? style : style | SBPS_DISABLED);
        }
        void SetCheck(int) override {}
        void SetText(const CString& text) override { bar->SetPaneText(static_cast<int>(m_nIndex), text); }
    };
    StatusCmdUI state;
    state.bar = this;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    // The index of the state object is itself the loop counter, because Enable and SetText use it
    // to find their pane.
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = GetItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID != ID_SEPARATOR) {
            // FALSE replaces the caller's flag, so a pane is not asked to turn grey for want of a
            // handler.
            state.DoUpdate(pTarget, FALSE);
        }
    }
}
