// The narration recorder's state machine over the media layer: which button acts in which
// state, what it records or plays, which buttons are enabled afterwards, and the file names.
// The dialog shows these states; tests drive the machine without a window.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/media/SoundPlayer.h"
#include "platform/media/SoundRecorder.h"

#include <functional>

namespace kv {
// Bit rates of the quality list "Fast", "Medium", "Best".
int QualityBitRate(int qualityIndex);

struct RecorderButtons {
    bool record = true;
    bool recordPause = false;
    bool recordStop = false;
    bool play = false;
    bool playPause = false;
    bool playStop = false;
    // Add, Cancel, Settings... and the quality list (off while recording).
    bool others = true;
    bool operator==(const RecorderButtons&) const = default;
};

// The program that sets up the desktop's sound devices ("pavucontrol" on the search path); ""
// when there is none.
CString FindSoundSettingsProgram();

class NarrationRecorder {
public:
    enum State { Recording = 0, Playing = 1, Paused = 2, Idle = 3 };

    // recordingFolder: where recordings go (ends with a separator or not); playbackSink: the audio
    // sink for listening ("" for the desktop's output; tests pass "fakesink").
    explicit NarrationRecorder(const CString& recordingFolder, const char* playbackSink = "");
    NarrationRecorder(const NarrationRecorder&) = delete;
    NarrationRecorder& operator=(const NarrationRecorder&) = delete;

    // The buttons; each returns 0, or for a recording that did not start its error number
    // (the machine is then idle as before, with its previous recording).
    int PressRecord();
    void PressRecordPause();
    void PressRecordStop();
    void PressPlay();
    void PressPlayPause();
    void PressPlayStop();
    // The end of playback (from the media layer's end event, or a caller).
    void PlaybackEnded();
    // Takes effect at the next recording.
    void SetQuality(int qualityIndex);

    State GetState() const { return m_state; }
    bool IsPlaybackPaused() const { return m_state == Paused && m_pausedPlayback; }
    const RecorderButtons& Buttons() const { return m_buttons; }
    int BitRate() const { return m_bitRate; }
    // The latest recording ("" before the first) and its file name.
    const CString& RecordingFile() const { return m_recordingFile; }
    CString RecordingName() const;
    bool NothingRecorded() const { return m_nothingRecorded; }

    bool m_startOnNoise = false;
    bool m_removeSilence = false;
    // Called after the state changed without a button (the end of playback).
    std::function<void()> m_onStateChanged;

private:
    void StopRecording();
    void ShowIdle();

    CString m_folder;
    State m_state = Idle;
    bool m_pausedPlayback = false;
    int m_bitRate = 144;
    bool m_nothingRecorded = true;
    CString m_recordingFile;
    RecorderButtons m_buttons;
    kv::media::SoundRecorder m_recorder;
    kv::media::SoundPlayer m_player;
};
} // namespace kv
