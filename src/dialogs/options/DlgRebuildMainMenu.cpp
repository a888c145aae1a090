/*
 * Asks how the main menu is to be rebuilt, with two yes-or-no choices shown as tick boxes. The
 * caller sets the members, opens the dialog and reads them back; apart from the exchange, the
 * behaviour is that of CDialog.
 */
#include "dialogs/options/DlgRebuildMainMenu.h"

#include "dialogs/options/OptionIds.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kRebuildMainMenuItems[] = {
    {DlgItemKind::LText, IDC_STATIC,
     "You may change how the menu is constructed by using the controls below.\n\nThe current selections are:",
     7, 7, 145, 40},
    {DlgItemKind::AutoCheckBox, IDC_MENU_AS_LIST, "Display menu items in a list", 14, 50, 138, 10},
    {DlgItemKind::AutoCheckBox, IDC_MENU_NO_PICTURES, "Do not display any main menu images", 14, 63, 138, 10},
    {DlgItemKind::DefPushButton, IDOK, "Continue", 47, 81, 50, 14, WS_GROUP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 102, 81, 50, 14},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_REBUILD_MAIN_MENU, "Rebuild Main Menu",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 159, 102, "MS Sans Serif", 8,
                   kRebuildMainMenuItems);

CDlgRebuildMainMenu::CDlgRebuildMainMenu(CWnd* pParent) : CDialog(IDD_REBUILD_MAIN_MENU, pParent) {}

// Runs in both directions: at opening it shows the caller's choices, and on "Continue", which is
// IDOK, it stores the ticks. Cancel skips the exchange, so the members then keep the caller's
// values.
void CDlgRebuildMainMenu::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_MENU_AS_LIST, m_bAsList);
    DDX_Check(pDX, IDC_MENU_NO_PICTURES, m_bNoPictures);
}
