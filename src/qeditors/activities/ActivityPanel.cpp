/*
 * Runs one activity's editor dialog from its hidden creation to its end. CreatePanel makes the
 * window and lays it over the owner's rectangle, and OnInitDialog does the shared set-up around
 * the kind's InitKind and finishes with Load. Report ties the state together: Validate sets the
 * flag and the status text, the owner is told, and the controls are refilled. The same flag picks
 * the status box's colours and the placeholder's look. SetComponent has to come before
 * CreatePanel, since without an owner the panel is not positioned and nobody hears of its
 * validity.
 */
#include "qeditors/activities/ActivityPanel.h"
#include "qeditors/PanelShortcuts.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "qeditors/NumberBoxes.h"
#include "qeditors/PanelDrawing.h"
#include "qeditors/activities/ActivityIds.h"
#include "qeditors/activities/ActivityStrings.h"
#include "questions/ComponentActivity.h"
#include "richtext/RichEditCtrlEx.h"
#include "richtext/RichTextMessages.h"
#include "shell/CoursePage.h"
#include "shell/widgets/WindowHelpers.h"

using namespace kv::qeditors::act;

namespace kv::qeditors::act {
// The comparison is strict, so a square page of 600 by 600 takes the tall picture.
UINT ActivityPlaceholderBitmapFor(int pageWidth, int pageHeight) {
    return pageWidth > pageHeight ? IDB_ACTIVITY_PLACEHOLDER_WIDE : IDB_ACTIVITY_PLACEHOLDER_TALL;
}

void DrawActivityPlaceholder(CDC& dc, const RECT& rect, bool valid) {
    kv::qeditors::DrawPanelPlaceholder(
        dc, rect, ActivityPlaceholderBitmapFor(kv::GetCoursePageWidth(), kv::GetCoursePageHeight()), valid);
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
    // Both brushes live as long as the panel because OnCtlColor hands out their handles, and the
    // window goes on using a handle after the handler has returned.
    m_brIncomplete.CreateSolidBrush(m_crIncomplete);
    m_brFace.CreateSolidBrush(m_crFace);
}

CActivityPanel::~CActivityPanel() {
    // The owner is being destroyed: handlers that run while the window goes leave it alone.
    m_bInitialised = FALSE;
    // With no owner, a late Report skips SetValid and does not reach into an object that is being
    // torn down.
    m_pOwner = nullptr;
    if (IsWindow(m_hWnd)) {
        DestroyWindow();
    }
}

// ---- the object's drive ----

BOOL CActivityPanel::CreatePanel(CScrollViewEx*, UINT dialogResource) {
    // The resource passed in decides the template, and the canvas argument is unused because the
    // parent was fixed in the constructor. FALSE means there is no window.
    if (m_pParent == nullptr || !Create(dialogResource, m_pParent)) {
        return FALSE;
    }
    // The panel stays hidden until ShowPanel(TRUE), so moving it into place is not seen.
    ShowWindow(SW_HIDE);
    if (m_pOwner != nullptr) {
        MovePanel(m_pOwner->GetRect());
    }
    return TRUE;
}

void CActivityPanel::MovePanel(const RECT& rect) {
    if (IsWindow(m_hWnd)) {
        // MoveWindow wants a size, not corners: a rectangle from (10, 20) to (110, 220) becomes
        // 100 by 200 at (10, 20).
        MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
        Invalidate(TRUE);
    }
}

void CActivityPanel::ShowPanel(BOOL show) {
    if (!IsWindow(m_hWnd)) {
        return;
    }
    // The panel is raised above its siblings before it is shown. The zeros are ignored because of
    // the no-move and no-size flags.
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
    // One routine serves both directions: UpdateData(TRUE) reads the controls into the members and
    // UpdateData(FALSE) writes them back.
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_STATUS, m_strStatus);
    DDX_Check(pDX, IDC_SOUND, m_bSound);
}

BOOL CActivityPanel::OnInitDialog() {
    CDialog::OnInitDialog();
    EnableToolTips(TRUE);
    // The kind's set-up comes before the mirroring, so changes it makes to the controls are in
    // place when their positions are mirrored. The initialised flag goes up only just before Load,
    // so code that tests it can tell set-up from later changes.
    InitKind();
    CClientDC dc(this);
    // Converts 18 points to pixels: at 96 dots per inch 18 * 96 / 72 gives 24. The minus sign asks
    // for that character height rather than the cell height.
    m_titleFont.CreateFont(-MulDiv(18, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, 600, 0, 0, 0, 0, 0, 0, 0,
                           0, u"Arial");
    if (CWnd* title = GetDlgItem(IDC_TITLE)) {
        title->SetFont(&m_titleFont, TRUE);
    }
    SetDlgItemText(IDC_TITLE, CString(m_pszTitle));
    SetDlgItemText(IDC_DESCRIPTION, ActivityString(m_nDescriptionId));
    m_nMirrorWidth = kv::app::MirrorChildControls(*this);
    m_bInitialised = TRUE;
    Load();
    return TRUE;
}

int CActivityPanel::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // A result of -1 refuses the window, so the layout is touched only once the base class has
    // succeeded.
    if (CDialog::OnCreate(lpCreateStruct) == -1) {
        return -1;
    }
    kv::app::SetRightToLeftLayout(this, kv::richtext::CourseRightToLeft() ? TRUE : FALSE);
    return 0;
}

// A size message that comes before OnInitDialog has stored a width finds m_nMirrorWidth at 0,
// meaning not mirrored.
void CActivityPanel::OnSize(UINT, int cx, int) {
    // Mirrored controls keep their distance from the right edge.
    kv::app::KeepMirroredChildren(*this, m_nMirrorWidth, cx);
}

// ---- validity ----

void CActivityPanel::Report(BOOL notify) {
    // Validation must come first, because SetValid and the exchange below pass on the flag and
    // text it has just set. The owner is told even when no window exists.
    Validate();
    if (m_pOwner != nullptr) {
        m_pOwner->SetValid(m_bValid, notify);
    }
    if (IsWindow(m_hWnd)) {
        UpdateData(FALSE);
        // The box's colour depends on the flag as well as the text, so it is repainted to make the
        // system ask OnCtlColor again.
        if (CWnd* status = GetDlgItem(IDC_STATUS)) {
            status->Invalidate(TRUE);
        }
    }
}

void CActivityPanel::OnUpdateStatus() {
    // Reads the controls first, so that the rule judges what is on the screen and not the older
    // member values.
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
    // The third, indeterminate state counts as not checked.
    return IsDlgButtonChecked(id) == BST_CHECKED ? TRUE : FALSE;
}

HBRUSH CActivityPanel::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    const int id = pWnd ? pWnd->GetDlgCtrlID() : 0;
    if (nCtlColor == CTLCOLOR_STATIC && id == IDC_STATUS) {
        if (m_bValid) {
            // The background colour fills behind the letters and the returned brush fills the rest
            // of the box, so the two have to match.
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
        // The conversion to the base pointer happens before the cast to LPARAM. A cast straight
        // from the activity pointer would carry no base adjustment, and the receiver can only cast
        // back to the type that was sent.
        CComponentBase* object = m_pOwner;
        m_pParent->SendMessage(kv::richtext::kSelectObjectMessage, 0, reinterpret_cast<LPARAM>(object));
    }
    return 0;
}

BOOL CActivityPanel::PreTranslateMessage(MSG* pMsg) {
    return kv::qeditors::TranslateFrameShortcut(*this, pMsg) || CDialog::PreTranslateMessage(pMsg);
}

bool CActivityPanel::CanGiveUpWindow() const {
    return kv::qeditors::HoldNumbers(*this, NumberBoxIds());
}
