/*
 * Builds a view whose window is a child dialog laid out from a template, and hands the form's size
 * to the scrolling base class. Create adapts the template and records that size, and
 * OnInitialUpdate later fills the controls. A key message goes to the base view, then the parent
 * frames, then dialog navigation. OnActivateFrame remembers the focused control so that
 * OnActivateView can give the focus back.
 */
#include "platform/ui/framework/FormView.h"

#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/framework/Frame.h"
#include "platform/ui/window/NativePeer.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
ON_MESSAGE(WM_INITDIALOG, &CFormView::HandleInitDialog)
END_MESSAGE_MAP()

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}
CFormView::~CFormView() = default;

BOOL CFormView::Create(LPCTSTR, LPCTSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       CCreateContext* pContext) {
    const kv::ui::DlgTemplate* t = kv::ui::FindDialogTemplate(m_nIDTemplate);
    if (!t || !pParentWnd) {
        return FALSE;
    }
    CREATESTRUCT cs;
    // PreCreateWindow may still change the style or refuse it, so build.addStyle is read from cs
    // after that call.
    cs.style = static_cast<LONG>(dwStyle | WS_CHILD);
    if (!PreCreateWindow(cs)) {
        return FALSE;
    }
    kv::ui::DialogBuild build;
    build.child = true;
    build.noFocus = true;
    build.addStyle = static_cast<DWORD>(cs.style) &
                     (WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    build.rect = &rect;
    build.id = nID;
    build.createParams = pContext;
    // The style is changed in a copy, so the template that was found stays as it is for the next
    // form.
    kv::ui::DlgTemplate form = *t;
    form.style = (t->style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_BORDER | WS_VISIBLE)) |
                 WS_CHILD;
    if (!kv::ui::BuildDialogWindow(this, form, pParentWnd, build)) {
        return FALSE;
    }
    CSize base(m_hWnd->dlgUnitX, m_hWnd->dlgUnitY);
    // Template units are quarters of the base width and eighths of the base height: 200 units at a
    // base width of 6 give 300 pixels.
    m_formSize = CSize(MulDiv(t->cx, base.cx, 4), MulDiv(t->cy, base.cy, 8));
    SetScrollSizes(1, m_formSize);
    return TRUE;
}

LRESULT CFormView::HandleInitDialog(WPARAM, LPARAM) {
    return OnInitDialog();
}

void CFormView::OnInitialUpdate() {
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

BOOL CFormView::PreTranslateMessage(MSG* pMsg) {
    if (CScrollView::PreTranslateMessage(pMsg)) {
        return TRUE;
    }
    // The frames translate first, so that their accelerators work inside the form.
    for (CFrameWnd* frame = GetParentFrame(); frame; frame = frame->GetParentFrame()) {
        if (frame->PreTranslateMessage(pMsg)) {
            return TRUE;
        }
    }
    if (!GetWindow(GW_CHILD)) {
        return FALSE;
    }
    return IsDialogMessage(pMsg);
}

void CFormView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    if (bActivate && IsWindow(m_hWnd)) {
        CWnd* focus = CWnd::FromHandle(m_hWndFocus);
        if (focus && IsChild(focus)) {
            focus->SetFocus();
            return;
        }
    }
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CFormView::OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd) {
    if (nState == WA_INACTIVE) {
        CWnd* focus = CWnd::GetFocus();
        // A focus outside the form is stored as null, so the next activation goes to the base
        // view.
        m_hWndFocus = focus && IsChild(focus) ? focus->m_hWnd : nullptr;
    }
    CScrollView::OnActivateFrame(nState, pFrameWnd);
}
