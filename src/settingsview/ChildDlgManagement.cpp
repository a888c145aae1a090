/*
 * Runs a page in two parts: a form at the top, bound to a ManagementPresenter through m_form, and
 * a tabbed property sheet below it. OnInitDialog creates the sheet, then binds the form, and ends
 * in SetDefaults, which goes on to LoadFromDocument and so fills both parts. OnCommand offers
 * notifications to the form before the base class sees them. Either part may be absent, so the
 * methods test for the presenter and the sheet before using them.
 */
#include "settingsview/ChildDlgManagement.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/ManagementIds.h"
#include "settingsview/SettingsIds.h"
#include "settingsview/presenters/ManagementPresenter.h"

using namespace kv::settings;
using Mgmt = ManagementPresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// ES_AUTOHSCROLL lets a label or address run past the visible width; without it typing would stop
// at the edge of the box.
constexpr DWORD kMgmtLine = ES_AUTOHSCROLL | WS_TABSTOP;
const DlgItem kManagementItems[] = {
    {DlgItemKind::AutoCheckBox, IDC_MG_RECORD_DATA, "", 10, 8, 150, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_MG_PROMPT_RESUME, "", 22, 22, 250, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_MG_SIGN_IN, "", 10, 40, 150, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_MG_SELF_REGISTER, "", 260, 40, 150, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_MG_SIGN_IN_FIELDS, "", 22, 54, 200, 8},
    {DlgItemKind::LText, IDC_MG_TYPE_HEADING, "", 22, 66, 60, 8},
    {DlgItemKind::LText, IDC_MG_LABEL_HEADING, "", 90, 66, 60, 8},
    {DlgItemKind::AutoCheckBox, IDC_MG_USE_NAME, "", 22, 80, 60, 10, WS_TABSTOP},
    {DlgItemKind::EditText, IDC_MG_NAME_LABEL, "", 90, 78, 130, 12, kMgmtLine},
    {DlgItemKind::AutoCheckBox, IDC_MG_USE_ID, "", 22, 96, 60, 10, WS_TABSTOP},
    {DlgItemKind::EditText, IDC_MG_ID_LABEL, "", 90, 94, 130, 12, kMgmtLine},
    {DlgItemKind::AutoCheckBox, IDC_MG_USE_PASSWORD, "", 22, 112, 60, 10, WS_TABSTOP},
    {DlgItemKind::EditText, IDC_MG_PASSWORD_LABEL, "", 90, 110, 130, 12, kMgmtLine},
    {DlgItemKind::AutoCheckBox, IDC_MG_SEND_EMAIL, "", 10, 132, 130, 10, WS_TABSTOP},
    {DlgItemKind::EditText, IDC_MG_EMAIL_ADDRESS, "", 144, 130, 200, 12, kMgmtLine},
    // The place of the publishing-target sheet.
    {DlgItemKind::LText, IDC_MG_SHEET_FRAME, "", 4, 150, 462, 222, 0, 0, nullptr, WS_VISIBLE},
};

const PageCaption kManagementCaptions[] = {
    {IDC_MG_RECORD_DATA, u"Record data"},
    {IDC_MG_PROMPT_RESUME, u"Prompt users to resume from where they left off"},
    {IDC_MG_SIGN_IN, u"Sign in"},
    {IDC_MG_SELF_REGISTER, u"Users may self register"},
    {IDC_MG_SIGN_IN_FIELDS, u"User information required for sign in"},
    {IDC_MG_TYPE_HEADING, u"Type"},
    {IDC_MG_LABEL_HEADING, u"Label"},
    {IDC_MG_USE_NAME, u"Name"},
    {IDC_MG_USE_ID, u"ID"},
    {IDC_MG_USE_PASSWORD, u"Password"},
    {IDC_MG_SEND_EMAIL, u"Enable emailing of notifications"},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_PAGE_MANAGEMENT, nullptr, WS_CHILD | WS_BORDER | DS_SETFONT, 120, 1, 470, 376,
                   "MS Sans Serif", 8, kManagementItems);

BEGIN_MESSAGE_MAP(CChildDlgManagement, CSettingsPage)
ON_WM_PAINT()
END_MESSAGE_MAP()

CChildDlgManagement::CChildDlgManagement(CWnd* view) : CSettingsPage(IDD_PAGE_MANAGEMENT, view) {}

// Destroys the sheet's window while the sheet object is still whole; m_sheet frees the object
// after this body. A sheet whose window is already gone is skipped.
CChildDlgManagement::~CChildDlgManagement() {
    if (m_sheet && m_sheet->m_hWnd) {
        m_sheet->DestroyWindow();
    }
}

ManagementPresenter* CChildDlgManagement::Management() const {
    return static_cast<ManagementPresenter*>(m_form.Presenter());
}

BOOL CChildDlgManagement::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    SetCaptions(kManagementCaptions);
    CKestrovaDoc* course = Course();
    // Stands before the course test, so a sheet is made even with a null course, and before
    // SetDefaults, which loads it.
    CreateSheet(course);
    if (!course) {
        return TRUE;
    }
    const Bound button = Bound::Button;
    const Bound text = Bound::Text;
    const Bound other = Bound::Other;
    m_form.Set(std::make_unique<ManagementPresenter>(*course),
               {{IDC_MG_RECORD_DATA, Mgmt::kRecordData, button},
                {IDC_MG_PROMPT_RESUME, Mgmt::kPromptResume, button},
                {IDC_MG_SIGN_IN, Mgmt::kSignIn, button},
                {IDC_MG_SIGN_IN_FIELDS, Mgmt::kSignInFields, other},
                {IDC_MG_SELF_REGISTER, Mgmt::kMaySelfRegister, button},
                {IDC_MG_TYPE_HEADING, Mgmt::kTypeHeading, other},
                {IDC_MG_LABEL_HEADING, Mgmt::kLabelHeading, other},
                {IDC_MG_USE_NAME, Mgmt::kUseName, button},
                {IDC_MG_NAME_LABEL, Mgmt::kNameLabel, text},
                {IDC_MG_USE_ID, Mgmt::kUseID, button},
                {IDC_MG_ID_LABEL, Mgmt::kIDLabel, text},
                {IDC_MG_USE_PASSWORD, Mgmt::kUsePassword, button},
                {IDC_MG_PASSWORD_LABEL, Mgmt::kPasswordLabel, text},
                {IDC_MG_SEND_EMAIL, Mgmt::kSendEmail, button},
                {IDC_MG_EMAIL_ADDRESS, Mgmt::kEmailAddress, text}});
    SetDefaults();
    return TRUE;
}

void CChildDlgManagement::CreateSheet(CKestrovaDoc* course) {
    m_sheet = std::make_unique<CPropertySheetManagement>(course, this);
    // The look has to be chosen before Create, because the tabs are built to match it.
    m_sheet->SetLook(CMFCPropertySheet::PropSheetLook_OneNoteTabs, 100);
    if (!m_sheet->Create(this, WS_CHILD | WS_VISIBLE)) {
        // A sheet that could not be created is dropped, so the null tests elsewhere skip it.
        m_sheet.reset();
        return;
    }
    CRect frame;
    GetDlgItem(IDC_MG_SHEET_FRAME)->GetWindowRect(&frame);
    // GetWindowRect gives screen coordinates, while a child window is moved in its parent's client
    // coordinates. If the page's client area starts at 380, 100 on the screen, a frame at 384, 400
    // becomes 4, 300.
    ScreenToClient(&frame);
    m_sheet->MoveWindow(&frame);
    m_sheet->ColourTabs();
}

void CChildDlgManagement::SetDefaults() {
    if (ManagementPresenter* management = Management()) {
        management->SetDefaults();
    }
    LoadFromDocument();
}

void CChildDlgManagement::LoadFromDocument() {
    // The presenter reads the course first, then the form shows what it holds. The sheet is loaded
    // even when there is no presenter.
    if (ManagementPresenter* management = Management()) {
        management->LoadFromDocument();
        m_form.Show(*this);
    }
    if (m_sheet) {
        m_sheet->LoadFromDocument();
    }
}

BOOL CChildDlgManagement::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (m_form.Command(*this, static_cast<int>(LOWORD(wParam)), HIWORD(wParam))) {
        return TRUE;
    }
    // Writing text into an edit box raises EN_CHANGE just as typing does. Notifications that the
    // form did not take while it is showing values end here, so the base class does not see them.
    if (m_form.Showing()) {
        return TRUE;
    }
    return CSettingsPage::OnCommand(wParam, lParam);
}

void CChildDlgManagement::OnPaint() {
    // Nothing is drawn on this device context, but creating it validates the window; without it
    // Windows would go on sending WM_PAINT.
    CPaintDC dc(this);
    if (m_sheet) {
        m_sheet->ColourTabs();
    }
}
