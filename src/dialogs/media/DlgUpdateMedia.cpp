/*
 * Runs the two "Edit media" boxes, one for a sound and one for a movie, each with a file path and
 * three playback check boxes. The public members hold the values: a caller presets them, the
 * exchange copies them to the controls when the box opens, and OK copies the controls back. Browse
 * makes the same round trip while the box stays open, with the file dialog in between.
 */
#include "dialogs/media/DlgUpdateMedia.h"

#include "dialogs/media/MediaBrowse.h"
#include "dialogs/media/MediaDialogIds.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// The four numbers are x, y, width and height in dialog units. The ids, not the row order, tie a
// control to its member in DoDataExchange, so a row can move without touching the exchange.
const DlgItem kUpdateAudioItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Sound file location", 7, 7, 200, 8},
    {DlgItemKind::EditText, IDC_MEDIA_FILE, "", 7, 18, 220, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_MEDIA_BROWSE, "...", 231, 18, 20, 13, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_UPDATE_AUTOSTART, "Auto-start", 7, 38, 80, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_UPDATE_LOOP, "Loop", 7, 51, 80, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_UPDATE_CONTROLS, "Display button controls", 7, 64, 120, 10, WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 147, 80, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 201, 80, 50, 14, WS_TABSTOP},
};
// Reuses the ids of the audio table, which works because an id has to be unique within one dialog.
// Loop and the controls box swap places here compared with the audio box.
const DlgItem kUpdateVideoItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Movie file location", 7, 7, 200, 8},
    {DlgItemKind::EditText, IDC_MEDIA_FILE, "", 7, 18, 220, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_MEDIA_BROWSE, "...", 231, 18, 20, 13, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_UPDATE_AUTOSTART, "Auto-start", 7, 38, 80, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_UPDATE_CONTROLS, "Display controller", 7, 51, 100, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_UPDATE_LOOP, "Loop", 7, 64, 80, 10, WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 147, 80, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 201, 80, 50, 14, WS_TABSTOP},
};
} // namespace

// The size leaves a margin of 7 units: Browse and Cancel end at 231 + 20 = 201 + 50 = 251 of 258,
// the button row at 80 + 14 = 94 of 101.
KV_DIALOG_TEMPLATE(IDD_UPDATE_AUDIO, "Edit media", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                   258, 101, "MS Sans Serif", 8, kUpdateAudioItems);
KV_DIALOG_TEMPLATE(IDD_UPDATE_VIDEO, "Edit media", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                   258, 101, "MS Sans Serif", 8, kUpdateVideoItems);

BEGIN_MESSAGE_MAP(CDlgUpdateAudio, CDialog)
ON_BN_CLICKED(IDC_MEDIA_BROWSE, &CDlgUpdateAudio::OnBrowse)
END_MESSAGE_MAP()

CDlgUpdateAudio::CDlgUpdateAudio(CWnd* owner, int unused) : CDialog(IDD_UPDATE_AUDIO, owner) {
    (void)unused;
}

// Serves both directions: the members go to the controls when the box opens and after Browse, and
// come back on OK and before Browse.
void CDlgUpdateAudio::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MEDIA_FILE, m_strFile);
    DDX_Check(pDX, IDC_UPDATE_AUTOSTART, m_bAutoStart);
    DDX_Check(pDX, IDC_UPDATE_LOOP, m_bLoop);
    DDX_Check(pDX, IDC_UPDATE_CONTROLS, m_bDisplayButtons);
}

void CDlgUpdateAudio::OnBrowse() {
    // Reads all four controls first, because UpdateData(FALSE) below rewrites all four; without
    // this a box ticked since opening would jump back to its old state.
    UpdateData(TRUE);
    // A separate variable takes the result, so a cancelled file dialog leaves the typed path in
    // m_strFile.
    CString path;
    if (kv::media_dialogs::BrowseMediaFile(this, kv::media_dialogs::kAudioFilter, m_strFile, path)) {
        m_strFile = path;
        UpdateData(FALSE);
    }
}

BEGIN_MESSAGE_MAP(CDlgUpdateVideo, CDialog)
ON_BN_CLICKED(IDC_MEDIA_BROWSE, &CDlgUpdateVideo::OnBrowse)
END_MESSAGE_MAP()

CDlgUpdateVideo::CDlgUpdateVideo(CWnd* owner) : CDialog(IDD_UPDATE_VIDEO, owner) {}

void CDlgUpdateVideo::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MEDIA_FILE, m_strFile);
    DDX_Check(pDX, IDC_UPDATE_AUTOSTART, m_bAutoStart);
    DDX_Check(pDX, IDC_UPDATE_CONTROLS, m_bDisplayController);
    DDX_Check(pDX, IDC_UPDATE_LOOP, m_bLoop);
}

// Same round trip as in the audio box. kMovieFilter also lists *.swf, which kVideoFilter does not.
void CDlgUpdateVideo::OnBrowse() {
    UpdateData(TRUE);
    CString path;
    if (kv::media_dialogs::BrowseMediaFile(this, kv::media_dialogs::kMovieFilter, m_strFile, path)) {
        m_strFile = path;
        UpdateData(FALSE);
    }
}
