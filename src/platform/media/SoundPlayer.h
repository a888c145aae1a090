// Sound files played in the background through GStreamer's playbin (MP3, WAV, OGG, and WMA with
// the libav plugin). The file is handed over as a URI property, never as pipeline text.
#pragma once

#include "platform/base/strings/CString.h"

#include <functional>
#include <memory>

namespace kv::media {
class SoundPlayer {
public:
    // sinkElement: the audio sink's factory name ("" for the desktop's default output).
    explicit SoundPlayer(const char* sinkElement = "");
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts the file and returns at once; a file already playing is stopped first. False when
    // the file does not exist or the pipeline cannot start.
    bool Play(const CString& path);
    // Ends playback at once.
    void Stop();
    // Holds playback where it is, and goes on from there.
    void Pause();
    void Resume();
    // True while a file plays or is paused (false once it reached its end or failed).
    bool IsPlaying();
    bool IsPaused() const;
    // Called once when a file that was started reaches its end or fails (not after Stop), from
    // the thread's main loop (the toolkit's loop in the program); the handler may play again.
    void SetEndHandler(std::function<void()> handler);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
} // namespace kv::media
