/*
 * Keeps a sound block's controls in step with its stored values, lets the user choose or record a
 * file, and plays the choice. The Show functions write a placeholder into an empty path, and
 * NamesNoSound treats that placeholder like an empty path, so Toggle does not try to play it.
 * SoundPreview holds one player, made on first use and dropped by Release.
 */
#include "qeditors/SoundBlocks.h"

#include "dialogs/recorder/DlgNarrationRecorder.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "questions/ComponentQuestion.h"

namespace kv::qeditors {
namespace {
// An id the panel has no control for is passed over.
void Enable(CWnd& panel, int id, bool on) {
    if (CWnd* w = panel.GetDlgItem(id)) {
        w->EnableWindow(on ? TRUE : FALSE);
    }
}

// Changes the caller's value as well as the control: after this an empty path holds the
// placeholder, so test it with NamesNoSound rather than IsEmpty.
void ShowPath(CWnd& panel, int id, CString& path) {
    if (path.IsEmpty()) {
        path = kv::kBrowseRecord;
    }
    panel.SetDlgItemText(id, path);
}
} // namespace

bool NamesNoSound(const CString& path) {
    return path.IsEmpty() || path.CompareNoCase(CString(kv::kBrowseRecord)) == 0;
}

// The Audio tick follows sound.on even when blockOff greys the block, so the setting stays visible
// and unchanged. With the sound on, the default chosen and blockOff false, both radios and Play
// are enabled while Browse, Record and the path are disabled.
void ShowSoundBlock(CWnd& panel, const SoundBlockIds& ids, FeedbackSound& sound, bool blockOff) {
    const bool on = sound.on && !blockOff;
    panel.CheckDlgButton(ids.audio, sound.on ? BST_CHECKED : BST_UNCHECKED);
    Enable(panel, ids.audio, !blockOff);
    panel.CheckDlgButton(ids.defaultRadio, sound.useDefault ? BST_CHECKED : BST_UNCHECKED);
    panel.CheckDlgButton(ids.ownRadio, sound.useDefault ? BST_UNCHECKED : BST_CHECKED);
    for (int id : {ids.defaultRadio, ids.ownRadio, ids.play}) {
        Enable(panel, id, on);
    }
    for (int id : {ids.browse, ids.record, ids.path}) {
        Enable(panel, id, on && !sound.useDefault);
    }
    ShowPath(panel, ids.path, sound.path);
}

void ShowOptionSoundBlock(CWnd& panel, const OptionSoundIds& ids, OptionSound& sound, bool optionFeedback) {
    panel.CheckDlgButton(ids.audio, sound.on ? BST_CHECKED : BST_UNCHECKED);
    Enable(panel, ids.audio, optionFeedback);
    for (int id : {ids.play, ids.browse, ids.record, ids.path}) {
        Enable(panel, id, sound.on != FALSE);
    }
    ShowPath(panel, ids.path, sound.path);
}

void LoadSoundButtons(CWnd& panel, CBitmapButton& play, int playId, CBitmapButton& record, int recordId) {
    play.LoadBitmaps(IDB_PLAY, IDB_PLAY_PRESSED, IDB_PLAY, IDB_PLAY_DISABLED);
    play.AutoLoad(static_cast<UINT>(playId), &panel);
    // The size comes from the loaded bitmap, so this has to follow the loading.
    play.SizeToContent();
    record.LoadBitmaps(IDB_RECORD, IDB_RECORD_PRESSED, IDB_RECORD, IDB_RECORD_DISABLED);
    record.AutoLoad(static_cast<UINT>(recordId), &panel);
    record.SizeToContent();
}

// On cancel the path keeps its old value and the result is false.
bool BrowseForSound(CString& path) {
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    u"MP3 Sound File (*.mp3)|*.mp3;||", nullptr, 0, TRUE);
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    path = dlg.GetPathName();
    return true;
}

bool RecordSound(CString& path, const CString& folder, const std::string& playbackSink) {
    CDlgNarrationRecorder recorder(nullptr);
    recorder.m_bShowOptions = 0;
    recorder.m_strRecordingFolder = folder;
    recorder.m_playbackSink = playbackSink;
    // OK without a recorded file counts as a cancel, so an existing path is not replaced by an
    // empty one.
    if (recorder.DoModal() != IDOK || recorder.m_strRecordingFile.IsEmpty()) {
        return false;
    }
    path = recorder.m_strRecordingFile;
    return true;
}

const CString& SoundPreview::PlayingFile() const {
    // The function returns a reference, so the empty result needs a string that outlives the call.
    static const CString none;
    return m_player ? m_player->GetFileName() : none;
}

void SoundPreview::Release() {
    if (m_player) {
        m_player->Stop();
        m_player.reset();
    }
    m_bPlaying = FALSE;
}

// A press while the sound is heard stops it and drops the player. If the sound has ended by
// itself, m_bPlaying is still set but IsPlaying is false, so the flag is cleared, the player
// stopped and reused, and the same press plays again.
void SoundPreview::Toggle(const CString& path) {
    if (m_bPlaying) {
        if (m_player && m_player->IsPlaying()) {
            Release();
            return;
        }
        if (m_player) {
            m_bPlaying = FALSE;
            m_player->Stop();
        }
        if (m_bPlaying) {
            return;
        }
    }
    if (!m_player) {
        m_player = std::make_unique<CAudioPlay>(m_owner, m_sink.c_str());
    }
    if (!NamesNoSound(path)) {
        m_player->Play(path);
    }
    m_bPlaying = TRUE;
}
} // namespace kv::qeditors
