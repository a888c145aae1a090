/*
 * Builds the dialog for a Flash video with its poster image, player options and four bar and
 * background colours. Text, numbers and check boxes travel through DoDataExchange, while the
 * colours pass through their buttons: OnInitDialog loads them and OnColour reads back the one that
 * was clicked. The "Use default colors" flag ties both together, since picking a colour clears it
 * and a set flag makes OnOK restore the defaults. OnOK is also where version and volume are
 * brought into range.
 */
#include "dialogs/media/DlgFlashVideo.h"

#include "dialogs/media/MediaBrowse.h"
#include "dialogs/media/MediaDialogIds.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// UDS_AUTOBUDDY pairs a spin control with the control created just before it, and UDS_SETBUDDYINT
// writes its position there. In the item table each spin must therefore directly follow its edit
// field; an item put between them would become the buddy instead.
constexpr DWORD kFlvSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
const DlgItem kFlashVideoItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Select the Flash Video file", 7, 7, 200, 8},
    {DlgItemKind::EditText, IDC_MEDIA_PATH, "", 7, 18, 210, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_FLV_BROWSE, "Browse ...", 221, 18, 50, 13, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Select the image file (optional)", 7, 36, 200, 8},
    {DlgItemKind::EditText, IDC_FLV_POSTER, "", 7, 47, 210, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_FLV_POSTER_BROWSE, "Browse ...", 221, 47, 50, 13, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_FLV_AUTOSTART, "Auto-start", 7, 68, 70, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Volume", 90, 69, 30, 8},
    {DlgItemKind::EditText, IDC_FLV_VOLUME, "", 122, 67, 36, 13, ES_NUMBER | WS_TABSTOP},
    {DlgItemKind::Control, IDC_MEDIA_SPIN, "", 158, 67, 10, 13, kFlvSpin, 0, "msctls_updown32"},
    {DlgItemKind::AutoCheckBox, IDC_FLV_SFX, "SFX", 180, 68, 40, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Version", 90, 87, 30, 8},
    {DlgItemKind::EditText, IDC_MEDIA_VERSION, "", 122, 85, 36, 13, ES_NUMBER | WS_TABSTOP},
    {DlgItemKind::Control, IDC_MEDIA_SPIN2, "", 158, 85, 10, 13, kFlvSpin, 0, "msctls_updown32"},
    {DlgItemKind::AutoCheckBox, IDC_FLV_FULLSCREEN, "Allow fullscreen", 7, 106, 80, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_FLV_MIDDLE, "Middle button", 90, 106, 80, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_FLV_AUTOHIDE, "Auto-hide nav", 180, 106, 80, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_FLV_DEFAULT_COLOURS, "Use default colors", 7, 122, 90, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Progress bar", 7, 140, 60, 8},
    {DlgItemKind::PushButton, IDC_FLV_BAR, "", 70, 137, 40, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Progress bar shadow", 130, 140, 80, 8},
    {DlgItemKind::PushButton, IDC_FLV_SHADOW, "", 215, 137, 40, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Volume bar", 7, 158, 60, 8},
    {DlgItemKind::PushButton, IDC_FLV_VOLUME_BAR, "", 70, 155, 40, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Background", 130, 158, 80, 8},
    {DlgItemKind::PushButton, IDC_FLV_BACKGROUND, "", 215, 155, 40, 14, WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 167, 178, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 221, 178, 50, 14, WS_TABSTOP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_FLASH_VIDEO, "Add Flash Video", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                   0, 278, 199, "MS Sans Serif", 8, kFlashVideoItems);

// The colour handler serves all ids from IDC_FLV_BAR to IDC_FLV_BACKGROUND, so the ids of the
// shadow and volume bar buttons must lie between these two.
BEGIN_MESSAGE_MAP(CDlgFlashVideo, CCmdUIDialog)
ON_BN_CLICKED(IDC_FLV_BROWSE, &CDlgFlashVideo::OnBrowseVideo)
ON_BN_CLICKED(IDC_FLV_POSTER_BROWSE, &CDlgFlashVideo::OnBrowsePoster)
ON_EN_CHANGE(IDC_MEDIA_PATH, &CDlgFlashVideo::OnFieldChange)
ON_EN_CHANGE(IDC_FLV_POSTER, &CDlgFlashVideo::OnFieldChange)
ON_CONTROL_RANGE(BN_CLICKED, IDC_FLV_BAR, IDC_FLV_BACKGROUND, &CDlgFlashVideo::OnColour)
END_MESSAGE_MAP()

CDlgFlashVideo::CDlgFlashVideo(CWnd* owner)
    : CCmdUIDialog(IDD_FLASH_VIDEO, owner), m_strFilter(kv::media_dialogs::kFlashVideoFilter) {}

// Attaches the spin and colour controls first, then moves the values. The two numbers are held as
// int, so text that is not a number makes a saving exchange fail, and OnOK then keeps the dialog
// open. The m_cr members are left out, because the colours are kept in the buttons.
void CDlgFlashVideo::DoDataExchange(CDataExchange* pDX) {
    CCmdUIDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MEDIA_SPIN, m_volumeSpin);
    DDX_Control(pDX, IDC_MEDIA_SPIN2, m_versionSpin);
    DDX_Control(pDX, IDC_FLV_BAR, m_bar);
    DDX_Control(pDX, IDC_FLV_SHADOW, m_shadow);
    DDX_Control(pDX, IDC_FLV_VOLUME_BAR, m_volumeBar);
    DDX_Control(pDX, IDC_FLV_BACKGROUND, m_background);
    DDX_Text(pDX, IDC_MEDIA_PATH, m_strVideoFile);
    DDX_Text(pDX, IDC_FLV_POSTER, m_strPoster);
    DDX_Check(pDX, IDC_FLV_AUTOSTART, m_bAutoStart);
    DDX_Text(pDX, IDC_FLV_VOLUME, m_nVolume);
    DDX_Check(pDX, IDC_FLV_SFX, m_bSFX);
    DDX_Text(pDX, IDC_MEDIA_VERSION, m_nFlashVersion);
    DDX_Check(pDX, IDC_FLV_FULLSCREEN, m_bAllowFullScreen);
    DDX_Check(pDX, IDC_FLV_MIDDLE, m_bMiddleButton);
    DDX_Check(pDX, IDC_FLV_AUTOHIDE, m_bAutoHideNav);
    DDX_Check(pDX, IDC_FLV_DEFAULT_COLOURS, m_bUseDefaultColours);
}

BOOL CDlgFlashVideo::OnInitDialog() {
    CCmdUIDialog::OnInitDialog();
    if (!m_strCaption.IsEmpty()) {
        SetWindowText(m_strCaption);
    }
    // The ranges bind the arrows, not what is typed, so OnOK tests both numbers again. They can be
    // set here because the base call has attached the spin controls.
    m_versionSpin.SetRange32(8, 15);
    m_volumeSpin.SetRange32(0, 100);
    if (m_toolTip.Create(this)) {
        if (CWnd* sfx = GetDlgItem(IDC_FLV_SFX)) {
            m_toolTip.AddTool(sfx, u"Allow button sound effects");
        }
    }
    // With the flag set the buttons show the default colours whatever the m_cr members hold; those
    // members are not changed until OnColour or OnOK.
    const bool defaults = m_bUseDefaultColours != 0;
    kv::media_dialogs::PrepareColourButton(m_bar, defaults ? kDefaultBar : m_crBar);
    kv::media_dialogs::PrepareColourButton(m_shadow, defaults ? kDefaultShadow : m_crShadow);
    kv::media_dialogs::PrepareColourButton(m_volumeBar, defaults ? kDefaultVolumeBar : m_crVolumeBar);
    kv::media_dialogs::PrepareColourButton(m_background, defaults ? kDefaultBackground : m_crBackground);
    return TRUE;
}

void CDlgFlashVideo::OnBrowseVideo() {
    CString path;
    if (kv::media_dialogs::BrowseMediaFile(this, m_strFilter, CString(), path)) {
        m_strVideoFile = path;
        // Changing the text raises EN_CHANGE, so OnFieldChange runs and reads this same path back
        // into the member.
        SetDlgItemText(IDC_MEDIA_PATH, path);
    }
}

void CDlgFlashVideo::OnBrowsePoster() {
    CString path;
    if (kv::media_dialogs::BrowseMediaFile(this, kv::media_dialogs::kPosterFilter, CString(), path)) {
        m_strPoster = path;
        SetDlgItemText(IDC_FLV_POSTER, path);
    }
}

// Reads the two path fields through an exchange of its own instead of UpdateData(TRUE). A full
// exchange on each keystroke would also parse volume and version, and would complain about a
// number that is half typed or empty while the user is in a path field.
void CDlgFlashVideo::OnFieldChange() {
    CDataExchange read(this, TRUE);
    DDX_Text(&read, IDC_MEDIA_PATH, m_strVideoFile);
    DDX_Text(&read, IDC_FLV_POSTER, m_strPoster);
}

void CDlgFlashVideo::OnColour(UINT id) {
    // Reads all fields before the closing UpdateData(FALSE) writes them all; without this, text
    // typed since the last read would be replaced by the old member values.
    UpdateData(TRUE);
    switch (id) {
    case IDC_FLV_BAR:
        m_crBar = m_bar.GetColor();
        break;
    case IDC_FLV_SHADOW:
        m_crShadow = m_shadow.GetColor();
        break;
    case IDC_FLV_VOLUME_BAR:
        m_crVolumeBar = m_volumeBar.GetColor();
        break;
    case IDC_FLV_BACKGROUND:
        m_crBackground = m_background.GetColor();
        break;
    default:
        return;
    }
    // Must come after the read above, which reloads the flag from its check box. The exchange that
    // follows then unticks the box, so that OnOK does not overwrite the chosen colour with the
    // default.
    m_bUseDefaultColours = 0;
    UpdateData(FALSE);
}

void CDlgFlashVideo::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    // A value out of range is replaced, not moved to the nearest limit: 16 becomes 9, not 15,
    // while 8 and 15 themselves stay.
    if (m_nFlashVersion < 8 || m_nFlashVersion > 15) {
        m_nFlashVersion = 9;
    }
    // Tests the flag as just read from the box, so ticking it again after picking colours discards
    // those picks.
    if (m_bUseDefaultColours) {
        m_crBar = kDefaultBar;
        m_crShadow = kDefaultShadow;
        m_crVolumeBar = kDefaultVolumeBar;
        m_crBackground = kDefaultBackground;
    }
    // Both ends are valid: 0 and 100 stay, 101 becomes 60.
    if (m_nVolume < 0 || m_nVolume > 100) {
        m_nVolume = 60;
    }
    // Writes the replaced numbers back, so that fields and members agree when the dialog ends.
    UpdateData(FALSE);
    EndDialog(IDOK);
}
