// Sound recording into MP3 files through GStreamer: the desktop's default input (autoaudiosrc)
// through lamemp3enc into a file. The pipeline is built element by element; the file is a
// property of the file sink, never pipeline text.
#pragma once

#include "platform/base/strings/CString.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kv::media {
// The input element and the properties it is given (as strings, set through GStreamer's own
// property parsing): "autoaudiosrc" by default; tests take "audiotestsrc" (made live, so the
// file lasts as long as the recording) or a source that cannot open.
struct RecordingSource {
    std::string factory = "autoaudiosrc";
    std::vector<std::pair<std::string, std::string>> properties;
};
// Replaces the source of every recording started afterwards; returns the one it replaces.
RecordingSource SetRecordingSource(RecordingSource source);
const RecordingSource& GetRecordingSource();

struct RecordingSettings {
    // Bit rate of the encoder in kbit/s; a rate MP3 lacks at 44,100 Hz gives the nearest one.
    int bitRate = 224;
    int sampleRate = 44100;
    int channels = 2;
    // Nothing is written until a block of samples peaks above noiseLevel percent of full scale.
    bool startOnNoise = false;
    int noiseLevel = 10;
    // Silence (blocks below 1 % of full scale) beyond cutSilenceSeconds in a row is left out, so a
    // long pause or a silent end keeps only that much.
    bool cutSilence = false;
    int cutSilenceSeconds = 2;
};

// Error numbers of Start (0: started).
enum RecordError {
    kRecordStarted = 0,
    kRecordNoInputDevice = 1,
    kRecordNoEncoder = 2,
    kRecordCannotWriteFile = 3,
    kRecordAlreadyRecording = 4,
    kRecordNoMediaLibrary = 5, // GStreamer cannot be loaded or started
};
// The text of an error number ("" for 0).
CString RecordErrorText(int error);

class SoundRecorder {
public:
    SoundRecorder();
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    // Starts recording into the file (created or replaced); 0 when it runs, else an error number.
    int Start(const CString& path, const RecordingSettings& settings);
    // While paused the input is read and thrown away, so the file has no gap.
    void Pause();
    void Resume();
    // Ends the recording; the file is complete when it returns. False when nothing was recording
    // or the end could not be written.
    bool Stop();
    bool IsRecording() const;
    bool IsPaused() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
} // namespace kv::media
