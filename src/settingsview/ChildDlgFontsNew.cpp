/*
 * Runs a settings page that is little more than a frame around a nested property sheet.
 * OnInitDialog creates the sheet and fits it into the frame, and LoadFromDocument passes reloads
 * on to it. The page sets no presenter of its own.
 */
#include "settingsview/ChildDlgFontsNew.h"

#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/FontsPropertySheet.h"
#include "settingsview/LookPageIds.h"
#include "settingsview/SettingsIds.h"

using namespace kv::settings;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kFontsNewItems[] = {
    {DlgItemKind::LText, IDC_FNT_INTRO, "", 10, 6, 300, 8},
    {DlgItemKind::GroupBox, IDC_FNT_FRAME, "", 6, 18, 426, 240},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_PAGE_FONTS, nullptr, WS_CHILD | WS_BORDER | DS_SETFONT, 120, 1, 438, 347,
                   "MS Sans Serif", 8, kFontsNewItems);

CChildDlgFontsNew::CChildDlgFontsNew(CWnd* view) : CSettingsPage(IDD_PAGE_FONTS, view) {
    m_filterKeys = false;
}

// Placed here because deleting the sheet needs its full type, which the header only
// forward-declares.
CChildDlgFontsNew::~CChildDlgFontsNew() = default;

BOOL CChildDlgFontsNew::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    SetDlgItemText(IDC_FNT_INTRO, CString(u"Select the font (typeface) to use."));
    // The sheet is created even when Course() returns null, so its class receives that null
    // pointer.
    m_sheet = std::make_unique<CPropertySheetFonts>(Course(), this);
    m_sheet->SetLook(CMFCPropertySheet::PropSheetLook_OneNoteTabs, 100);
    if (!m_sheet->Create(this, WS_CHILD | WS_VISIBLE)) {
        // After a failed Create, m_sheet must be null, since LoadFromDocument and callers of
        // Sheet() rely on it to tell whether a sheet exists.
        m_sheet.reset();
        return TRUE;
    }
    CRect frame;
    GetDlgItem(IDC_FNT_FRAME)->GetWindowRect(&frame);
    ScreenToClient(&frame);
    frame.DeflateRect(4, 8, 4, 4);
    m_sheet->MoveWindow(&frame);
    return TRUE;
}

void CChildDlgFontsNew::LoadFromDocument() {
    if (m_sheet) {
        m_sheet->LoadFromDocument();
    }
}
