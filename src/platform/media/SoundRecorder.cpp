/*
 * Records from an input element through conversion and an MP3 encoder into a file. Start builds
 * the chain, and a probe just ahead of the encoder decides block by block what is kept, which is
 * how pausing, start-on-noise and the silence cut work while the pipeline itself keeps running.
 * The probe runs on the streaming thread, the public methods on the caller's. Stop sends an end of
 * stream and waits for it, so the encoder can finish the file before the pipeline is released.
 */
#include "platform/media/SoundRecorder.h"

#include "platform/media/GstLibrary.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace kv::media {
namespace {
// Shared by all recorders and read when Start runs; a later change does not touch a recording
// under way.
RecordingSource& Source() {
    static RecordingSource source;
    return source;
}

// Blocks that peak below this percentage of full scale count as silence.
constexpr int kSilenceLevel = 1;

// Peak of a block of interleaved signed 16-bit samples, in percent of full scale.
int PeakPercent(GstBuffer* buffer) {
    GstMapInfo map;
    // A block that cannot be read counts as silent, so start-on-noise or the silence cut may drop
    // it.
    if (!Gst().buffer_map(buffer, &map, GST_MAP_READ)) {
        return 0;
    }
    int peak = 0;
    const auto* samples = reinterpret_cast<const std::int16_t*>(map.data);
    for (gsize i = 0; i < map.size / 2; ++i) {
        // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    Gst().buffer_unmap(buffer, &map);
    // The division rounds down: a peak of 327 gives 0 and counts as silence, 328 gives 1 and does
    // not.
    return peak * 100 / 32768;
}
} // namespace

RecordingSource SetRecordingSource(RecordingSource source) {
    RecordingSource previous = Source();
    Source() = std::move(source);
    return previous;
}

const RecordingSource& GetRecordingSource() {
    return Source();
}

CString RecordErrorText(int error) {
    switch (error) {
    case kRecordStarted:
        return CString();
    case kRecordNoInputDevice:
        return CString(u"No sound input device could be opened.");
    case kRecordNoEncoder:
        return CString(u"The MP3 encoder is not installed.");
    case kRecordCannotWriteFile:
        return CString(u"The recording file cannot be written.");
    case kRecordAlreadyRecording:
        return CString(u"A recording is already running.");
    case kRecordNoMediaLibrary: {
        // The loader's own reason is preferred to the general text.
        const CString why = GStreamerLibrary().Error();
        return why.IsEmpty() ? CString(u"GStreamer (sound and video) could not be started.") : why;
    }
    default:
        break;
    }
    CString text;
    text.Format("Unknown recording error %d.", error);
    return text;
}

// The two atomics are shared between threads. The plain settings are written by Start before the
// pipeline runs and then used by the probe.
struct SoundRecorder::Impl {
    GstElement* pipeline = nullptr;
    // Read by the streaming thread in the pad probe.
    std::atomic<bool> paused{false};
    std::atomic<bool> waitingForNoise{false};
    int noiseLevel = 10;
    // Silence cut: the longest silence kept (0: no cut) and the silence running now.
    guint64 silenceKept = 0;
    guint64 silenceRun = 0;
    int bytesPerSecond = 44100 * 4;

    void Release() {
        if (pipeline) {
            // Stopping comes first, as it ends the streaming thread; clearing the pause flag
            // earlier could let a last block through.
            Gst().element_set_state(pipeline, GST_STATE_NULL);
            Gst().object_unref(pipeline);
            pipeline = nullptr;
        }
        paused = false;
        waitingForNoise = false;
    }

    // Blocks are thrown away while paused, with start-on-noise until the first loud one, and with
    // the silence cut once a silence has lasted longer than it may.
    static GstPadProbeReturn OnBuffer(GstPad*, GstPadProbeInfo* info, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
        if (self->paused || !buffer) {
            return GST_PAD_PROBE_DROP;
        }
        const int peak = PeakPercent(buffer);
        // The block that ends the wait is itself kept. A noise level of 0 lets the first block
        // through.
        if (self->waitingForNoise) {
            if (peak < self->noiseLevel) {
                return GST_PAD_PROBE_DROP;
            }
            self->waitingForNoise = false;
        }
        if (self->silenceKept > 0) {
            if (peak >= kSilenceLevel) {
                self->silenceRun = 0;
            } else {
                // Turns bytes into nanoseconds: 17640 bytes at 176400 per second add 0.1 s. With 2
                // s kept, twenty such blocks pass, as the total must exceed the limit, and the
                // twenty-first is dropped. The next loud block starts the count again.
                self->silenceRun += Gst().buffer_get_size(buffer) * GST_SECOND / self->bytesPerSecond;
                if (self->silenceRun > self->silenceKept) {
                    return GST_PAD_PROBE_DROP;
                }
            }
        }
        return GST_PAD_PROBE_OK;
    }

    // An error posted on the bus within the time (the source failed to open, the file failed).
    bool FailedWithin(GstClockTime timeout) {
        GstBus* bus = Gst().element_get_bus(pipeline);
        GstMessage* msg = Gst().bus_timed_pop_filtered(bus, timeout, GST_MESSAGE_ERROR);
        Gst().object_unref(bus);
        if (msg) {
            UnrefMiniObject(msg);
            return true;
        }
        return false;
    }
};

SoundRecorder::SoundRecorder() : m_impl(std::make_unique<Impl>()) {}

SoundRecorder::~SoundRecorder() {
    if (m_impl->pipeline) {
        // Stop rather than Release, so a recording still running gets a proper end; this can wait
        // as long as Stop does.
        Stop();
    }
}

int SoundRecorder::Start(const CString& path, const RecordingSettings& settings) {
    if (m_impl->pipeline) {
        return kRecordAlreadyRecording;
    }
    if (!GStreamerLibrary().Get()) {
        return kRecordNoMediaLibrary;
    }
    const RecordingSource& source = Source();
    GstElement* src = Gst().element_factory_make(source.factory.c_str(), nullptr);
    if (!src) {
        return kRecordNoInputDevice;
    }
    GstElement* encoder = Gst().element_factory_make("lamemp3enc", nullptr);
    if (!encoder) {
        Gst().object_unref(src);
        return kRecordNoEncoder;
    }
    for (const auto& [name, value] : source.properties) {
        // A property the element does not have is skipped.
        if (g_object_class_find_property(G_OBJECT_GET_CLASS(src), name.c_str())) {
            Gst().util_set_object_arg(G_OBJECT(src), name.c_str(), value.c_str());
        }
    }
    // A test source would run faster than time: it records at the pace of a microphone.
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(src), "is-live")) {
        g_object_set(src, "is-live", TRUE, nullptr);
    }
    GstElement* pipeline = Gst().pipeline_new("recorder");
    GstElement* convert = Gst().element_factory_make("audioconvert", nullptr);
    GstElement* resample = Gst().element_factory_make("audioresample", nullptr);
    GstElement* format = Gst().element_factory_make("capsfilter", nullptr);
    GstElement* sink = Gst().element_factory_make("filesink", nullptr);
    // The probe depends on this format: PeakPercent reads 16-bit samples, and the byte rate below
    // assumes two bytes for each.
    GstCaps* caps = Gst().caps_new_simple(
        "audio/x-raw", "format", G_TYPE_STRING, "S16LE", "layout", G_TYPE_STRING, "interleaved", "rate",
        G_TYPE_INT, settings.sampleRate, "channels", G_TYPE_INT, settings.channels, nullptr);
    g_object_set(format, "caps", caps, nullptr);
    UnrefMiniObject(caps);
    g_object_set(encoder, "target", 1, "bitrate", settings.bitRate, "cbr", TRUE, nullptr);
    g_object_set(sink, "location", path.ToUtf8().c_str(), nullptr);
    // The pipeline takes over the elements here, so releasing it frees them all.
    Gst().bin_add_many(GST_BIN_CAST(pipeline), src, convert, resample, format, encoder, sink, nullptr);
    const bool linked = Gst().element_link_many(src, convert, resample, format, encoder, sink, nullptr);
    m_impl->pipeline = pipeline;
    if (!linked) {
        m_impl->Release();
        return kRecordNoInputDevice;
    }
    m_impl->noiseLevel = std::clamp(settings.noiseLevel, 0, 100);
    m_impl->waitingForNoise = settings.startOnNoise;
    m_impl->silenceKept =
        settings.cutSilence ? static_cast<guint64>(std::max(settings.cutSilenceSeconds, 1)) * GST_SECOND : 0;
    m_impl->silenceRun = 0;
    // 44100 Hz in stereo gives 176400. The lower limit keeps the probe from dividing by zero.
    m_impl->bytesPerSecond = std::max(settings.sampleRate * settings.channels * 2, 1);
    // Here the samples are already converted but not yet encoded, so dropped blocks never reach
    // the encoder.
    GstPad* pad = Gst().element_get_static_pad(format, "src");
    Gst().pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, &Impl::OnBuffer, m_impl.get(), nullptr);
    Gst().object_unref(pad);

    // The file sink opens its file on the way to READY, the source its device on the way to PAUSED.
    if (Gst().element_set_state(sink, GST_STATE_READY) == GST_STATE_CHANGE_FAILURE) {
        m_impl->Release();
        return kRecordCannotWriteFile;
    }
    // An input may fail only after the state change has returned, so the bus is watched a moment
    // longer.
    if (Gst().element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE ||
        m_impl->FailedWithin(100 * GST_MSECOND)) {
        // Released first to close the file, which the sink has already created and which is then
        // removed.
        m_impl->Release();
        std::remove(path.ToUtf8().c_str());
        return kRecordNoInputDevice;
    }
    return kRecordStarted;
}

void SoundRecorder::Pause() {
    // Start does not clear the flag, so setting it while idle would make the next recording begin
    // paused.
    if (m_impl->pipeline) {
        m_impl->paused = true;
    }
}

void SoundRecorder::Resume() {
    m_impl->paused = false;
}

bool SoundRecorder::Stop() {
    if (!m_impl->pipeline) {
        return false;
    }
    // The end of stream runs through the encoder, which writes its last frames, to the file.
    Gst().element_send_event(m_impl->pipeline, Gst().event_new_eos());
    GstBus* bus = Gst().element_get_bus(m_impl->pipeline);
    GstMessage* msg = Gst().bus_timed_pop_filtered(
        bus, 10 * GST_SECOND, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    Gst().object_unref(bus);
    // No message within ten seconds counts as incomplete, as does an error. The pipeline is
    // released either way.
    const bool complete = msg && GST_MESSAGE_TYPE(msg) == GST_MESSAGE_EOS;
    if (msg) {
        UnrefMiniObject(msg);
    }
    m_impl->Release();
    return complete;
}

bool SoundRecorder::IsRecording() const {
    return m_impl->pipeline != nullptr;
}

bool SoundRecorder::IsPaused() const {
    return m_impl->pipeline != nullptr && m_impl->paused;
}
} // namespace kv::media
