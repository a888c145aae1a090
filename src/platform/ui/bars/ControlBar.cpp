/*
 * Gives the bars on the sides of a frame their shared behaviour. A bar registers with its frame
 * once its window exists, refreshes its command state when the idle message arrives, and leaves
 * the frame when it is destroyed. After creation it finds the frame by walking up its parents. The
 * dockable pane adds a size fixed at creation and one content window, kept as large as the pane's
 * client area.
 */
#include "platform/ui/bars/ControlBar.h"

#include "platform/ui/framework/Frame.h"
#include "platform/ui/window/NativePeer.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CBasePane, CControlBar)
IMPLEMENT_DYNAMIC(CPane, CBasePane)
IMPLEMENT_DYNAMIC(CDockablePane, CPane)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUIMessage)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CControlBar::CControlBar() = default;
CControlBar::~CControlBar() = default;

CSize CControlBar::CalcFixedLayout(BOOL, BOOL) {
    CRect r;
    GetWindowRect(&r);
    return r.Size();
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

BOOL CControlBar::IsVisible() const {
    return IsWindow(m_hWnd) && (m_hWnd->style & WS_VISIBLE) != 0;
}

CFrameWnd* CControlBar::GetDockingFrame() const {
    for (CWnd* w = GetParent(); w; w = w->GetParent()) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(w)) {
            return frame;
        }
    }
    return nullptr;
}

BOOL CControlBar::IsHorizontal() const {
    // A bar with no alignment bits counts as horizontal. CBRS_LEFT gives false, because of the
    // alignment bits it sets only a vertical one.
    return (m_dwBarStyle & CBRS_ORIENT_HORZ) != 0 || !(m_dwBarStyle & CBRS_ORIENT_VERT);
}

void CControlBar::AttachToFrame(CWnd* pParentWnd) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd)) {
        frame->AddControlBar(this);
    }
}

LRESULT CControlBar::OnIdleUpdateCmdUIMessage(WPARAM wParam, LPARAM) {
    if (IsVisible()) {
        // An owner that is itself a frame gets the commands; otherwise the nearest frame above the
        // bar does.
        CFrameWnd* target = dynamic_cast<CFrameWnd*>(GetOwner());
        if (!target) {
            target = GetDockingFrame();
        }
        if (target) {
            OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
        }
    }
    return 0;
}

void CControlBar::OnDestroy() {
    // Done before the base handler, because the lookup needs the parent chain.
    if (CFrameWnd* frame = GetDockingFrame()) {
        frame->RemoveControlBar(this);
    }
    CWnd::OnDestroy();
}

void CBasePane::ShowPane(BOOL bShow, BOOL bDelay, BOOL) {
    if (CFrameWnd* frame = GetDockingFrame()) {
        frame->ShowControlBar(this, bShow, bDelay);
    } else {
        ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    }
}

BEGIN_MESSAGE_MAP(CDockablePane, CPane)
ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CDockablePane::Create(const CString& caption, CWnd* pParentWnd, const RECT& rect, BOOL, UINT nID,
                           DWORD dwStyle) {
    m_dwBarStyle = dwStyle & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_GRIPPER);
    // Set before AttachToFrame, so that a layout run by the frame already gets this size from
    // CalcFixedLayout.
    m_size = CRect(rect).Size();
    DWORD windowStyle = (dwStyle & (WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_BORDER)) | WS_CHILD;
    if (!CreateEx(0, nullptr, caption.GetString(), windowStyle, rect, pParentWnd, nID)) {
        return FALSE;
    }
    AttachToFrame(pParentWnd);
    return TRUE;
}

CSize CDockablePane::CalcFixedLayout(BOOL, BOOL) {
    return m_size;
}

void CDockablePane::SetContent(CWnd* pContent) {
    // The pointer is kept but not deleted here. A content window that exists is fitted at once,
    // one created later at the next WM_SIZE.
    m_pContent = pContent;
    if (m_pContent && IsWindow(m_pContent->m_hWnd)) {
        CRect r;
        GetClientRect(&r);
        m_pContent->MoveWindow(&r, TRUE);
    }
}

void CDockablePane::OnSize(UINT nType, int cx, int cy) {
    CPane::OnSize(nType, cx, cy);
    if (m_pContent && IsWindow(m_pContent->m_hWnd)) {
        m_pContent->MoveWindow(0, 0, cx, cy, TRUE);
    }
}
