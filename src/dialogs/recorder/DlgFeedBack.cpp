/*
 * Runs a modal dialog that edits three feedback texts and the sound that goes with each. Arrays
 * indexed 0 to 2 tie everything together: row i of kIds, m_strFeedback[i], m_sound[i] and
 * m_ownFile[i] belong to the same feedback. A click arrives at OnClicked, which finds its row and
 * calls a handler; the handler changes m_sound[i] and lets UpdateControls or TakeOwnFile bring the
 * window into line. One player serves all three rows. The document is read for default sounds
 * while the dialog is open and written in OnOK.
 */
#include "dialogs/recorder/DlgFeedBack.h"

#include "dialogs/recorder/DlgNarrationRecorder.h"
#include "dialogs/recorder/RecorderIds.h"
#include "document/KestrovaDoc.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;

// Shown in the file box when there is no file. It is also stored in m_sound[i].file, so code that
// uses that field as a path has to compare with this text first, as OnPlay does.
const char16_t* const kNoFile = u"Browse/record...";

// Control ids of one feedback.
struct FeedbackIds {
    // The order of these fields is the order of the numbers in each kIds row; a field inserted
    // here needs its number at the same place in all three rows.
    int label, text, audio, defaultRadio, ownRadio, file, browse, record, play;
};
// Rows follow the Feedback enum: Correct, Wrong, TryAgain. OnClicked relies on the clickable ids
// being different from one another across the rows.
constexpr FeedbackIds kIds[3] = {
    {1171, 1166, 1611, 1808, 1935, 2047, 2035, 2049, 2024},
    {1172, 1167, 1678, 1741, 2050, 2051, 2052, 2053, 2054},
    {1173, 1170, 1679, 1742, 2059, 2055, 2056, 2057, 2058},
};

// Lays out one feedback block with its top at y. The check box is an Auto one and toggles itself,
// while the two radio buttons are the plain kind, so their marks change when UpdateControls sets
// them. The play and record buttons have no caption because they are drawn from bitmaps.
#define KV_FEEDBACK_ITEMS(i, y, caption)                                                                     \
    {DlgItemKind::LText, kIds[i].label, caption, 7, y, 150, 8}, {DlgItemKind::EditText,                      \
                                                                 kIds[i].text,                               \
                                                                 "",                                         \
                                                                 7,                                          \
                                                                 y + 10,                                     \
                                                                 150,                                        \
                                                                 40,                                         \
                                                                 ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL}, \
        {DlgItemKind::AutoCheckBox, kIds[i].audio, "Audio", 165, y + 11, 36, 10, WS_GROUP},                  \
        {DlgItemKind::PushButton, kIds[i].play, "", 205, y + 8, 16, 14, BS_OWNERDRAW},                       \
        {DlgItemKind::RadioButton, kIds[i].defaultRadio, "Default", 165, y + 25, 50, 10, WS_GROUP},          \
        {DlgItemKind::RadioButton, kIds[i].ownRadio, "", 165, y + 39, 10, 10},                               \
        {DlgItemKind::EditText,                                                                              \
         kIds[i].file,                                                                                       \
         "",                                                                                                 \
         177,                                                                                                \
         y + 37,                                                                                             \
         72,                                                                                                 \
         13,                                                                                                 \
         ES_READONLY | ES_AUTOHSCROLL | WS_GROUP},                                                           \
        {DlgItemKind::PushButton, kIds[i].browse, "...", 251, y + 37, 14, 13}, {                             \
        DlgItemKind::PushButton, kIds[i].record, "", 267, y + 36, 16, 14, BS_OWNERDRAW                       \
    }

// Blocks are 54 units apart (7, 61, 115). The first two labels are empty here and get their text
// in OnInitDialog.
const DlgItem kFeedbackItems[] = {
    KV_FEEDBACK_ITEMS(0, 7, ""),
    KV_FEEDBACK_ITEMS(1, 61, ""),
    KV_FEEDBACK_ITEMS(2, 115, "Try again feedback"),
    {DlgItemKind::DefPushButton, IDOK, "OK", 180, 170, 50, 14, WS_GROUP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 236, 170, 50, 14},
};
#undef KV_FEEDBACK_ITEMS
} // namespace

KV_DIALOG_TEMPLATE(IDD_DEFAULT_FEEDBACK, "Default feedback",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 293, 190, "MS Sans Serif", 8,
                   kFeedbackItems);

// The range runs from the lowest clickable id in kIds (1611) to the highest (2059). A new button
// with an id outside it would not reach OnClicked.
BEGIN_MESSAGE_MAP(CDlgFeedBack, CDialog)
ON_CONTROL_RANGE(BN_CLICKED, 1611, 2059, &CDlgFeedBack::OnClicked)
END_MESSAGE_MAP()

CDlgFeedBack::CDlgFeedBack(CWnd* pParent) : CDialog(IDD_DEFAULT_FEEDBACK, pParent) {}

// Covers a dialog destroyed without passing through OnOK or OnCancel. After either of them this
// call finds no player and does nothing more.
CDlgFeedBack::~CDlgFeedBack() {
    ReleasePlayer();
}

// The static empty string gives the returned reference something lasting to refer to when there is
// no player.
const CString& CDlgFeedBack::PlayingFile() const {
    static const CString none;
    return m_player ? m_player->GetFileName() : none;
}

// Carries the texts and file names; the on and useDefault flags are not exchanged here, since the
// click handlers keep them current. The file box is read-only, so saving reads back what the
// dialog itself put there, which may be the kNoFile text.
void CDlgFeedBack::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < 3; ++i) {
        DDX_Text(pDX, kIds[i].text, m_strFeedback[i]);
        DDX_Text(pDX, kIds[i].file, m_sound[i].file);
    }
}

BOOL CDlgFeedBack::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(kIds[Correct].label, CString(u"Correct answer feedback"));
    SetDlgItemText(kIds[Wrong].label, CString(u"Wrong answer feedback"));
    for (int i = 0; i < 3; ++i) {
        m_play[i].LoadBitmaps(IDB_FEEDBACK_PLAY, IDB_FEEDBACK_PLAY_PRESSED, IDB_FEEDBACK_PLAY,
                              IDB_FEEDBACK_PLAY_DISABLED);
        m_play[i].AutoLoad(kIds[i].play, this);
        m_record[i].LoadBitmaps(IDB_FEEDBACK_RECORD, IDB_FEEDBACK_RECORD_PRESSED, IDB_FEEDBACK_RECORD,
                                IDB_FEEDBACK_RECORD_DISABLED);
        m_record[i].AutoLoad(kIds[i].record, this);
        // Comes after the base class has loaded the boxes, and sets the marks and enabled states
        // from the flags the caller passed in.
        UpdateControls(i);
    }
    return TRUE;
}

// Derives the row's whole look from m_sound[i], so handlers change the data first and call this
// afterwards. With on=1 and useDefault=1, the radios and play are enabled but file, browse and
// record are not; with useDefault=0 those three are enabled too; with on=0 all of them are
// disabled.
void CDlgFeedBack::UpdateControls(int i) {
    const Sound& s = m_sound[i];
    const BOOL on = s.on ? TRUE : FALSE;
    const BOOL own = s.on && !s.useDefault ? TRUE : FALSE;
    GetDlgItem(kIds[i].defaultRadio)->EnableWindow(on);
    GetDlgItem(kIds[i].ownRadio)->EnableWindow(on);
    CheckDlgButton(kIds[i].defaultRadio, s.useDefault ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kIds[i].ownRadio, s.useDefault ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(kIds[i].audio, on ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(kIds[i].play)->EnableWindow(on);
    for (int id : {kIds[i].file, kIds[i].browse, kIds[i].record}) {
        GetDlgItem(id)->EnableWindow(own);
    }
    // Happens for instance when DefaultSoundPath has no document and returns an empty path.
    if (m_sound[i].file.IsEmpty()) {
        m_sound[i].file = kNoFile;
    }
    SetDlgItemText(kIds[i].file, m_sound[i].file);
}

void CDlgFeedBack::OnClicked(UINT id) {
    for (int i = 0; i < 3; ++i) {
        const FeedbackIds& ids = kIds[i];
        if (static_cast<int>(id) == ids.audio) {
            OnAudioBox(i);
        } else if (static_cast<int>(id) == ids.defaultRadio) {
            OnDefaultRadio(i, true);
        } else if (static_cast<int>(id) == ids.ownRadio) {
            OnOwnFileRadio(i);
        } else if (static_cast<int>(id) == ids.browse) {
            OnBrowse(i);
        } else if (static_cast<int>(id) == ids.record) {
            OnRecord(i);
        } else if (static_cast<int>(id) == ids.play) {
            OnPlay(i);
        }
    }
}

// Passes false so that ticking the box refreshes the row without turning an own-file choice back
// into the default.
void CDlgFeedBack::OnAudioBox(int i) {
    m_sound[i].on = IsDlgButtonChecked(kIds[i].audio) ? 1 : 0;
    OnDefaultRadio(i, false);
}

// A real click selects the default; with clicked=false the earlier choice stands. In both cases a
// row set to default gets its path fetched again from the document.
void CDlgFeedBack::OnDefaultRadio(int i, bool clicked) {
    if (clicked) {
        m_sound[i].useDefault = 1;
    }
    if (m_sound[i].useDefault) {
        m_sound[i].file = DefaultSoundPath(i);
    }
    UpdateControls(i);
}

void CDlgFeedBack::OnOwnFileRadio(int i) {
    m_sound[i].useDefault = 0;
    UpdateControls(i);
}

void CDlgFeedBack::OnBrowse(int i) {
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    u"MP3 Sound File (*.mp3)|*.mp3;||", this);
    if (dlg.DoModal() == IDOK) {
        TakeOwnFile(i, dlg.GetPathName());
    }
}

// The inputs must be set before DoModal, because the recorder reads them while it opens. An empty
// result means nothing was recorded, and the row then keeps the file it had.
void CDlgFeedBack::OnRecord(int i) {
    CDlgNarrationRecorder recorder(this);
    recorder.m_bShowOptions = 0;
    recorder.m_strRecordingFolder = m_strRecordingFolder;
    recorder.m_playbackSink = m_playbackSink;
    if (recorder.DoModal() == IDOK && !recorder.m_strRecordingFile.IsEmpty()) {
        TakeOwnFile(i, recorder.m_strRecordingFile);
    }
}

// Stores the path twice on purpose: m_sound[i].file is what the row shows and plays, and
// OnDefaultRadio may overwrite it, while m_ownFile[i] survives that and is what OnOK writes to the
// document.
void CDlgFeedBack::TakeOwnFile(int i, const CString& path) {
    m_sound[i].file = path;
    m_ownFile[i] = path;
    SetDlgItemText(kIds[i].file, path);
}

// Can be called repeatedly. The player was given a pointer to this dialog, so it is stopped and
// destroyed before the dialog closes.
void CDlgFeedBack::ReleasePlayer() {
    if (m_player) {
        m_player->Stop();
        m_player.reset();
    }
    m_bPlaying = 0;
}

// Works as a toggle across all rows: while a sound is playing, pressing play on any row just stops
// it, and another press is needed to start the next one.
void CDlgFeedBack::OnPlay(int i) {
    if (m_bPlaying && m_player && m_player->IsPlaying()) {
        ReleasePlayer();
        return;
    }
    // A sound that ended by itself leaves m_bPlaying set, so the flag is cleared here and the
    // press goes on to start a new sound.
    if (m_bPlaying) {
        m_bPlaying = 0;
        if (m_player) {
            m_player->Stop();
        }
    }
    if (!m_player) {
        m_player = std::make_unique<CAudioPlay>(this, m_playbackSink.c_str());
    }
    if (m_sound[i].useDefault) {
        m_player->Play(DefaultSoundPath(i));
    } else if (m_sound[i].file.CompareNoCase(CString(kNoFile)) != 0) {
        m_player->Play(m_sound[i].file);
    }
    m_bPlaying = 1;
}

// The arrays must stay in the order of the Feedback enum, and i must be 0 to 2.
CString CDlgFeedBack::DefaultSoundPath(int i) const {
    if (!m_pDoc) {
        return CString();
    }
    if (m_bAssessmentSet) {
        const CString* paths[] = {&m_pDoc->DefaultAssessmentAudioCorrect,
                                  &m_pDoc->DefaultAssessmentAudioWrong,
                                  &m_pDoc->DefaultAssessmentAudioTryAgain};
        return *paths[i];
    }
    const CString* paths[] = {&m_pDoc->DefaultAudioCorrect, &m_pDoc->DefaultAudioWrong,
                              &m_pDoc->DefaultAudioTryAgain};
    return *paths[i];
}

// Points straight into the document, so writing through the result changes it at once. Null when
// there is no document.
CString* CDlgFeedBack::OwnFileField(int i) const {
    if (!m_pDoc) {
        return nullptr;
    }
    if (m_bAssessmentSet) {
        CString* fields[] = {&m_pDoc->AssessmentAudioCorrectFile, &m_pDoc->AssessmentAudioWrongFile,
                             &m_pDoc->AssessmentAudioTryAgainFile};
        return fields[i];
    }
    CString* fields[] = {&m_pDoc->AudioCorrectFile, &m_pDoc->AudioWrongFile, &m_pDoc->AudioTryAgainFile};
    return fields[i];
}

void CDlgFeedBack::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    // An empty m_ownFile[i] means no file was picked in this session, and the document's field is
    // then left alone.
    for (int i = 0; i < 3; ++i) {
        CString* field = OwnFileField(i);
        if (field && !m_ownFile[i].IsEmpty()) {
            *field = m_ownFile[i];
        }
    }
    ReleasePlayer();
    EndDialog(IDOK);
}

// The document is untouched, but the handlers have already changed m_sound, so a caller should use
// the members only after IDOK.
void CDlgFeedBack::OnCancel() {
    ReleasePlayer();
    CDialog::OnCancel();
}
