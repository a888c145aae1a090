/*
 * Shows the available screen layouts in a list, with a picture, name and description of the chosen
 * one. Rows are added in layout order, so a row number and a layout number are the same value
 * throughout. A selection goes to the presenter first, and ShowLayout then redraws the page from
 * what the presenter holds. Without a course there is no presenter, and selecting a row changes
 * nothing else.
 */
#include "settingsview/ChildDlgTemplates.h"

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/SettingsIds.h"
#include "settingsview/presenters/TemplatesPresenter.h"

using namespace kv::settings;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kTemplatesItems[] = {
    {DlgItemKind::LText, IDC_TPL_INTRO, "", 10, 10, 340, 16},
    {DlgItemKind::LText, IDC_TPL_LABEL, "", 10, 32, 120, 8},
    {DlgItemKind::ListBox, IDC_TPL_LIST, "", 10, 43, 160, 150, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::Control, IDC_TPL_PICTURE, "", 185, 43, 160, 110, SS_BITMAP | SS_CENTERIMAGE, 0, "STATIC"},
    {DlgItemKind::LText, IDC_TPL_NAME, "", 10, 202, 340, 14},
    {DlgItemKind::LText, IDC_TPL_DESCRIPTION, "", 10, 220, 340, 60, SS_SUNKEN},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_PAGE_TEMPLATES, nullptr, WS_CHILD | WS_BORDER | DS_SETFONT, 120, 1, 360, 319,
                   "MS Sans Serif", 8, kTemplatesItems);

BEGIN_MESSAGE_MAP(CChildDlgTemplates, CSettingsPage)
ON_LBN_SELCHANGE(IDC_TPL_LIST, &CChildDlgTemplates::OnSelChangeList)
END_MESSAGE_MAP()

CChildDlgTemplates::CChildDlgTemplates(CWnd* view) : CSettingsPage(IDD_PAGE_TEMPLATES, view) {}

TemplatesPresenter* CChildDlgTemplates::Templates() const {
    return static_cast<TemplatesPresenter*>(Presenter());
}

BOOL CChildDlgTemplates::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    SetDlgItemText(
        IDC_TPL_INTRO,
        CString(u"Selecting a new template changes the layout of text, graphics, and other items."));
    SetDlgItemText(IDC_TPL_LABEL, CString(u"Template to use:"));
    // The font is a member because a control does not copy the font it is given; it must live as
    // long as the control uses it.
    CreatePageFont(m_nameFont, u"Microsoft Sans Serif", 10, 600);
    GetDlgItem(IDC_TPL_NAME)->SetFont(&m_nameFont);
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_TPL_LIST));
    for (int i = 0; i < TemplatesPresenter::kLayoutCount; ++i) {
        list->AddString(TemplatesPresenter::ListText(i));
    }
    if (CKestrovaDoc* course = Course()) {
        // The binding table is empty because ShowLayout fills this page's controls itself.
        SetPresenter(std::make_unique<TemplatesPresenter>(*course), {});
        Templates()->SetDefaults();
        ShowLayout();
    }
    return TRUE;
}

void CChildDlgTemplates::LoadFromDocument() {
    if (Templates()) {
        Templates()->LoadFromDocument();
        ShowLayout();
    }
}

void CChildDlgTemplates::OnSelChangeList() {
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_TPL_LIST));
    // GetCurSel returns -1 when no row is selected, which must not reach Choose as a layout.
    if (Templates() && list->GetCurSel() >= 0) {
        Templates()->Choose(list->GetCurSel());
        ShowLayout();
    }
}

// Needs a presenter, which its callers check. Setting the selection from code sends no
// LBN_SELCHANGE, so this does not lead back into OnSelChangeList.
void CChildDlgTemplates::ShowLayout() {
    const int layout = Templates()->Layout();
    static_cast<CListBox*>(GetDlgItem(IDC_TPL_LIST))->SetCurSel(layout);
    m_picture.DeleteObject();
    auto* picture = static_cast<CStatic*>(GetDlgItem(IDC_TPL_PICTURE));
    // The picture resources are numbered in layout order: layout 2 loads IDB_TEMPLATE_LAYOUT_FIRST
    // + 2. If the load fails, the picture is cleared instead of showing the previous layout's.
    picture->SetBitmap(m_picture.LoadBitmap(IDB_TEMPLATE_LAYOUT_FIRST + static_cast<UINT>(layout))
                           ? m_picture.GetSafeHandle()
                           : nullptr);
    SetDlgItemText(IDC_TPL_NAME, TemplatesPresenter::ListText(layout));
    SetDlgItemText(IDC_TPL_DESCRIPTION, TemplatesPresenter::Description(layout));
}
