/*
 * Serves several kinds of media with one dialog, choosing prompt, file filter and visible options
 * by the command id. The constructor looks the command up in a table, and OnInitDialog then hides,
 * moves or renames controls to suit it. OnBrowse and the path field both feed m_strFile, which
 * OnOK requires to be filled. RecordNarration is a separate way in: it fills the same members from
 * the recorder without opening this dialog.
 */
#include "dialogs/media/DlgImportMedia.h"

#include "dialogs/media/MediaBrowse.h"
#include "dialogs/media/MediaDialogIds.h"
#include "dialogs/recorder/DlgNarrationRecorder.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// The window mode label starts at the same place, 7, 51, as the "Display Controller" box. The two
// belong to different media kinds, so OnInitDialog shows one or the other, never both.
const DlgItem kImportMediaItems[] = {
    {DlgItemKind::LText, IDC_IMPORT_PROMPT, "Sound or movie file location", 7, 7, 220, 8},
    {DlgItemKind::EditText, IDC_MEDIA_FILE, "", 7, 18, 200, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_MEDIA_BROWSE, "Browse...", 211, 18, 50, 13, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_IMPORT_AUTOSTART, "Auto-start", 7, 38, 80, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_IMPORT_CONTROLLER, "Display Controller", 7, 51, 100, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_IMPORT_LOOP, "Loop", 7, 64, 80, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_IMPORT_MODE_LABEL, "Window mode:", 7, 51, 46, 8, 0, 0, nullptr, WS_VISIBLE},
    {DlgItemKind::ComboBox, IDC_IMPORT_MODE, "", 60, 49, 70, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
     0, nullptr, WS_VISIBLE},
    {DlgItemKind::DefPushButton, IDOK, "OK", 157, 78, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 211, 78, 50, 14, WS_TABSTOP},
    // The recording area, kept out of sight below the buttons.
    {DlgItemKind::PushButton, IDC_STATIC, "Record", 7, 104, 40, 14},
    {DlgItemKind::PushButton, IDC_STATIC, "Play", 51, 104, 40, 14},
    {DlgItemKind::PushButton, IDC_STATIC, "Stop", 95, 104, 40, 14},
    {DlgItemKind::LText, IDC_STATIC, "Audio Device", 7, 124, 60, 8},
    {DlgItemKind::ComboBox, IDC_STATIC, "", 70, 122, 130, 60, CBS_DROPDOWNLIST | WS_VSCROLL},
    {DlgItemKind::LText, IDC_STATIC, "Audio Input Line", 7, 140, 60, 8},
    {DlgItemKind::ComboBox, IDC_STATIC, "", 70, 138, 130, 60, CBS_DROPDOWNLIST | WS_VSCROLL},
    {DlgItemKind::PushButton, IDC_IMPORT_RECORDER, "Open Narration Recorder", 7, 158, 100, 14},
};

// Ties a command id to its prompt and file filter; both are pointers to text that the table does
// not own, and the constructor assigns them to its own strings.
struct ImportMediaKind {
    UINT command;
    const char16_t* prompt;
    const char16_t* filter;
};
// A new media kind needs a row here for its prompt and filter, and a branch in OnInitDialog if
// some options do not apply to it. Narration uses the audio filter, as its files are sound files
// too.
const ImportMediaKind kImportMediaKinds[] = {
    {kv::media_dialogs::kAudioCommand, u"Select the audio file", kv::media_dialogs::kAudioFilter},
    {kv::media_dialogs::kVideoCommand, u"Select the video file", kv::media_dialogs::kVideoFilter},
    {kv::media_dialogs::kFlashCommand, u"Select the Flash file", kv::media_dialogs::kFlashFilter},
    {kv::media_dialogs::kGifCommand, u"Select the Animated GIF file", kv::media_dialogs::kGifFilter},
    {kv::media_dialogs::kPdfCommand, u"Select the PDF file", kv::media_dialogs::kPdfFilter},
    {kv::media_dialogs::kNarrationCommand, u"Select the Record file", kv::media_dialogs::kAudioFilter},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_IMPORT_MEDIA, "Add media", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                   268, 178, "MS Sans Serif", 8, kImportMediaItems);

BEGIN_MESSAGE_MAP(CDlgImportMedia, CCmdUIDialog)
ON_BN_CLICKED(IDC_MEDIA_BROWSE, &CDlgImportMedia::OnBrowse)
END_MESSAGE_MAP()

CDlgImportMedia::CDlgImportMedia(UINT mediaCommand, CWnd* owner)
    : CCmdUIDialog(IDD_IMPORT_MEDIA, owner), m_nMediaCommand(mediaCommand),
      m_strFilter(kv::media_dialogs::kAllMediaFilter) {
    // Starts from the general filter set above and replaces it on a match. The loop does not stop
    // there, so if a command had two rows the later one would win.
    for (const ImportMediaKind& kind : kImportMediaKinds) {
        if (kind.command == mediaCommand) {
            m_strPrompt = kind.prompt;
            m_strFilter = kind.filter;
        }
    }
}

void CDlgImportMedia::DoDataExchange(CDataExchange* pDX) {
    CCmdUIDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MEDIA_FILE, m_strFile);
    DDX_Check(pDX, IDC_IMPORT_AUTOSTART, m_bAutoStart);
    DDX_Check(pDX, IDC_IMPORT_CONTROLLER, m_bDisplayController);
    DDX_Check(pDX, IDC_IMPORT_LOOP, m_bLoop);
    // The mode list has a meaning for Flash alone. For other kinds it stays hidden, and skipping
    // it keeps whatever m_strWindowMode the caller has set.
    if (m_nMediaCommand == kv::media_dialogs::kFlashCommand) {
        DDX_CBString(pDX, IDC_IMPORT_MODE, m_strWindowMode);
    }
}

void CDlgImportMedia::ShowItem(int id, bool show) {
    if (CWnd* item = GetDlgItem(id)) {
        item->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}

BOOL CDlgImportMedia::OnInitDialog() {
    // The list is filled before the base call, because that call runs the first exchange and
    // DDX_CBString can select a mode just when its text is already in the list.
    if (auto* modes = static_cast<CComboBox*>(GetDlgItem(IDC_IMPORT_MODE))) {
        for (const char16_t* mode : {u"window", u"opaque", u"transparent"}) {
            modes->AddString(CString(mode));
        }
    }
    CCmdUIDialog::OnInitDialog();
    if (!m_strCaption.IsEmpty()) {
        SetWindowText(m_strCaption);
    }
    CRect window;
    GetWindowRect(&window);
    // Cuts the window off above the recording area. With the usual 13 pixels to 8 dialog units,
    // the template's 178 units are about 289 pixels; taking off 128 leaves 161, about 99 units,
    // which falls between the bottom of the buttons at 92 and the recording row at 104. A change
    // to the layout or to kHiddenRecorderHeight must keep the cut in that gap.
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - kHiddenRecorderHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowItem(IDC_IMPORT_RECORDER, false);

    using namespace kv::media_dialogs;
    if (m_nMediaCommand == kFlashCommand) {
        CWnd* controller = GetDlgItem(IDC_IMPORT_CONTROLLER);
        CWnd* label = GetDlgItem(IDC_IMPORT_MODE_LABEL);
        auto* modes = static_cast<CComboBox*>(GetDlgItem(IDC_IMPORT_MODE));
        if (controller && label && modes) {
            CRect box;
            controller->GetWindowRect(&box);
            // GetWindowRect gives screen coordinates but MoveWindow on a child expects the
            // parent's client coordinates. The label's rectangle needs no conversion, as just its
            // width and height are used.
            ScreenToClient(&box);
            CRect labelRect;
            label->GetWindowRect(&labelRect);
            // Puts the label 17 pixels right of and 10 below the corner of the controller box, and
            // the list 6 pixels after it. With the box at 10, 83 and a label 69 wide, the label
            // spans 27 to 96 and the list 102 to 181, 10 wider than the label.
            const CRect place(box.left + 17, box.top + 10, box.left + 17 + labelRect.Width(),
                              box.top + 10 + labelRect.Height());
            label->MoveWindow(&place);
            const CRect list(place.right + 6, place.top - 3, place.right + 6 + place.Width() + 10,
                             place.top - 3 + place.Height());
            modes->MoveWindow(&list);
            label->ShowWindow(SW_SHOW);
            modes->ShowWindow(SW_SHOW);
            // An empty or unknown mode falls back to the first entry, "window", so the list is not
            // left without a selection. SelectString matches by beginning and ignores case.
            if (m_strWindowMode.IsEmpty() || modes->SelectString(-1, m_strWindowMode) == CB_ERR) {
                modes->SetCurSel(0);
            }
        }
        ShowItem(IDC_IMPORT_CONTROLLER, false);
    } else if (m_nMediaCommand == kGifCommand || m_nMediaCommand == kPdfCommand) {
        // GIF and PDF files are offered without playback options; the hidden boxes still take part
        // in the exchange and hand back the values they were given.
        ShowItem(IDC_IMPORT_AUTOSTART, false);
        ShowItem(IDC_IMPORT_CONTROLLER, false);
        ShowItem(IDC_IMPORT_LOOP, false);
    } else if (m_nMediaCommand == kAudioCommand) {
        SetDlgItemText(IDC_IMPORT_CONTROLLER, u"Display button controls");
    }
    SetDlgItemText(IDC_IMPORT_PROMPT, m_strPrompt);
    return TRUE;
}

void CDlgImportMedia::OnBrowse() {
    CString path;
    // Without a chosen file the earlier path stays in both the member and the field.
    if (kv::media_dialogs::BrowseMediaFile(this, m_strFilter, CString(), path)) {
        m_strFile = path;
        SetDlgItemText(IDC_MEDIA_FILE, m_strFile);
    }
}

void CDlgImportMedia::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    // Tests for missing text only; whether the file exists is not looked at here. The dialog stays
    // open so the user can choose one.
    if (m_strFile.IsEmpty()) {
        AfxMessageBox(u"You need to select a media file.");
        return;
    }
    EndDialog(IDOK);
}

// Copies the recorder's results into the members this dialog uses itself, so a caller can read
// them the same way after either route. Nothing is assigned before the IDOK test, which keeps the
// old values on cancel.
int CDlgImportMedia::RecordNarration() {
    CDlgNarrationRecorder recorder(nullptr);
    if (recorder.DoModal() != IDOK) {
        return 0;
    }
    m_strFile = recorder.m_strRecordingFile;
    m_bAutoStart = recorder.m_bAutoStart;
    m_bLoop = recorder.m_bLoop;
    m_bDisplayController = recorder.m_bDisplayControls;
    return 1;
}
