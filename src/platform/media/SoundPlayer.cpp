/*
 * Plays one sound file at a time on a playbin pipeline. Play builds and starts the pipeline, and
 * Release, shared by Stop, the destructor and the failure paths, takes it down. The end of a file
 * is noticed either by a bus watch on the main loop or by a call to IsPlaying; both lead to Ended,
 * which releases the pipeline and then calls the end handler.
 */
#include "platform/media/SoundPlayer.h"

#include "platform/media/GstLibrary.h"

#include <filesystem>
#include <string>

namespace kv::media {
struct SoundPlayer::Impl {
    std::string sink;
    GstElement* pipeline = nullptr;
    guint watch = 0;
    bool playing = false;
    bool paused = false;
    std::function<void()> onEnd;

    // May be called in any state. The watch goes first because it holds a pointer to this object,
    // and the pipeline must reach the NULL state before its last reference is dropped.
    void Release() {
        if (watch != 0) {
            g_source_remove(watch);
            watch = 0;
        }
        if (pipeline) {
            Gst().element_set_state(pipeline, GST_STATE_NULL);
            Gst().object_unref(pipeline);
            pipeline = nullptr;
        }
        playing = false;
        paused = false;
    }

    // The end of the file or a failure: the pipeline goes, then the end handler runs once.
    void Ended() {
        if (!playing) {
            return;
        }
        // The handler may call Play, so the old pipeline has to be gone before it runs; releasing
        // afterwards would stop the new file.
        Release();
        if (onEnd) {
            std::function<void()> handler = onEnd; // the handler may replace itself
            handler();
        }
    }

    static gboolean OnBusMessage(GstBus*, GstMessage* msg, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        if (GST_MESSAGE_TYPE(msg) == GST_MESSAGE_EOS || GST_MESSAGE_TYPE(msg) == GST_MESSAGE_ERROR) {
            self->watch = 0; // this source ends with the FALSE returned below
            self->Ended();
            return FALSE;
        }
        return TRUE;
    }
};

SoundPlayer::SoundPlayer(const char* sinkElement) : m_impl(std::make_unique<Impl>()) {
    m_impl->sink = sinkElement ? sinkElement : "";
}

SoundPlayer::~SoundPlayer() {
    m_impl->Release();
}

bool SoundPlayer::Play(const CString& path) {
    // The current sound stops even if the new file then turns out to be missing.
    m_impl->Release();
    std::error_code ec;
    const std::filesystem::path file(path.ToUtf8());
    if (!GStreamerLibrary().Get() || path.IsEmpty() || !std::filesystem::is_regular_file(file, ec)) {
        return false;
    }
    gchar* uri = Gst().filename_to_uri(std::filesystem::absolute(file, ec).string().c_str(), nullptr);
    if (!uri) {
        return false;
    }
    GstElement* playbin = Gst().element_factory_make("playbin", nullptr);
    if (!playbin) {
        g_free(uri);
        return false;
    }
    g_object_set(playbin, "uri", uri, nullptr);
    g_free(uri);
    // Audio only: a sound file with a cover picture opens no video window.
    g_object_set(playbin, "video-sink", Gst().element_factory_make("fakesink", nullptr), nullptr);
    if (!m_impl->sink.empty()) {
        // If the named sink cannot be made, playbin keeps its default output.
        if (GstElement* sink = Gst().element_factory_make(m_impl->sink.c_str(), nullptr)) {
            // Not every sink has this property. With it set, a sink that discards sound still runs
            // at playing speed.
            if (g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "sync")) {
                g_object_set(sink, "sync", TRUE, nullptr);
            }
            g_object_set(playbin, "audio-sink", sink, nullptr);
        }
    }
    // Stored before the start, so that Release can clean up a failed one.
    m_impl->pipeline = playbin;
    if (Gst().element_set_state(playbin, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        m_impl->Release();
        return false;
    }
    m_impl->playing = true;
    // Without a handler no watch is added, and the end is found when IsPlaying is called.
    if (m_impl->onEnd) {
        GstBus* bus = Gst().element_get_bus(playbin);
        m_impl->watch = Gst().bus_add_watch(bus, &Impl::OnBusMessage, m_impl.get());
        Gst().object_unref(bus);
    }
    return true;
}

void SoundPlayer::Stop() {
    m_impl->Release();
}

void SoundPlayer::Pause() {
    if (m_impl->pipeline && m_impl->playing && !m_impl->paused) {
        Gst().element_set_state(m_impl->pipeline, GST_STATE_PAUSED);
        m_impl->paused = true;
    }
}

void SoundPlayer::Resume() {
    if (m_impl->pipeline && m_impl->playing && m_impl->paused) {
        Gst().element_set_state(m_impl->pipeline, GST_STATE_PLAYING);
        m_impl->paused = false;
    }
}

bool SoundPlayer::IsPaused() const {
    return m_impl->playing && m_impl->paused;
}

// Looks for an end or error message without waiting, so this call may itself run the end handler.
bool SoundPlayer::IsPlaying() {
    if (!m_impl->pipeline || !m_impl->playing) {
        return false;
    }
    GstBus* bus = Gst().element_get_bus(m_impl->pipeline);
    GstMessage* msg =
        Gst().bus_pop_filtered(bus, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    Gst().object_unref(bus);
    if (msg) {
        UnrefMiniObject(msg);
        m_impl->Ended();
    }
    // Read again after Ended, because the handler may have started another file, which makes this
    // true.
    return m_impl->playing;
}

void SoundPlayer::SetEndHandler(std::function<void()> handler) {
    m_impl->onEnd = std::move(handler);
}
} // namespace kv::media
