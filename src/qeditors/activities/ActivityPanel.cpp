#include "qeditors/activities/ActivityPanel.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Paint.h"
#include "platform/ui/WindowStyles.h"
#include "qeditors/activities/ActivityIds.h"
#include "qeditors/activities/ActivityStrings.h"
#include "questions/ComponentActivity.h"
#include "richtext/RichEditCtrlEx.h"
#include "richtext/RichTextMessages.h"
#include "shell/CoursePage.h"
#include "shell/widgets/WindowHelpers.h"

using namespace kv::qeditors::act;

namespace kv::qeditors::act {
UINT ActivityPlaceholderBitmapFor(int pageWidth, int pageHeight) {
    return pageWidth > pageHeight ? IDB_ACTIVITY_PLACEHOLDER_WIDE : IDB_ACTIVITY_PLACEHOLDER_TALL;
}

void DrawActivityPlaceholder(CDC& dc, const RECT& rect, bool valid) {
    CRect r(rect);
    dc.DrawEdge(&r, EDGE_SUNKEN, BF_RECT);
    CBitmap bitmap;
    if (bitmap.LoadBitmap(ActivityPlaceholderBitmapFor(kv::GetCoursePageWidth(), kv::GetCoursePageHeight()))) {
        BITMAP bm{};
        bitmap.GetBitmap(&bm);
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap* old = memory.SelectObject(&bitmap);
        const int oldMode = dc.SetStretchBltMode(COLORONCOLOR);
        dc.StretchBlt(r.left + 10, r.top + 10, r.Width() - 20, r.Height() - 20, &memory, 0, 0, bm.bmWidth,
                      bm.bmHeight, SRCCOPY);
        dc.SetStretchBltMode(oldMode);
        memory.SelectObject(old);
    }
    if (!valid) {
        CPen red(PS_SOLID, 3, RGB(255, 0, 0));
        CPen* old = dc.SelectObject(&red);
        dc.MoveTo(r.left + 40, r.top + 20);
        dc.LineTo(r.right - 40, r.bottom - 20);
        dc.MoveTo(r.right - 40, r.top + 20);
        dc.LineTo(r.left + 40, r.bottom - 20);
        dc.SelectObject(old);
    }
}
} // namespace kv::qeditors::act

IMPLEMENT_DYNAMIC(CActivityPanel, CDialog)

BEGIN_MESSAGE_MAP(CActivityPanel, CDialog)
    ON_WM_CREATE()
    ON_WM_CTLCOLOR()
    ON_WM_SIZE()
    ON_MESSAGE(kv::richtext::kSelectObjectMessage, &CActivityPanel::OnSelectComponent)
    ON_BN_CLICKED(IDC_UPDATE_STATUS, &CActivityPanel::OnUpdateStatus)
END_MESSAGE_MAP()

CActivityPanel::CActivityPanel(UINT templateId, CWnd* parent, const char16_t* title, UINT descriptionId)
    : CDialog(templateId, parent), m_pParent(parent), m_pszTitle(title), m_nDescriptionId(descriptionId),
      m_crFace(GetSysColor(COLOR_BTNFACE)) {
    m_brIncomplete.CreateSolidBrush(m_crIncomplete);
    m_brFace.CreateSolidBrush(m_crFace);
}

CActivityPanel::~CActivityPanel() {
    // The owner is being destroyed: handlers that run while the window goes leave it alone.
    m_bInitialised = FALSE;
    m_pOwner = nullptr;
    if (IsWindow(m_hWnd)) {
        DestroyWindow();
    }
}

// ---- the object's drive ----

BOOL CActivityPanel::CreatePanel(CScrollViewEx*, UINT dialogResource) {
    if (m_pParent == nullptr || !Create(dialogResource, m_pParent)) {
        return FALSE;
    }
    ShowWindow(SW_HIDE);
    if (m_pOwner != nullptr) {
        MovePanel(m_pOwner->GetRect());
    }
    return TRUE;
}

void CActivityPanel::MovePanel(const RECT& rect) {
    if (IsWindow(m_hWnd)) {
        MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
        Invalidate(TRUE);
    }
}

void CActivityPanel::ShowPanel(BOOL show) {
    if (!IsWindow(m_hWnd)) {
        return;
    }
    if (show) {
        SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CActivityPanel::DrawPlaceholder(CDC* dc, const RECT& rect) {
    if (dc != nullptr) {
        DrawActivityPlaceholder(*dc, rect, m_bValid != FALSE);
    }
}

// ---- start-up ----

void CActivityPanel::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_STATUS, m_strStatus);
    DDX_Check(pDX, IDC_SOUND, m_bSound);
}

BOOL CActivityPanel::OnInitDialog() {
    CDialog::OnInitDialog();
    EnableToolTips(TRUE);
    InitKind();
    CClientDC dc(this);
    m_titleFont.CreateFont(-MulDiv(18, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, 600, 0, 0, 0, 0, 0, 0, 0, 0,
                           u"Arial");
    if (CWnd* title = GetDlgItem(IDC_TITLE)) {
        title->SetFont(&m_titleFont, TRUE);
    }
    SetDlgItemText(IDC_TITLE, CString(m_pszTitle));
    SetDlgItemText(IDC_DESCRIPTION, ActivityString(m_nDescriptionId));
    if (GetExStyle() & WS_EX_LAYOUTRTL) {
        CRect client;
        GetClientRect(&client);
        for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
            CRect r;
            child->GetWindowRect(&r);
            ScreenToClient(&r);
            child->MoveWindow(client.Width() - r.right, r.top, r.Width(), r.Height(), FALSE);
        }
        m_nMirrorWidth = client.Width();
    }
    m_bInitialised = TRUE;
    Load();
    return TRUE;
}

int CActivityPanel::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CDialog::OnCreate(lpCreateStruct) == -1) {
        return -1;
    }
    kv::app::SetRightToLeftLayout(this, kv::richtext::CourseRightToLeft() ? TRUE : FALSE);
    return 0;
}

void CActivityPanel::OnSize(UINT, int cx, int) {
    // Mirrored controls keep their distance from the right edge.
    if (m_nMirrorWidth == 0 || cx == m_nMirrorWidth) {
        return;
    }
    const int dx = cx - m_nMirrorWidth;
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect r;
        child->GetWindowRect(&r);
        ScreenToClient(&r);
        child->MoveWindow(r.left + dx, r.top, r.Width(), r.Height(), FALSE);
    }
    m_nMirrorWidth = cx;
}

// ---- validity ----

void CActivityPanel::Report(BOOL notify) {
    Validate();
    if (m_pOwner != nullptr) {
        m_pOwner->SetValid(m_bValid, notify);
    }
    if (IsWindow(m_hWnd)) {
        UpdateData(FALSE);
        if (CWnd* status = GetDlgItem(IDC_STATUS)) {
            status->Invalidate(TRUE);
        }
    }
}

void CActivityPanel::OnUpdateStatus() {
    UpdateData(TRUE);
    Report(TRUE);
}

void CActivityPanel::EnableFor(BOOL on, std::initializer_list<int> ids) {
    for (int id : ids) {
        if (CWnd* w = GetDlgItem(id)) {
            w->EnableWindow(on);
        }
    }
}

BOOL CActivityPanel::Checked(int id) const {
    return IsDlgButtonChecked(id) == BST_CHECKED ? TRUE : FALSE;
}

HBRUSH CActivityPanel::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    const int id = pWnd ? pWnd->GetDlgCtrlID() : 0;
    if (nCtlColor == CTLCOLOR_STATIC && id == IDC_STATUS) {
        if (m_bValid) {
            pDC->SetBkColor(m_crFace);
            return static_cast<HBRUSH>(m_brFace);
        }
        pDC->SetBkColor(m_crIncomplete);
        pDC->SetTextColor(RGB(192, 192, 192));
        return static_cast<HBRUSH>(m_brIncomplete);
    }
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}

LRESULT CActivityPanel::OnSelectComponent(WPARAM, LPARAM) {
    if (m_bResendSelect && m_pParent != nullptr) {
        CComponentBase* object = m_pOwner;
        m_pParent->SendMessage(kv::richtext::kSelectObjectMessage, 0, reinterpret_cast<LPARAM>(object));
    }
    return 0;
}
