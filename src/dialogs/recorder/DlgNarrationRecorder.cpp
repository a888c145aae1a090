/*
 * Puts a window around kv::NarrationRecorder, which owns the recording and playback state. Button
 * handlers pass a press to it and then call ShowButtons, which copies the states it allows onto
 * the controls. OnInitDialog creates the recorder, and the handlers use it without a null check,
 * so it has to exist before any of them runs. The dialog ends through OnAdd, which finishes an
 * open take and publishes its path in m_strRecordingFile, or through OnCancel, which may turn into
 * an Add.
 */
#include "dialogs/recorder/DlgNarrationRecorder.h"

#include "dialogs/recorder/RecorderIds.h"
#include "platform/base/system/MessageBox.h"
#include "platform/base/system/Process.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/FolderHelpers.h"
#include "shell/ProcessTempFolder.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// Owner-drawn so that CBitmapButton can paint the pictures; the tab stop keeps the buttons
// reachable from the keyboard.
constexpr DWORD kBitmapButton = BS_OWNERDRAW | WS_TABSTOP;
// There is no IDOK item: Add takes that part, and OnAdd closes the dialog with IDOK through the
// base class.
const DlgItem kRecorderItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Quality:", 7, 9, 34, 8},
    {DlgItemKind::ComboBox, IDC_REC_QUALITY, "", 45, 7, 70, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_REC_FORMAT_LABEL, "Format:", 130, 9, 30, 8, 0, 0, nullptr, WS_VISIBLE},
    {DlgItemKind::AutoRadioButton, IDC_REC_MP3, "MP3", 162, 8, 32, 10, WS_GROUP, 0, nullptr, WS_VISIBLE},
    {DlgItemKind::AutoRadioButton, IDC_REC_OGG, "OGG", 196, 8, 32, 10, 0, 0, nullptr, WS_VISIBLE},
    {DlgItemKind::LText, IDC_STATIC, "Record:", 7, 31, 34, 8},
    {DlgItemKind::PushButton, IDC_REC_RECORD, "", 45, 25, 26, 20, kBitmapButton},
    {DlgItemKind::PushButton, IDC_REC_RECORD_PAUSE, "", 75, 25, 26, 20, kBitmapButton},
    {DlgItemKind::PushButton, IDC_REC_RECORD_STOP, "", 105, 25, 26, 20, kBitmapButton},
    {DlgItemKind::AutoCheckBox, IDC_REC_START_ON_NOISE,
     "Start recording only when audio is detected (ignore silence)", 7, 51, 230, 10},
    {DlgItemKind::AutoCheckBox, IDC_REC_REMOVE_SILENCE, "Remove silence from the end of recorded audio", 7,
     63, 230, 10, 0, 0, nullptr, WS_VISIBLE},
    {DlgItemKind::LText, IDC_STATIC, "Play:", 7, 83, 34, 8},
    {DlgItemKind::PushButton, IDC_REC_PLAY, "", 45, 77, 26, 20, kBitmapButton},
    {DlgItemKind::PushButton, IDC_REC_PLAY_PAUSE, "", 75, 77, 26, 20, kBitmapButton},
    {DlgItemKind::PushButton, IDC_REC_PLAY_STOP, "", 105, 77, 26, 20, kBitmapButton},
    {DlgItemKind::LText, IDC_REC_OPTIONS_LABEL, "Options:", 7, 104, 34, 8},
    {DlgItemKind::AutoCheckBox, IDC_REC_AUTO_START, "Auto-start ", 45, 103, 50, 10},
    {DlgItemKind::AutoCheckBox, IDC_REC_LOOP, "Loop", 98, 103, 34, 10},
    {DlgItemKind::AutoCheckBox, IDC_REC_DISPLAY_CONTROLS, "Display button controls", 135, 103, 95, 10},
    {DlgItemKind::LText, IDC_STATIC,
     "Make sure your microphone is correctly configured and connected to your computer and then click the "
     "Microphone button to start recording. Click the button a second time to stop recording.",
     7, 122, 225, 38},
    {DlgItemKind::PushButton, IDC_REC_ADD, "Add", 239, 110, 50, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_REC_SETTINGS, "Settings...", 239, 128, 50, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 239, 146, 50, 14, WS_TABSTOP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_NARRATION_RECORDER, "Narration recorder",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 296, 167, "MS Sans Serif", 8,
                   kRecorderItems);

BEGIN_MESSAGE_MAP(CDlgNarrationRecorder, CDialog)
ON_BN_CLICKED(IDC_REC_RECORD, &CDlgNarrationRecorder::OnRecord)
ON_BN_CLICKED(IDC_REC_RECORD_PAUSE, &CDlgNarrationRecorder::OnRecordPause)
ON_BN_CLICKED(IDC_REC_RECORD_STOP, &CDlgNarrationRecorder::OnRecordStop)
ON_BN_CLICKED(IDC_REC_PLAY, &CDlgNarrationRecorder::OnPlay)
ON_BN_CLICKED(IDC_REC_PLAY_PAUSE, &CDlgNarrationRecorder::OnPlayPause)
ON_BN_CLICKED(IDC_REC_PLAY_STOP, &CDlgNarrationRecorder::OnPlayStop)
ON_CBN_SELCHANGE(IDC_REC_QUALITY, &CDlgNarrationRecorder::OnQualityChange)
ON_BN_CLICKED(IDC_REC_ADD, &CDlgNarrationRecorder::OnAdd)
ON_BN_CLICKED(IDC_REC_SETTINGS, &CDlgNarrationRecorder::OnSettings)
END_MESSAGE_MAP()

CDlgNarrationRecorder::CDlgNarrationRecorder(CWnd* pParent) : CDialog(IDD_NARRATION_RECORDER, pParent) {}

// Members are destroyed in reverse order of declaration, so m_recorder, declared last, goes before
// the buttons that its state callback touches.
CDlgNarrationRecorder::~CDlgNarrationRecorder() = default;

// The first exchange, made by the base OnInitDialog, also attaches m_quality, which must happen
// before the list is filled. The boxes are read back into the flags when OnAdd calls the base
// OnOK; OnCancel does not read them.
void CDlgNarrationRecorder::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REC_QUALITY, m_quality);
    DDX_Check(pDX, IDC_REC_START_ON_NOISE, m_bStartOnNoise);
    DDX_Check(pDX, IDC_REC_REMOVE_SILENCE, m_bRemoveSilence);
    DDX_Check(pDX, IDC_REC_AUTO_START, m_bAutoStart);
    DDX_Check(pDX, IDC_REC_LOOP, m_bLoop);
    DDX_Check(pDX, IDC_REC_DISPLAY_CONTROLS, m_bDisplayControls);
}

BOOL CDlgNarrationRecorder::OnInitDialog() {
    CDialog::OnInitDialog();
    CheckDlgButton(IDC_REC_MP3, BST_CHECKED);
    struct Picture {
        CBitmapButton* button;
        int id;
        UINT normal, pressed, focused, disabled;
    } pictures[] = {
        {&m_record, IDC_REC_RECORD, IDB_RECORD, IDB_RECORD_PRESSED, IDB_RECORD, IDB_RECORD_DISABLED},
        {&m_recordPause, IDC_REC_RECORD_PAUSE, IDB_PAUSE, IDB_PAUSE_PRESSED, IDB_PAUSE, IDB_PAUSE_DISABLED},
        {&m_recordStop, IDC_REC_RECORD_STOP, IDB_STOP, IDB_STOP, IDB_STOP, IDB_STOP_DISABLED},
        {&m_play, IDC_REC_PLAY, IDB_PLAY, IDB_PLAY_PRESSED, IDB_PLAY, IDB_PLAY_DISABLED},
        {&m_playPause, IDC_REC_PLAY_PAUSE, IDB_PAUSE, IDB_PAUSE_PRESSED, IDB_PAUSE, IDB_PAUSE_DISABLED},
        {&m_playStop, IDC_REC_PLAY_STOP, IDB_STOP, IDB_STOP, IDB_STOP, IDB_STOP_DISABLED},
    };
    // The normal picture doubles as the focused one, and the stop buttons use it for the pressed
    // state as well.
    for (const Picture& p : pictures) {
        p.button->LoadBitmaps(p.normal, p.pressed, p.focused, p.disabled);
        p.button->AutoLoad(p.id, this);
    }
    // The position in this list is the number given to SetQuality: 0 Fast, 1 Medium, 2 Best.
    // Reordering the names would change what each one selects.
    for (const char* quality : {"Fast", "Medium", "Best"}) {
        m_quality.AddString(CString(quality));
    }
    // Setting the selection from code sends no CBN_SELCHANGE, so OnQualityChange does not run and
    // the recorder is given the same 1 separately below.
    m_quality.SetCurSel(1);

    CString folder = m_strRecordingFolder;
    // Only the fallback folder is created here; a folder supplied by the caller is passed on as it
    // is.
    if (folder.IsEmpty()) {
        folder = kv::GetProcessTempFolder();
        kv::CreateFolderPath(folder);
    }
    m_recorder = std::make_unique<kv::NarrationRecorder>(folder, m_playbackSink.c_str());
    m_recorder->SetQuality(1);
    // Lets a state change that did not come from a button handler reach the buttons too. The
    // captured pointer stays valid because this dialog owns the recorder.
    m_recorder->m_onStateChanged = [this] { ShowButtons(); };

    // The hidden boxes still take part in the data exchange, so the three flags come back with the
    // values the caller gave them.
    if (!m_bShowOptions) {
        for (int id : {IDC_REC_AUTO_START, IDC_REC_LOOP, IDC_REC_DISPLAY_CONTROLS}) {
            GetDlgItem(id)->EnableWindow(FALSE);
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        }
        GetDlgItem(IDC_REC_OPTIONS_LABEL)->ShowWindow(SW_HIDE);
    }
    // Must be known before ShowButtons, which leaves Settings disabled when no program was found.
    m_soundSettings = kv::FindSoundSettingsProgram();
    ShowButtons();
    return TRUE;
}

// Called by the handlers and by the recorder's own callback, so it first checks that both the
// recorder and the window exist.
void CDlgNarrationRecorder::ShowButtons() {
    if (!m_recorder || !m_hWnd) {
        return;
    }
    const kv::RecorderButtons& b = m_recorder->Buttons();
    m_record.EnableWindow(b.record);
    m_recordPause.EnableWindow(b.recordPause);
    m_recordStop.EnableWindow(b.recordStop);
    m_play.EnableWindow(b.play);
    m_playPause.EnableWindow(b.playPause);
    m_playStop.EnableWindow(b.playStop);
    // One flag, others, governs Add, Cancel, Settings and the quality list together; Settings
    // additionally needs a program to start.
    GetDlgItem(IDC_REC_ADD)->EnableWindow(b.others);
    GetDlgItem(IDCANCEL)->EnableWindow(b.others);
    GetDlgItem(IDC_REC_SETTINGS)->EnableWindow(b.others && !m_soundSettings.IsEmpty());
    m_quality.EnableWindow(b.others);
}

void CDlgNarrationRecorder::OnRecord() {
    // Must be worked out before PressRecord changes the state. Idle, playing or paused playback
    // means this press begins a new take; during a running or paused recording it acts on the
    // current one. Paused covers both kinds of pause, hence the IsPlaybackPaused test.
    const bool starts = m_recorder->GetState() == kv::NarrationRecorder::Idle ||
                        m_recorder->GetState() == kv::NarrationRecorder::Playing ||
                        m_recorder->IsPlaybackPaused();
    // Read straight from the boxes, because the member flags are not updated until the next data
    // exchange. Both settings must be in place before the press.
    m_recorder->m_startOnNoise = IsDlgButtonChecked(IDC_REC_START_ON_NOISE) != 0;
    m_recorder->m_removeSilence = IsDlgButtonChecked(IDC_REC_REMOVE_SILENCE) != 0;
    const int error = m_recorder->PressRecord();
    if (error != 0) {
        AfxMessageBox(CString(u"Error:") + kv::media::RecordErrorText(error), MB_OK);
    } else if (starts) {
        CString caption;
        caption.Format("Narration recorder - %s", m_recorder->RecordingName());
        SetWindowText(caption);
        m_bMayAdd = TRUE;
    }
    ShowButtons();
}

// This handler and the four after it leave it to the recorder to decide what a press means in its
// current state, then refresh the buttons.
void CDlgNarrationRecorder::OnRecordPause() {
    m_recorder->PressRecordPause();
    ShowButtons();
}

void CDlgNarrationRecorder::OnRecordStop() {
    m_recorder->PressRecordStop();
    ShowButtons();
}

void CDlgNarrationRecorder::OnPlay() {
    m_recorder->PressPlay();
    ShowButtons();
}

void CDlgNarrationRecorder::OnPlayPause() {
    m_recorder->PressPlayPause();
    ShowButtons();
}

void CDlgNarrationRecorder::OnPlayStop() {
    m_recorder->PressPlayStop();
    ShowButtons();
}

void CDlgNarrationRecorder::OnQualityChange() {
    const int index = m_quality.GetCurSel();
    // GetCurSel gives -1 when nothing is selected; the recorder then keeps its last quality.
    if (index >= 0) {
        m_recorder->SetQuality(index);
    }
}

// Also called by OnCancel when the user chooses to keep the recording.
void CDlgNarrationRecorder::OnAdd() {
    if (!m_bMayAdd) {
        return;
    }
    // A take that is still running or paused must be ended before its file is handed over. Paused
    // playback is excluded, since no take is open then.
    if (m_recorder->GetState() == kv::NarrationRecorder::Recording ||
        (m_recorder->GetState() == kv::NarrationRecorder::Paused && !m_recorder->IsPlaybackPaused())) {
        m_recorder->PressRecord(); // resumes a paused recording
        m_recorder->PressRecordStop();
    }
    m_recorder->PressPlayStop();
    // If the same object is shown again, Add does nothing until a new recording sets this flag.
    m_bMayAdd = FALSE;
    // An empty path tells the caller that Add closed the dialog with nothing recorded;
    // CDlgFeedBack::OnRecord tests for it.
    m_strRecordingFile = m_recorder->NothingRecorded() ? CString() : m_recorder->RecordingFile();
    CDialog::OnOK();
}

void CDlgNarrationRecorder::OnSettings() {
    if (!m_soundSettings.IsEmpty()) {
        kv::StartProcess({m_soundSettings}, kv::ProcessWindow::Normal);
    }
}

// Answering Yes ends the dialog with IDOK, so the caller sees an ordinary Add. Answering No stops
// playback and returns IDCANCEL without setting m_strRecordingFile.
void CDlgNarrationRecorder::OnCancel() {
    if (m_bMayAdd && AfxMessageBox(CString(u"Save and add recording?"), MB_YESNO) == IDYES) {
        OnAdd();
        return;
    }
    m_recorder->PressPlayStop();
    EndDialog(IDCANCEL);
}
