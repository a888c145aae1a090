// GStreamer, loaded (dlopen) and started on first use rather than at the program's start.
#pragma once

#include "platform/base/system/LazyLibrary.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>
#include <gst/video/video.h>

namespace kv::media {
// The GStreamer functions this layer calls. The headers' inline unref helpers call
// gst_mini_object_unref, so that one is called instead (on GST_MINI_OBJECT_CAST).
struct GstFunctions {
    decltype(&gst_init_check) init_check;
    decltype(&gst_object_unref) object_unref;
    decltype(&gst_mini_object_unref) mini_object_unref;
    decltype(&gst_element_factory_make) element_factory_make;
    decltype(&gst_element_set_state) element_set_state;
    decltype(&gst_element_get_bus) element_get_bus;
    decltype(&gst_element_get_static_pad) element_get_static_pad;
    decltype(&gst_element_link_many) element_link_many;
    decltype(&gst_element_send_event) element_send_event;
    decltype(&gst_bin_add_many) bin_add_many;
    decltype(&gst_pipeline_new) pipeline_new;
    decltype(&gst_bus_timed_pop_filtered) bus_timed_pop_filtered;
    decltype(&gst_bus_pop_filtered) bus_pop_filtered;
    decltype(&gst_bus_add_watch) bus_add_watch;
    decltype(&gst_caps_new_simple) caps_new_simple;
    decltype(&gst_sample_get_caps) sample_get_caps;
    decltype(&gst_sample_get_buffer) sample_get_buffer;
    decltype(&gst_buffer_map) buffer_map;
    decltype(&gst_buffer_unmap) buffer_unmap;
    decltype(&gst_buffer_get_size) buffer_get_size;
    decltype(&gst_pad_add_probe) pad_add_probe;
    decltype(&gst_event_new_eos) event_new_eos;
    decltype(&gst_util_set_object_arg) util_set_object_arg;
    decltype(&gst_filename_to_uri) filename_to_uri;
    decltype(&gst_video_info_from_caps) video_info_from_caps;
    decltype(&gst_video_frame_map) video_frame_map;
    decltype(&gst_video_frame_unmap) video_frame_unmap;
    decltype(&gst_app_sink_try_pull_preroll) app_sink_try_pull_preroll;
    decltype(&gst_discoverer_new) discoverer_new;
    decltype(&gst_discoverer_discover_uri) discoverer_discover_uri;
    decltype(&gst_discoverer_info_get_result) discoverer_info_get_result;
    decltype(&gst_discoverer_info_get_duration) discoverer_info_get_duration;
    decltype(&gst_discoverer_info_get_video_streams) discoverer_info_get_video_streams;
    decltype(&gst_discoverer_video_info_get_width) discoverer_video_info_get_width;
    decltype(&gst_discoverer_video_info_get_height) discoverer_video_info_get_height;
    decltype(&gst_discoverer_stream_info_list_free) discoverer_stream_info_list_free;
};

// GStreamer, loaded and started (gst_init) on its first Get; nullptr when it cannot be (then
// nothing plays, records or probes, and Error says why).
LazyLibrary<GstFunctions>& GStreamerLibrary();
// The functions, once GStreamerLibrary().Get() answered them.
const GstFunctions& Gst();
// gst_message_unref, gst_caps_unref, gst_sample_unref and the like.
template <class MiniObject> void UnrefMiniObject(MiniObject* object) {
    Gst().mini_object_unref(GST_MINI_OBJECT_CAST(object));
}
} // namespace kv::media
