/*
 * Lets the author pick a size for two groups of theme buttons, or leave either group on automatic.
 * The dialog's members hold the state and the radio buttons only mirror it: a click is caught in
 * OnCommand, Clicked updates the members of the group it belongs to, and ShowChoices redraws both
 * groups from them. RunSetButtonSizes fills the members from the course and, after OK, stores them
 * and has the background rebuilt.
 */
#include "dialogs/buttons/DlgSetButtonSizes.h"

#include "document/DocumentViews.h"
#include "document/KestrovaDoc.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"

#include <tuple>

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// WS_GROUP on each "Automatic" radio starts a new group, and on OK it ends the second one. Without
// these marks a click in one group would clear the choice in the other.
const DlgItem kButtonSizeItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Set the size of the theme's buttons", 7, 7, 204, 8},
    {DlgItemKind::LText, IDC_STATIC, "Buttons may be further modified at Settings > Buttons", 7, 18, 204, 8},
    {DlgItemKind::GroupBox, IDC_STATIC, "Navigation buttons (including the progress bar):", 7, 32, 204, 44},
    {DlgItemKind::AutoRadioButton, IDC_NAV_SIZE_AUTO, "Automatic", 14, 45, 50, 10, WS_GROUP},
    {DlgItemKind::AutoRadioButton, IDC_NAV_SIZE_REGULAR, "Regular", 14, 59, 50, 10},
    {DlgItemKind::AutoRadioButton, IDC_NAV_SIZE_MEDIUM, "Medium", 74, 59, 50, 10},
    {DlgItemKind::AutoRadioButton, IDC_NAV_SIZE_SMALL, "Small", 134, 59, 50, 10},
    {DlgItemKind::GroupBox, IDC_STATIC, "Sundry buttons - Play, Stop, Print and Evaluate:", 7, 82, 204, 44},
    {DlgItemKind::AutoRadioButton, IDC_SUNDRY_SIZE_AUTO, "Automatic", 14, 95, 50, 10, WS_GROUP},
    {DlgItemKind::AutoRadioButton, IDC_SUNDRY_SIZE_REGULAR, "Regular", 14, 109, 50, 10},
    {DlgItemKind::AutoRadioButton, IDC_SUNDRY_SIZE_MEDIUM, "Medium", 74, 109, 50, 10},
    {DlgItemKind::AutoRadioButton, IDC_SUNDRY_SIZE_SMALL, "Small", 134, 109, 50, 10},
    {DlgItemKind::DefPushButton, IDOK, "OK", 105, 132, 50, 14, WS_GROUP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 161, 132, 50, 14},
};

// The position in sizeIds is the size value stored in the course, so the order matters: it runs
// from small at 0 to regular at 2, the reverse of the order on screen.
struct SizeGroup {
    int autoId;
    int sizeIds[3]; // small, medium, regular
};
constexpr SizeGroup kNavGroup{IDC_NAV_SIZE_AUTO,
                              {IDC_NAV_SIZE_SMALL, IDC_NAV_SIZE_MEDIUM, IDC_NAV_SIZE_REGULAR}};
constexpr SizeGroup kSundryGroup{IDC_SUNDRY_SIZE_AUTO,
                                 {IDC_SUNDRY_SIZE_SMALL, IDC_SUNDRY_SIZE_MEDIUM, IDC_SUNDRY_SIZE_REGULAR}};

void Check(CDialog& d, int id, bool on) {
    if (auto* button = static_cast<CButton*>(d.GetDlgItem(id))) {
        button->SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
    }
}

// A click in a group: "Automatic" takes the automatic size, a size radio clears the flag.
bool Clicked(const SizeGroup& g, int id, int& size, int autoSize, int& automatic) {
    // The automatic size is copied into size as well, so size holds a usable value in either mode.
    // With autoSize 1, the click leaves automatic TRUE and size 1.
    if (id == g.autoId) {
        automatic = TRUE;
        size = autoSize;
        return true;
    }
    for (int s = 0; s < 3; ++s) {
        // A click on IDC_NAV_SIZE_MEDIUM matches sizeIds[1] of kNavGroup, so the navigation size
        // becomes 1.
        if (id == g.sizeIds[s]) {
            automatic = FALSE;
            size = s;
            return true;
        }
    }
    // The id is not in this group; size and flag are untouched and the caller can try the next
    // group.
    return false;
}
} // namespace

KV_DIALOG_TEMPLATE(IDD_SET_BUTTON_SIZES, "Set button sizes",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 218, 152, "MS Sans Serif", 8,
                   kButtonSizeItems);

CDlgSetButtonSizes::CDlgSetButtonSizes(CWnd* pParent) : CDialog(IDD_SET_BUTTON_SIZES, pParent) {}

BOOL CDlgSetButtonSizes::OnInitDialog() {
    CDialog::OnInitDialog();
    ShowChoices();
    return TRUE;
}

void CDlgSetButtonSizes::ShowChoices() {
    // The tuples hold copies, so this loop can only read the members, not change them.
    for (auto [group, size, automatic] : {std::tuple{kNavGroup, m_nNavSize, m_bNavAuto},
                                          std::tuple{kSundryGroup, m_nSundrySize, m_bSundryAuto}}) {
        Check(*this, group.autoId, automatic != 0);
        for (int s = 0; s < 3; ++s) {
            // While the flag is set no size radio is checked, although size has a value. With the
            // flag clear and size 2, only "Regular" is checked.
            Check(*this, group.sizeIds[s], automatic == 0 && size == s);
        }
    }
}

// The two groups are tried in turn, and the second only if the first doesn't own the id.
// Everything else, OK and Cancel included, must reach the base class or the dialog could not be
// closed by its buttons.
BOOL CDlgSetButtonSizes::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED &&
        (Clicked(kNavGroup, id, m_nNavSize, m_nNavAutoSize, m_bNavAuto) ||
         Clicked(kSundryGroup, id, m_nSundrySize, m_nSundryAutoSize, m_bSundryAuto))) {
        ShowChoices();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

namespace kv {
BOOL RunSetButtonSizes(CKestrovaDoc& doc, CWnd* parent) {
    CDlgSetButtonSizes dialog(parent);
    dialog.m_nNavSize = doc.NavButtonSize;
    // The automatic sizes are only input for the dialog; they are not written back after OK.
    dialog.m_nNavAutoSize = doc.NavButtonSizeAuto;
    dialog.m_nSundrySize = doc.SundryButtonSize;
    dialog.m_nSundryAutoSize = doc.SundryButtonSizeAuto;
    dialog.m_bNavAuto = doc.AutoNavButtonSize;
    dialog.m_bSundryAuto = doc.AutoSundryButtonSize;
    if (dialog.DoModal() != IDOK) {
        return FALSE;
    }
    // This runs on every OK, even if no choice changed, so the button sets are dropped and the
    // background rebuilt each time.
    doc.NavButtonSize = dialog.m_nNavSize;
    doc.SundryButtonSize = dialog.m_nSundrySize;
    doc.AutoNavButtonSize = dialog.m_bNavAuto;
    doc.AutoSundryButtonSize = dialog.m_bSundryAuto;
    // The sets of the old sizes go; the Edit view reads the new ones when it builds the background.
    doc.NavButtonSet.reset();
    doc.SundryButtonSet.reset();
    kv::GetDocumentViews().BuildBackgroundScreen();
    return TRUE;
}
} // namespace kv
