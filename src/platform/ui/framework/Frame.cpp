/*
 * Runs the frame window around the views: it creates the window with its menu and first view,
 * routes commands, lays out the bars and closes documents. LoadFrame calls Create, whose CreateEx
 * leads to OnCreate, which attaches the menu and builds the view; InitialUpdateFrame then makes
 * that view active and shows the frame. Docking calls only edit the shared list m_bars, and
 * RecalcLayout turns the list into window positions. The extended frame forwards its pane calls to
 * the same code and adds a window placement that is kept between runs.
 */
#include "platform/ui/framework/Frame.h"

#include "platform/base/strings/StringTable.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/framework/DocTemplate.h"
#include "platform/ui/framework/Document.h"
#include "platform/ui/framework/View.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/window/NativePeer.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CFrameWndEx, CFrameWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

// Relations to frames (declared with CWnd).
CFrameWnd* CWnd::GetParentFrame() const {
    if (!IsWindow(m_hWnd)) {
        return nullptr;
    }
    // The search starts at the parent, so a frame asking for its parent frame gets the one around
    // it and not itself.
    for (CWnd* w = GetParent(); w; w = w->GetParent()) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(w)) {
            return frame;
        }
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const {
    auto* frame = dynamic_cast<CFrameWnd*>(const_cast<CWnd*>(this));
    if (!frame) {
        frame = GetParentFrame();
    }
    // Climbs until a frame has no frame above it. The result is null only when the window is no
    // frame and has none above it.
    while (frame) {
        CFrameWnd* up = frame->GetParentFrame();
        if (!up) {
            break;
        }
        frame = up;
    }
    return frame;
}

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_INITMENUPOPUP()
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
ON_COMMAND_EX(ID_VIEW_TOOLBAR, &CFrameWnd::OnBarCheck)
ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;

// The frame owns its accelerator table and frees it here.
CFrameWnd::~CFrameWnd() {
    if (m_hAccelTable) {
        DestroyAcceleratorTable(m_hAccelTable);
    }
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext) {
    m_nIDHelp = nIDResource;
    if (pContext && pContext->m_pNewDocTemplate) {
        m_pTemplate = pContext->m_pNewDocTemplate;
        CString title;
        // The window title of the document template comes first; the string resource below is used
        // only while m_strTitle is still empty.
        if (m_pTemplate->GetDocString(title, CDocTemplate::windowTitle)) {
            m_strTitle = title;
        }
    }
    if (m_strTitle.IsEmpty()) {
        if (const char16_t* s = kv::FindStringResource(nIDResource)) {
            CString full(s);
            // Only the part before the first newline becomes the title: "Editor\nText" gives
            // "Editor", and a string without a newline is used whole.
            int nl = full.Find(u'\n');
            m_strTitle = nl >= 0 ? full.Left(nl) : full;
        }
    }
    if (!Create(nullptr, m_strTitle.GetString(), dwDefaultStyle, rectDefault, pParentWnd, nIDResource, 0,
                pContext)) {
        return FALSE;
    }
    // The result is ignored, so a frame without an accelerator table still loads.
    LoadAccelTable(nIDResource);
    return TRUE;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nIDMenu, DWORD dwExStyle, CCreateContext* pContext) {
    if (lpszWindowName) {
        m_strTitle = lpszWindowName;
    }
    // The menu must be loaded before CreateEx, because OnCreate runs inside that call and attaches
    // it. A menu that is already loaded is kept.
    if (nIDMenu && kv::ui::HasMenu(nIDMenu) && !m_menuDefault.GetSafeHmenu()) {
        m_menuDefault.LoadMenu(nIDMenu);
    }
    int x = CW_USEDEFAULT;
    int y = CW_USEDEFAULT;
    int cx = CW_USEDEFAULT;
    int cy = CW_USEDEFAULT;
    // Only rect.left is tested: when it is CW_USEDEFAULT, position and size are both left to the
    // system.
    if (rect.left != CW_USEDEFAULT) {
        x = rect.left;
        y = rect.top;
        cx = rect.right - rect.left;
        cy = rect.bottom - rect.top;
    }
    // The FWS_ bits mean something to the frame only, so they are taken out of the style given to
    // the window. The two title bits are put back below, where OnUpdateFrameTitle reads them.
    if (!CreateEx(dwExStyle, lpszClassName, m_strTitle.GetString(),
                  dwStyle & ~FWS_ADDTOTITLE & ~FWS_PREFIXTITLE & ~FWS_SNAPTOBARS, x, y, cx, cy,
                  pParentWnd ? pParentWnd->m_hWnd : nullptr, 0, pContext)) {
        return FALSE;
    }
    if (IsWindow(m_hWnd)) {
        // The frame keeps its FWS_ bits for the title.
        m_hWnd->style |= (dwStyle & (FWS_ADDTOTITLE | FWS_PREFIXTITLE));
    }
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs) {
    if (CWnd::OnCreate(lpcs) == -1) {
        return -1;
    }
    if (m_menuDefault.GetSafeHmenu()) {
        SetMenu(&m_menuDefault);
    }
    // This is the pContext that was handed to CreateEx. It may be null, and OnCreateClient then
    // makes no view.
    auto* context = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (!OnCreateClient(lpcs, context)) {
        // Returning -1 makes the window creation fail, so a frame whose view can't be built isn't
        // left half made.
        return -1;
    }
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    if (pContext && pContext->m_pNewViewClass) {
        // The id matters: RecalcLayout and InitialUpdateFrame both find the view by
        // AFX_IDW_PANE_FIRST.
        if (!CreateView(pContext, AFX_IDW_PANE_FIRST)) {
            return FALSE;
        }
    }
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    if (!pContext || !pContext->m_pNewViewClass) {
        return nullptr;
    }
    CObject* obj = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(obj);
    if (!view) {
        // An object of another type never gets a window to manage its life, so it is deleted here.
        // For a null obj the delete does nothing.
        delete obj;
        return nullptr;
    }
    // The view starts with an empty rectangle; RecalcLayout gives it its real size.
    if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext)) {
        return nullptr; // the view deleted itself when its window went
    }
    return view;
}

BOOL CFrameWnd::LoadAccelTable(UINT nIDResource) {
    // A second load is refused and the first table stays in force.
    if (m_hAccelTable) {
        return FALSE;
    }
    m_hAccelTable = LoadAccelerators(nIDResource);
    return m_hAccelTable != nullptr;
}

void CFrameWnd::PostNcDestroy() {
    // The frame frees itself once its window is gone, so it must be created with new and not
    // touched after its window is destroyed.
    delete this;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* old = m_pViewActive;
    if (pViewNew == old) {
        return;
    }
    // Cleared before the old view is told, so that its handler sees no active view. If that
    // handler activates a view itself, its choice stands and pViewNew is dropped by the check
    // below.
    m_pViewActive = nullptr;
    if (old) {
        old->OnActivateView(FALSE, pViewNew, old);
    }
    if (m_pViewActive) {
        return;
    }
    m_pViewActive = pViewNew;
    if (pViewNew && bNotify) {
        pViewNew->OnActivateView(TRUE, pViewNew, old);
    }
}

CDocument* CFrameWnd::GetActiveDocument() {
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The route: the active view (which hands on to its document), the frame, the application.
    if (CView* view = GetActiveView()) {
        if (view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
            return TRUE;
        }
    }
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    if (CWinApp* app = AfxGetApp()) {
        if (app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (CWnd::PreTranslateMessage(pMsg)) {
        return TRUE;
    }
    // Only key messages are tried against the table; the rest go on to normal dispatch.
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN || pMsg->message == WM_CHAR) &&
        m_hAccelTable) {
        return TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg);
    }
    return FALSE;
}

void CFrameWnd::OnClose() {
    CDocument* doc = GetActiveDocument();
    // The document can stop the close here, before anything has been stored or destroyed.
    if (doc && !doc->CanCloseFrame(this)) {
        return;
    }
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // Without an active document nobody has been asked about unsaved changes yet, so the
        // application asks for all documents.
        if (!doc && !app->SaveAllModified()) {
            return;
        }
        app->CloseAllDocuments(FALSE);
        // With the main window gone from the application, the message loop is told to end, and the
        // method returns without using the frame or doc again.
        if (!app->m_pMainWnd) {
            PostQuitMessage(0);
            return;
        }
    }
    if (doc && doc->m_bAutoDelete) {
        // The document closes with this frame only if no other frame shows one of its views.
        // Otherwise it is told through PreCloseFrame and just this window is destroyed.
        bool otherFrame = false;
        POSITION pos = doc->GetFirstViewPosition();
        while (pos) {
            CView* view = doc->GetNextView(pos);
            if (view && view->GetParentFrame() != this) {
                otherFrame = true;
                break;
            }
        }
        if (!otherFrame) {
            doc->OnCloseDocument();
            // Closing the document can take its views and frames with it, so nothing of the frame
            // is used afterwards.
            return;
        }
        doc->PreCloseFrame(this);
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy() {
    // The list doesn't own the bars. It is emptied first so that no later layout or lookup reaches
    // a bar through it.
    m_bars.clear();
    CWnd::OnDestroy();
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // A minimized frame has no useful client area, so the bars and the view keep their last
    // layout.
    if (nType != SIZE_MINIMIZED) {
        RecalcLayout();
    }
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
    if (m_pViewActive && IsWindow(m_pViewActive->m_hWnd)) {
        // The frame passes the keyboard focus on, so that typing reaches the active view.
        m_pViewActive->SetFocus();
    } else {
        CWnd::OnSetFocus(pOldWnd);
    }
}

// Refreshes the items of a popup just before it appears, by sending each command id through the
// route. System menus are left alone.
void CFrameWnd::OnInitMenuPopup(CMenu* pMenu, UINT, BOOL bSysMenu) {
    if (bSysMenu || !pMenu) {
        return;
    }
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nIndexMax = static_cast<UINT>(pMenu->GetMenuItemCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
        // An id of 0 marks a separator, which has no state.
        if (state.m_nID == 0) {
            continue;
        }
        if (state.m_nID == static_cast<UINT>(-1)) {
            // A popup takes the state of its first item's command, and is never disabled for want of a
            // handler.
            state.m_pSubMenu = pMenu->GetSubMenu(static_cast<int>(state.m_nIndex));
            // A popup is skipped if its first entry is a separator or has no command id of its
            // own.
            if (!state.m_pSubMenu || (state.m_nID = state.m_pSubMenu->GetMenuItemID(0)) == 0 ||
                state.m_nID == static_cast<UINT>(-1)) {
                continue;
            }
            state.DoUpdate(this, FALSE);
        } else {
            state.m_pSubMenu = nullptr;
            // Ordinary items may be disabled when no handler is found, but ids from 0xF000 up are
            // left out of that, as is every item while m_bAutoMenuEnable is off.
            state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        }
        UINT count = static_cast<UINT>(pMenu->GetMenuItemCount());
        if (count < state.m_nIndexMax) {
            // A handler may have removed items, so the index moves back by the number lost: at
            // index 6, a drop from 10 items to 8 gives 4.
            state.m_nIndex -= (state.m_nIndexMax - count);
            while (state.m_nIndex < count &&
                   pMenu->GetMenuItemID(static_cast<int>(state.m_nIndex)) == state.m_nID) {
                ++state.m_nIndex;
            }
        }
        state.m_nIndexMax = count;
    }
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    OnUpdateFrameTitle(TRUE);
    return 0;
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
    // The text goes to the status bar, if there is one. A text in lParam wins over a string id in
    // wParam, and with both 0 the bar is cleared.
    CControlBar* bar = GetControlBar(AFX_IDW_STATUS_BAR);
    if (!bar) {
        return 0;
    }
    CString text;
    if (lParam) {
        text = reinterpret_cast<const char16_t*>(lParam);
    } else if (wParam) {
        if (const char16_t* s = kv::FindStringResource(static_cast<UINT>(wParam))) {
            text = s;
            int nl = text.Find(u'\n');
            if (nl >= 0) {
                text = text.Left(nl);
            }
        }
    }
    bar->SetWindowText(text);
    return 0;
}

void CFrameWnd::SetMessageText(const CString& text) {
    // The pointer is valid only during the call. SendMessage returns after the handler has used
    // it; a posted message would arrive too late.
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(text.GetString()));
}

void CFrameWnd::SetMessageText(UINT nID) {
    SendMessage(WM_SETMESSAGESTRING, nID, 0);
}

BOOL CFrameWnd::OnBarCheck(UINT nID) {
    CControlBar* bar = GetControlBar(nID);
    if (!bar) {
        // FALSE tells the command routing that the frame didn't handle the id, so the search goes
        // on. The command id doubles as the bar's control id.
        return FALSE;
    }
    ShowControlBar(bar, !bar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (!bar) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(bar->IsVisible() ? 1 : 0);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) {
    for (auto& d : m_bars) {
        if (static_cast<UINT>(d.bar->GetDlgCtrlID()) == nID) {
            return d.bar;
        }
    }
    return nullptr;
}

void CFrameWnd::AddControlBar(CControlBar* pBar) {
    // Adding a bar twice changes nothing, so the docking methods can call this without checking
    // first.
    for (auto& d : m_bars) {
        if (d.bar == pBar) {
            return;
        }
    }
    DWORD style = pBar->GetBarStyle();
    // A bar whose style names no side goes to the top.
    DWORD side = CBRS_ALIGN_TOP;
    if (style & CBRS_ALIGN_BOTTOM) {
        side = CBRS_ALIGN_BOTTOM;
    } else if (style & CBRS_ALIGN_LEFT) {
        side = CBRS_ALIGN_LEFT;
    } else if (style & CBRS_ALIGN_RIGHT) {
        side = CBRS_ALIGN_RIGHT;
    }
    // m_nextRow only grows, so each new bar gets a row of its own behind the earlier ones on its
    // side.
    m_bars.push_back({pBar, side, m_nextRow++});
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar) {
    m_bars.erase(
        std::remove_if(m_bars.begin(), m_bars.end(), [&](const DockedBar& d) { return d.bar == pBar; }),
        m_bars.end());
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT) {
    AddControlBar(pBar);
    for (auto& d : m_bars) {
        if (d.bar != pBar) {
            continue;
        }
        switch (nDockBarID) {
        case AFX_IDW_DOCKBAR_TOP:
            d.side = CBRS_ALIGN_TOP;
            break;
        case AFX_IDW_DOCKBAR_BOTTOM:
            d.side = CBRS_ALIGN_BOTTOM;
            break;
        case AFX_IDW_DOCKBAR_LEFT:
            d.side = CBRS_ALIGN_LEFT;
            break;
        case AFX_IDW_DOCKBAR_RIGHT:
            d.side = CBRS_ALIGN_RIGHT;
            break;
        // Any other id, such as the default 0, keeps the side the bar already has.
        default:
            break;
        }
        // The fresh row puts the bar behind the others on its side, even when it was docked there
        // before.
        d.row = m_nextRow++;
    }
    RecalcLayout();
}

BOOL CFrameWnd::DockControlBarLeftOf(CControlBar* pBar, CControlBar* pTarget) {
    AddControlBar(pBar);
    auto target =
        std::find_if(m_bars.begin(), m_bars.end(), [&](const DockedBar& d) { return d.bar == pTarget; });
    auto self = std::find_if(m_bars.begin(), m_bars.end(), [&](const DockedBar& d) { return d.bar == pBar; });
    if (target == m_bars.end() || self == m_bars.end()) {
        return FALSE;
    }
    // The entry is copied before the erase, and the target is looked up again after it, because
    // erasing from a vector shifts its elements and invalidates iterators.
    DockedBar moved = *self;
    moved.side = target->side;
    moved.row = target->row;
    m_bars.erase(self);
    target = std::find_if(m_bars.begin(), m_bars.end(), [&](const DockedBar& d) { return d.bar == pTarget; });
    // Both entries now share a row, and their order in the vector decides which stands first.
    m_bars.insert(target, moved);
    RecalcLayout();
    return TRUE;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay) {
    if (!pBar) {
        return;
    }
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    // With bDelay set, the space isn't shared out again until the next RecalcLayout, which lets a
    // caller change several bars at the cost of one layout.
    if (!bDelay) {
        RecalcLayout();
    }
}

void CFrameWnd::GetClientRectForView(LPRECT rect) {
    GetClientRect(rect);
}

void CFrameWnd::RecalcLayout(BOOL) {
    // Moving a bar or the view can lead back here, and the flag stops a nested layout from working
    // on half-placed bars.
    if (!IsWindow(m_hWnd) || m_bInRecalcLayout) {
        return;
    }
    m_bInRecalcLayout = TRUE;
    CRect area;
    // area is the space still free. Each placed row cuts its thickness off one edge, and the view
    // gets what remains.
    GetClientRect(&area);
    // Rows in the order they were docked; status bars last at the bottom.
    auto placeSide = [&](DWORD side) {
        std::vector<DockedBar> bars;
        for (auto& d : m_bars) {
            if (d.side == side && IsWindow(d.bar->m_hWnd) && d.bar->IsVisible()) {
                bars.push_back(d);
            }
        }
        // The sort must be stable: bars of one row keep their vector order, on which
        // DockControlBarLeftOf relies. At the bottom, status bars sort first because the first row
        // placed lies outermost.
        std::stable_sort(bars.begin(), bars.end(), [&](const DockedBar& a, const DockedBar& b) {
            if (side == CBRS_ALIGN_BOTTOM && a.bar->IsStatusBar() != b.bar->IsStatusBar()) {
                return a.bar->IsStatusBar() > b.bar->IsStatusBar();
            }
            return a.row < b.row;
        });
        bool horizontal = side == CBRS_ALIGN_TOP || side == CBRS_ALIGN_BOTTOM;
        size_t i = 0;
        while (i < bars.size()) {
            int row = bars[i].row;
            size_t j = i;
            // A first pass over the row finds its thickest bar, since all bars of a row are given
            // the same thickness.
            int thickness = 0;
            while (j < bars.size() && bars[j].row == row) {
                CSize s = bars[j].bar->CalcFixedLayout(FALSE, horizontal);
                thickness = std::max<int>(thickness, horizontal ? s.cy : s.cx);
                ++j;
            }
            int offset = horizontal ? area.left : area.top;
            for (size_t k = i; k < j; ++k) {
                CControlBar* bar = bars[k].bar;
                bool last = k + 1 == j;
                CSize s = bar->CalcFixedLayout(last ? TRUE : FALSE, horizontal);
                CRect r;
                if (horizontal) {
                    // The last bar takes the rest of the row: in a width of 800, bars wanting 200
                    // and 300 get 0 to 200 and 200 to 800. An earlier bar is cut at the edge of
                    // the area, and a negative width becomes 0 in the rectangle.
                    int width = last ? area.right - offset : std::min<int>(s.cx, area.right - offset);
                    int top = side == CBRS_ALIGN_TOP ? area.top : area.bottom - thickness;
                    r = CRect(offset, top, offset + std::max(width, 0), top + thickness);
                    offset += width;
                } else {
                    // The same rule as for rows along the top and bottom, applied to heights.
                    int height = last ? area.bottom - offset : std::min<int>(s.cy, area.bottom - offset);
                    int left = side == CBRS_ALIGN_LEFT ? area.left : area.right - thickness;
                    r = CRect(left, offset, left + thickness, offset + std::max(height, 0));
                    offset += height;
                }
                bar->MoveWindow(&r, TRUE);
            }
            // The next row starts inside this one. A client area of 800 by 600 with a top row of
            // 30 and a bottom row of 20 leaves 30 to 580 for the view.
            switch (side) {
            case CBRS_ALIGN_TOP:
                area.top += thickness;
                break;
            case CBRS_ALIGN_BOTTOM:
                area.bottom -= thickness;
                break;
            case CBRS_ALIGN_LEFT:
                area.left += thickness;
                break;
            default:
                area.right -= thickness;
                break;
            }
            i = j;
        }
    };
    // Top and bottom come first and so span the full width; the left and right bars fit between
    // them.
    placeSide(CBRS_ALIGN_TOP);
    placeSide(CBRS_ALIGN_BOTTOM);
    placeSide(CBRS_ALIGN_LEFT);
    placeSide(CBRS_ALIGN_RIGHT);
    if (CWnd* pane = GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST))) {
        // In a very small frame the bars can use more than there is, so the view is given an empty
        // rectangle and not an inverted one.
        if (area.right < area.left) {
            area.right = area.left;
        }
        if (area.bottom < area.top) {
            area.bottom = area.top;
        }
        pane->MoveWindow(&area, TRUE);
    }
    m_bInRecalcLayout = FALSE;
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    // -1 means no explicit request: a hidden frame is shown, a minimized one restored, and any
    // other left as it is, without being raised.
    if (nCmdShow == -1) {
        if (!IsWindowVisible()) {
            nCmdShow = SW_SHOWNORMAL;
        } else if (IsIconic()) {
            nCmdShow = SW_RESTORE;
        }
    }
    if (nCmdShow != -1) {
        ShowWindow(nCmdShow);
        BringWindowToTop();
    }
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
    CView* view = nullptr;
    if (!GetActiveView()) {
        CWnd* pane = GetDescendantWindow(static_cast<int>(AFX_IDW_PANE_FIRST), TRUE);
        view = dynamic_cast<CView*>(pane);
        if (view) {
            // The view isn't notified yet, as it hasn't had its initial update. OnActivateView
            // follows at the end, once the frame is visible.
            SetActiveView(view, FALSE);
        }
    }
    if (bMakeVisible) {
        // The views fill themselves before the frame is shown, so they don't appear empty first.
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        if (view) {
            view->OnActivateFrame(WA_INACTIVE, this);
        }
        int nCmdShow = -1;
        CWinApp* app = AfxGetApp();
        if (app && app->m_pMainWnd == this) {
            nCmdShow = app->m_nCmdShow;
            // The show command from program start applies once; later activations of the main
            // window use -1.
            app->m_nCmdShow = -1;
        }
        ActivateFrame(nCmdShow);
        if (view) {
            view->OnActivateView(TRUE, view, view);
        }
    }
    if (pDoc) {
        pDoc->UpdateFrameCounts();
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    // Only frames created with FWS_ADDTOTITLE have their title managed here.
    if (!IsWindow(m_hWnd) || !(m_hWnd->style & FWS_ADDTOTITLE)) {
        return;
    }
    CString title = m_strTitle;
    CDocument* doc = GetActiveDocument();
    if (bAddToTitle && doc && !doc->GetTitle().IsEmpty()) {
        // A document with unsaved changes shows a star after its name.
        const CString name = doc->IsModified() ? doc->GetTitle() + "*" : doc->GetTitle();
        // For a changed document "Notes" in a frame titled "Editor", the result is "Notes* -
        // Editor".
        title = name + " - " + m_strTitle;
    }
    CString current;
    GetWindowText(current);
    // This runs on every idle update, so the window text is set only when it differs, which avoids
    // needless repainting of the caption.
    if (current != title) {
        SetWindowText(title);
    }
}

// CFrameWndEx.
BEGIN_MESSAGE_MAP(CFrameWndEx, CFrameWnd)
ON_WM_CLOSE()
END_MESSAGE_MAP()

void CFrameWndEx::DockPane(CBasePane* pBar, UINT nDockBarID, LPCRECT lpRect) {
    DockControlBar(pBar, nDockBarID, lpRect);
}

BOOL CFrameWndEx::DockPaneLeftOf(CPane* pBar, CPane* pLeftOf) {
    return DockControlBarLeftOf(pBar, pLeftOf);
}

void CFrameWndEx::ShowPane(CBasePane* pBar, BOOL bShow, BOOL bDelay, BOOL) {
    ShowControlBar(pBar, bShow, bDelay);
}

BOOL CFrameWndEx::EnableDocking(DWORD dwDockStyle) {
    CFrameWnd::EnableDocking(dwDockStyle);
    return TRUE;
}

void CFrameWndEx::ActivateFrame(int nCmdShow) {
    // The main window comes back where it was last closed.
    auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp());
    // Done once and for the main window only, so a later activation doesn't undo a move by the
    // user.
    if (app && app->m_pMainWnd == this && !m_bPlacementLoaded) {
        m_bPlacementLoaded = TRUE;
        CRect rect;
        int flags = 0;
        int show = SW_SHOWNORMAL;
        if (app->LoadWindowPlacement(rect, flags, show)) {
            // The normal rectangle is set even when the window is to be maximized, so that
            // restoring it later returns to that place.
            MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), FALSE);
            if (show == SW_SHOWMAXIMIZED) {
                nCmdShow = SW_SHOWMAXIMIZED;
            }
        }
    }
    CFrameWnd::ActivateFrame(nCmdShow);
}

BOOL CFrameWndEx::OnShowPopupMenu(CMFCPopupMenu*) {
    return TRUE;
}

void CFrameWndEx::OnClose() {
    auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp());
    // The placement is stored before the base class runs, because that call may destroy the frame.
    // A minimized window is skipped, so the placement stored earlier stays.
    if (app && app->m_pMainWnd == this && !IsIconic()) {
        WINDOWPLACEMENT wp;
        if (GetWindowPlacement(&wp)) {
            app->StoreWindowPlacement(CRect(wp.rcNormalPosition), static_cast<int>(wp.flags),
                                      static_cast<int>(wp.showCmd));
        }
    }
    CFrameWnd::OnClose();
}
