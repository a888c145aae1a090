// Sound previews of the question editors and the feedback dialog: a hidden child window
// "Audio player" (id 1) of the owner and background playback of one file at a time.
#pragma once

#include "platform/media/SoundPlayer.h"
#include "platform/ui/window/Wnd.h"

class CAudioPlay {
public:
    // sinkElement: the audio sink ("" for the desktop's output; tests pass "fakesink").
    explicit CAudioPlay(CWnd* parent, const char* sinkElement = "");
    virtual ~CAudioPlay();
    // Starts the file and returns at once; a new file replaces the one playing.
    void Play(const CString& file);
    void Stop();
    BOOL IsPlaying();
    const CString& GetFileName() const { return m_fileName; }

private:
    CString m_fileName;
    CWnd m_control;
    kv::media::SoundPlayer m_player;
};
