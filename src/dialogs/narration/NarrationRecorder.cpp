/*
 * Drives one recorder and one player through four states: recording, playing, paused and idle. A
 * button handler first checks the state, then calls the media layer, then sets the new state and
 * the enabled buttons. Paused covers both recording and playback, and m_pausedPlayback tells
 * which. m_nothingRecorded guards playback: it is set while a recording runs and cleared when it
 * is stopped.
 */
#include "dialogs/narration/NarrationRecorder.h"

#include "platform/base/files/Path.h"
#include "platform/base/system/Clock.h"

#include <glib.h>

namespace kv {
// Any index other than 0 and 1 gives the best rate, so -1 for "no selection" yields 224.
int QualityBitRate(int qualityIndex) {
    switch (qualityIndex) {
    case 0:
        return 96;
    case 1:
        return 144;
    default:
        return 224;
    }
}

CString FindSoundSettingsProgram() {
    gchar* found = g_find_program_in_path("pavucontrol");
    CString path = found ? CString::FromUtf8(found) : CString();
    // GLib allocates the found path, so it is freed here after the copy; g_free accepts null.
    g_free(found);
    return path;
}

NarrationRecorder::NarrationRecorder(const CString& recordingFolder, const char* playbackSink)
    : m_folder(PathWithSeparator(recordingFolder)), m_player(playbackSink) {
    // The handler keeps a pointer to this object, one reason it must not be copied.
    m_player.SetEndHandler([this] { PlaybackEnded(); });
}

CString NarrationRecorder::RecordingName() const {
    return PathFileName(m_recordingFile);
}

void NarrationRecorder::SetQuality(int qualityIndex) {
    m_bitRate = QualityBitRate(qualityIndex);
}

int NarrationRecorder::PressRecord() {
    if (m_state == Recording) {
        PressRecordStop();
        return 0;
    }
    // Resumes a paused recording into the same file; paused playback falls through and is ended by
    // a new recording.
    if (m_state == Paused && !m_pausedPlayback) {
        m_recorder.Resume();
        m_state = Recording;
        m_buttons.record = true;
        m_buttons.recordPause = m_buttons.recordStop = true;
        return 0;
    }
    // Idle, or playing (also paused): listening ends where a new recording begins.
    m_player.Stop();
    CString name;
    // The low 32 bits of the millisecond counter are printed as a signed number, so from 2^31 ms,
    // about 25 days, the name has a minus sign: Record-2147483648.mp3.
    name.Format("Record%d.mp3", static_cast<int>(static_cast<std::uint32_t>(GetTickCount64())));
    const CString file = m_folder + name;
    kv::media::RecordingSettings settings;
    settings.bitRate = m_bitRate;
    settings.startOnNoise = m_startOnNoise;
    settings.noiseLevel = 10;
    settings.cutSilence = m_removeSilence;
    settings.cutSilenceSeconds = 2;
    const int error = m_recorder.Start(file, settings);
    if (error != 0) {
        // A recording that did not start leaves the last one and a usable idle layout.
        ShowIdle();
        return error;
    }
    m_recordingFile = file;
    // The new file is unfinished until StopRecording clears this, which keeps PressPlay from
    // opening it.
    m_nothingRecorded = true;
    m_state = Recording;
    // The record button stays: pressed again it stops, as the dialog's instructions say.
    m_buttons.record = true;
    m_buttons.recordPause = m_buttons.recordStop = true;
    m_buttons.play = m_buttons.playPause = m_buttons.playStop = false;
    m_buttons.others = false;
    return 0;
}

void NarrationRecorder::PressRecordPause() {
    if (m_state != Recording) {
        return;
    }
    m_recorder.Pause();
    // Marks the pause as one of recording, so that PressRecord resumes it and PressPlay ignores
    // it. Stop is off meanwhile: the recording has to be resumed before it can be stopped.
    m_pausedPlayback = false;
    m_state = Paused;
    m_buttons.record = true;
    m_buttons.recordPause = m_buttons.recordStop = false;
}

void NarrationRecorder::PressRecordStop() {
    if (m_state == Recording) {
        StopRecording();
    }
}

void NarrationRecorder::StopRecording() {
    m_recorder.Stop();
    // Must come before ShowIdle, which works out the play button from this flag.
    m_nothingRecorded = false;
    ShowIdle();
}

// Also the way back after a failed start: with an earlier finished recording play is enabled,
// without one it stays off.
void NarrationRecorder::ShowIdle() {
    m_state = Idle;
    m_buttons.record = true;
    m_buttons.recordPause = m_buttons.recordStop = false;
    m_buttons.playPause = m_buttons.playStop = false;
    m_buttons.play = !m_nothingRecorded && !m_recordingFile.IsEmpty();
    m_buttons.others = true;
}

void NarrationRecorder::PressPlay() {
    if (IsPlaybackPaused()) {
        m_player.Resume();
    } else if (m_state != Recording && m_state != Paused && !m_nothingRecorded &&
               !m_recordingFile.IsEmpty()) {
        // If the player cannot start, state and buttons stay as they were.
        if (!m_player.Play(m_recordingFile)) {
            return;
        }
    } else {
        return;
    }
    m_state = Playing;
    m_buttons.play = false;
    m_buttons.playPause = m_buttons.playStop = true;
}

void NarrationRecorder::PressPlayPause() {
    if (m_state != Playing) {
        return;
    }
    m_player.Pause();
    m_pausedPlayback = true;
    m_state = Paused;
    m_buttons.play = true;
    m_buttons.playPause = m_buttons.playStop = false;
}

void NarrationRecorder::PressPlayStop() {
    if (m_state != Playing) {
        return;
    }
    m_player.Stop();
    ShowIdle();
}

void NarrationRecorder::PlaybackEnded() {
    // An end event that arrives after a pause or stop is ignored; otherwise it would turn a paused
    // playback idle.
    if (m_state != Playing) {
        return;
    }
    ShowIdle();
    if (m_onStateChanged) {
        m_onStateChanged();
    }
}
} // namespace kv
