#include "platform/media/SoundPlayer.h"

#include <gst/gst.h>

#include <filesystem>
#include <mutex>
#include <string>

namespace kv::media {
namespace {
bool InitSound() {
    static bool ok = false;
    static std::once_flag once;
    std::call_once(once, [] { ok = gst_init_check(nullptr, nullptr, nullptr) != FALSE; });
    return ok;
}
} // namespace

struct SoundPlayer::Impl {
    std::string sink;
    GstElement* pipeline = nullptr;
    bool playing = false;

    void Release() {
        if (pipeline) {
            gst_element_set_state(pipeline, GST_STATE_NULL);
            gst_object_unref(pipeline);
            pipeline = nullptr;
        }
        playing = false;
    }
};

SoundPlayer::SoundPlayer(const char* sinkElement) : m_impl(std::make_unique<Impl>()) {
    m_impl->sink = sinkElement ? sinkElement : "";
}

SoundPlayer::~SoundPlayer() { m_impl->Release(); }

bool SoundPlayer::Play(const CString& path) {
    m_impl->Release();
    std::error_code ec;
    const std::filesystem::path file(path.ToUtf8());
    if (!InitSound() || path.IsEmpty() || !std::filesystem::is_regular_file(file, ec)) {
        return false;
    }
    gchar* uri = gst_filename_to_uri(std::filesystem::absolute(file, ec).string().c_str(), nullptr);
    if (!uri) {
        return false;
    }
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    if (!playbin) {
        g_free(uri);
        return false;
    }
    g_object_set(playbin, "uri", uri, nullptr);
    g_free(uri);
    // Audio only: a sound file with a cover picture opens no video window.
    g_object_set(playbin, "video-sink", gst_element_factory_make("fakesink", nullptr), nullptr);
    if (!m_impl->sink.empty()) {
        if (GstElement* sink = gst_element_factory_make(m_impl->sink.c_str(), nullptr)) {
            if (g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "sync")) {
                g_object_set(sink, "sync", TRUE, nullptr);
            }
            g_object_set(playbin, "audio-sink", sink, nullptr);
        }
    }
    m_impl->pipeline = playbin;
    if (gst_element_set_state(playbin, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        m_impl->Release();
        return false;
    }
    m_impl->playing = true;
    return true;
}

void SoundPlayer::Stop() { m_impl->Release(); }

bool SoundPlayer::IsPlaying() {
    if (!m_impl->pipeline || !m_impl->playing) {
        return false;
    }
    GstBus* bus = gst_element_get_bus(m_impl->pipeline);
    while (GstMessage* msg = gst_bus_pop_filtered(
               bus, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR))) {
        m_impl->playing = false;
        gst_message_unref(msg);
    }
    gst_object_unref(bus);
    if (!m_impl->playing) {
        m_impl->Release();
    }
    return m_impl->playing;
}
} // namespace kv::media
