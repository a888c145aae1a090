// WAV files for the sound tests, made in the test with audiotestsrc and wavenc.
#pragma once

#include <gst/gst.h>

#include <string>

namespace kvtest {
// A WAV file of about `seconds` of a test tone, made with audiotestsrc and wavenc.
inline bool MakeWav(const std::string& path, double seconds) {
    if (!gst_init_check(nullptr, nullptr, nullptr)) {
        return false;
    }
    GstElement* pipeline = gst_pipeline_new(nullptr);
    GstElement* src = gst_element_factory_make("audiotestsrc", nullptr);
    GstElement* enc = gst_element_factory_make("wavenc", nullptr);
    GstElement* sink = gst_element_factory_make("filesink", nullptr);
    if (!pipeline || !src || !enc || !sink) {
        return false;
    }
    // 1024 samples a buffer at 44100 Hz.
    g_object_set(src, "num-buffers", static_cast<int>(seconds * 44100 / 1024), nullptr);
    g_object_set(sink, "location", path.c_str(), nullptr);
    gst_bin_add_many(GST_BIN(pipeline), src, enc, sink, nullptr);
    bool ok = gst_element_link_many(src, enc, sink, nullptr);
    if (ok) {
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
        GstBus* bus = gst_element_get_bus(pipeline);
        GstMessage* msg = gst_bus_timed_pop_filtered(
            bus, 10 * GST_SECOND, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
        ok = msg && GST_MESSAGE_TYPE(msg) == GST_MESSAGE_EOS;
        if (msg) {
            gst_message_unref(msg);
        }
        gst_object_unref(bus);
    }
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return ok;
}

} // namespace kvtest
