/*
 * Runs a settings page with one course-wide check box and, inside a frame, a nested property
 * sheet. OnInitDialog ties the check box to a presenter, creates the sheet over the frame and then
 * fills the page; LoadFromDocument later refreshes both. Without a course, neither presenter nor
 * sheet is made.
 */
#include "settingsview/ChildDlgButtonsNew.h"

#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/ButtonsPropertySheet.h"
#include "settingsview/LookPageIds.h"
#include "settingsview/SettingsIds.h"
#include "settingsview/presenters/NavButtonsPresenter.h"

using namespace kv::settings;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kButtonsNewItems[] = {
    {DlgItemKind::LText, IDC_BTN_INTRO, "", 10, 6, 300, 8},
    {DlgItemKind::GroupBox, IDC_BTN_FRAME, "", 6, 18, 508, 330},
    {DlgItemKind::AutoCheckBox, IDC_BTN_ALWAYS_ON_TOP, "", 10, 352, 250, 10, WS_TABSTOP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_PAGE_BUTTONS, nullptr, WS_CHILD | WS_BORDER | DS_SETFONT, 120, 1, 520, 365,
                   "MS Sans Serif", 8, kButtonsNewItems);

CChildDlgButtonsNew::CChildDlgButtonsNew(CWnd* view) : CSettingsPage(IDD_PAGE_BUTTONS, view) {
    m_filterKeys = false;
}

// Defined here because the header only forward-declares CPropertySheetButtons, and unique_ptr
// needs the full type to delete it.
CChildDlgButtonsNew::~CChildDlgButtonsNew() = default;

BOOL CChildDlgButtonsNew::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    SetDlgItemText(IDC_BTN_INTRO, CString(u"Select which button controls are visible and set their labels."));
    SetDlgItemText(IDC_BTN_ALWAYS_ON_TOP, CString(u"Navigational buttons are 'always on top'"));
    CKestrovaDoc* course = Course();
    if (!course) {
        return TRUE;
    }
    SetPresenter(std::make_unique<ButtonsHostPresenter>(*course),
                 {{IDC_BTN_ALWAYS_ON_TOP, ButtonsHostPresenter::kAlwaysOnTop, Bound::Button}});
    m_sheet = std::make_unique<CPropertySheetButtons>(course, this);
    m_sheet->SetLook(CMFCPropertySheet::PropSheetLook_OneNoteTabs, 100);
    if (!m_sheet->Create(this, WS_CHILD | WS_VISIBLE)) {
        // Sheet() then gives null, and LoadFromDocument skips the reload.
        m_sheet.reset();
    } else {
        // The sheet is a child of the page, so the frame's screen rectangle must become client
        // coordinates before MoveWindow. The inset turns (10,30)-(800,560) into (14,38)-(796,556).
        CRect frame;
        GetDlgItem(IDC_BTN_FRAME)->GetWindowRect(&frame);
        ScreenToClient(&frame);
        frame.DeflateRect(4, 8, 4, 4);
        m_sheet->MoveWindow(&frame);
    }
    // Fills the presenter alone; the page's own LoadFromDocument would also reload the new sheet.
    Presenter()->LoadFromDocument();
    ShowState();
    return TRUE;
}

void CChildDlgButtonsNew::LoadFromDocument() {
    CSettingsPage::LoadFromDocument();
    if (m_sheet) {
        m_sheet->Reload();
    }
}
