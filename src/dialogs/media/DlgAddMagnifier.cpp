/*
 * Runs the dialog that explains the magnifier and lets the user choose its border colour. The
 * colour is the sole result: it enters through m_crBorder, is shown on the button by OnInitDialog,
 * and returns to m_crBorder through OnColour.
 */
#include "dialogs/media/MediaBrowse.h"
#include "dialogs/media/MediaDialogIds.h"
#include "dialogs/media/WebObjectDialogs.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// The first label is empty because OnInitDialog puts the long explanation there; its height of 50
// units has to hold the whole wrapped text.
const DlgItem kAddMagnifierItems[] = {
    {DlgItemKind::LText, IDC_MAGNIFIER_TEXT, "", 7, 7, 260, 50},
    {DlgItemKind::LText, IDC_STATIC, "Select the border colour for the magnifier window:", 7, 64, 180, 8},
    {DlgItemKind::PushButton, IDC_MEDIA_COLOUR, "", 190, 61, 40, 14, WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 163, 84, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 217, 84, 50, 14, WS_TABSTOP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_ADD_MAGNIFIER, "Add Magnifier", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                   0, 274, 105, "MS Sans Serif", 8, kAddMagnifierItems);

BEGIN_MESSAGE_MAP(CDlgAddMagnifier, CDialog)
ON_BN_CLICKED(IDC_MEDIA_COLOUR, &CDlgAddMagnifier::OnColour)
END_MESSAGE_MAP()

CDlgAddMagnifier::CDlgAddMagnifier(CWnd* owner) : CDialog(IDD_ADD_MAGNIFIER, owner) {}

void CDlgAddMagnifier::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Attaches the button and nothing more; the colour itself is not exchanged, so OK alone does
    // not copy it.
    DDX_Control(pDX, IDC_MEDIA_COLOUR, m_colour);
}

BOOL CDlgAddMagnifier::OnInitDialog() {
    CDialog::OnInitDialog();
    kv::media_dialogs::PrepareColourButton(m_colour, m_crBorder);
    m_colour.SetColor(m_crBorder);
    SetDlgItemText(
        IDC_MAGNIFIER_TEXT,
        u"Apply a magnifier to an existing image.  This will create a separate window\nin which the "
        u"magnified image will be displayed.\n\nTo remove the magnifier effect, simply delete the "
        u"magnifier window.  If you delete the image to which the magnifier window is attached, the "
        u"magnifier window will also be deleted.");
    return TRUE;
}

void CDlgAddMagnifier::OnColour() {
    // The member changes at once and not on OK, so it may differ from its starting value even when
    // the dialog is cancelled.
    m_crBorder = m_colour.GetColor();
}
