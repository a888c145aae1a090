/*
 * Supplies the GStreamer function table through one process-wide LazyLibrary object. That object
 * is given the library names, a function that fills the table by symbol name and a function that
 * starts GStreamer through the filled table. Callers check the result of GStreamerLibrary().Get()
 * first, and then make their calls through Gst().
 */
#include "platform/media/GstLibrary.h"

namespace kv::media {
namespace {
// Each member takes its type from the GStreamer headers, but the compiler can't check the string
// against it, so the two must name the same function. A new function needs a member in
// GstFunctions and a line here.
void BindGst(LibraryBinder& lib, GstFunctions& f) {
    lib.Bind(f.init_check, "gst_init_check");
    lib.Bind(f.object_unref, "gst_object_unref");
    lib.Bind(f.mini_object_unref, "gst_mini_object_unref");
    lib.Bind(f.element_factory_make, "gst_element_factory_make");
    lib.Bind(f.element_set_state, "gst_element_set_state");
    lib.Bind(f.element_get_bus, "gst_element_get_bus");
    lib.Bind(f.element_get_static_pad, "gst_element_get_static_pad");
    lib.Bind(f.element_link_many, "gst_element_link_many");
    lib.Bind(f.element_send_event, "gst_element_send_event");
    lib.Bind(f.bin_add_many, "gst_bin_add_many");
    lib.Bind(f.pipeline_new, "gst_pipeline_new");
    lib.Bind(f.bus_timed_pop_filtered, "gst_bus_timed_pop_filtered");
    lib.Bind(f.bus_pop_filtered, "gst_bus_pop_filtered");
    lib.Bind(f.bus_add_watch, "gst_bus_add_watch");
    lib.Bind(f.caps_new_simple, "gst_caps_new_simple");
    lib.Bind(f.sample_get_caps, "gst_sample_get_caps");
    lib.Bind(f.sample_get_buffer, "gst_sample_get_buffer");
    lib.Bind(f.buffer_map, "gst_buffer_map");
    lib.Bind(f.buffer_unmap, "gst_buffer_unmap");
    lib.Bind(f.buffer_get_size, "gst_buffer_get_size");
    lib.Bind(f.pad_add_probe, "gst_pad_add_probe");
    lib.Bind(f.event_new_eos, "gst_event_new_eos");
    lib.Bind(f.util_set_object_arg, "gst_util_set_object_arg");
    lib.Bind(f.filename_to_uri, "gst_filename_to_uri");
    lib.Bind(f.video_info_from_caps, "gst_video_info_from_caps");
    lib.Bind(f.video_frame_map, "gst_video_frame_map");
    lib.Bind(f.video_frame_unmap, "gst_video_frame_unmap");
    lib.Bind(f.app_sink_try_pull_preroll, "gst_app_sink_try_pull_preroll");
    lib.Bind(f.discoverer_new, "gst_discoverer_new");
    lib.Bind(f.discoverer_discover_uri, "gst_discoverer_discover_uri");
    lib.Bind(f.discoverer_info_get_result, "gst_discoverer_info_get_result");
    lib.Bind(f.discoverer_info_get_duration, "gst_discoverer_info_get_duration");
    lib.Bind(f.discoverer_info_get_video_streams, "gst_discoverer_info_get_video_streams");
    lib.Bind(f.discoverer_video_info_get_width, "gst_discoverer_video_info_get_width");
    lib.Bind(f.discoverer_video_info_get_height, "gst_discoverer_video_info_get_height");
    lib.Bind(f.discoverer_stream_info_list_free, "gst_discoverer_stream_info_list_free");
}

// Returns nullptr on success and the error text otherwise. It calls through the table it is handed
// and not through Gst(), because it is itself a step of the start that Gst() relies on.
const char* StartGst(const GstFunctions& f) {
    return f.init_check(nullptr, nullptr, nullptr) != FALSE ? nullptr : "GStreamer did not start";
}
} // namespace

LazyLibrary<GstFunctions>& GStreamerLibrary() {
    // Never destroyed: other threads may still call into it while the process exits.
    static auto* library = new LazyLibrary<GstFunctions>(
        "GStreamer (sound and video)",
        {KV_SONAME_GSTREAMER_1_0, KV_SONAME_GSTAPP_1_0, KV_SONAME_GSTVIDEO_1_0, KV_SONAME_GSTPBUTILS_1_0},
        &BindGst, &StartGst);
    return *library;
}

// Dereferences without a check, so Get() must already have returned non-null; UnrefMiniObject has
// the same precondition.
const GstFunctions& Gst() {
    return *GStreamerLibrary().Get();
}
} // namespace kv::media
