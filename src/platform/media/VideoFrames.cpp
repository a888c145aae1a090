/*
 * Reads a video's size and duration, and takes its first picture, without playing it. Both jobs
 * first turn the path into a file URI, which also rejects a missing file before GStreamer is
 * loaded. ProbeVideo asks the discoverer, while ReadFirstVideoFrame pauses a playbin and copies
 * the frame waiting in its sink. Both block the caller while they wait, with the given timeout as
 * the limit for that wait.
 */
#include "platform/media/MediaFrames.h"

#include "platform/base/files/Path.h"
#include "platform/media/GstLibrary.h"

namespace kv::media {
namespace {
// A file: URI of the path; "" when the path does not name an existing file.
std::string FileUri(const CString& path) {
    const std::string resolved = ResolveExistingPath(path).ToUtf8();
    gchar* uri = g_filename_to_uri(resolved.c_str(), nullptr, nullptr);
    if (uri == nullptr || !g_file_test(resolved.c_str(), G_FILE_TEST_IS_REGULAR)) {
        // Also reached with a null URI, which g_free accepts.
        g_free(uri);
        return {};
    }
    std::string out(uri);
    g_free(uri);
    return out;
}

struct GstUnref {
    void operator()(gpointer p) const { Gst().object_unref(p); }
};

// Expects packed RGB, three bytes per pixel, as ReadFirstVideoFrame requests. An image that was
// never created means failure.
CxImage FrameFromSample(GstSample* sample) {
    CxImage image;
    GstVideoInfo info;
    // Caps and buffer belong to the sample and are not released here, so the sample must outlive
    // this call.
    GstCaps* caps = Gst().sample_get_caps(sample);
    GstBuffer* buffer = Gst().sample_get_buffer(sample);
    if (caps == nullptr || buffer == nullptr || !Gst().video_info_from_caps(&info, caps)) {
        return image;
    }
    GstVideoFrame frame;
    if (!Gst().video_frame_map(&frame, &info, buffer, GST_MAP_READ)) {
        return image;
    }
    const int width = GST_VIDEO_FRAME_WIDTH(&frame);
    const int height = GST_VIDEO_FRAME_HEIGHT(&frame);
    const auto* pixels = static_cast<const guint8*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0));
    const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0);
    if (width > 0 && height > 0 && image.Create(static_cast<DWORD>(width), static_cast<DWORD>(height), 24)) {
        for (int y = 0; y < height; ++y) {
            // Rows may be padded: 5 pixels take 15 bytes, but the next row can start at 16. Only
            // the stride gives the right place.
            const guint8* row = pixels + static_cast<ptrdiff_t>(y) * stride;
            for (int x = 0; x < width; ++x) {
                image.SetPixelColor(x, y, RGB(row[3 * x], row[3 * x + 1], row[3 * x + 2]));
            }
        }
    }
    // A mapped frame must be unmapped even when the image could not be created.
    Gst().video_frame_unmap(&frame);
    return image;
}
} // namespace

bool IsVideoFileExtension(const CString& extension) {
    // The names carry no leading dot, so the extension must be passed without one.
    for (const char16_t* ext : {u"avi", u"mpeg", u"mpg", u"mov", u"mp4", u"m4v", u"wmv", u"webm", u"ogv",
                                u"mkv", u"flv", u"rv", u"rm"}) {
        if (extension == ext) {
            return true;
        }
    }
    return false;
}

bool ProbeVideo(const CString& path, VideoProbe& probe, unsigned timeoutMilliseconds) {
    const std::string uri = FileUri(path);
    if (uri.empty() || !GStreamerLibrary().Get()) {
        return false;
    }
    GError* error = nullptr;
    GstDiscoverer* discoverer =
        Gst().discoverer_new(static_cast<GstClockTime>(timeoutMilliseconds) * GST_MSECOND, &error);
    if (discoverer == nullptr) {
        g_clear_error(&error);
        return false;
    }
    GstDiscovererInfo* info = Gst().discoverer_discover_uri(discoverer, uri.c_str(), &error);
    g_clear_error(&error);
    bool found = false;
    // An info object can come back for a file that could not be examined, so its result is checked
    // as well.
    if (info != nullptr && Gst().discoverer_info_get_result(info) == GST_DISCOVERER_OK) {
        GList* streams = Gst().discoverer_info_get_video_streams(info);
        if (streams != nullptr) {
            // With several video streams, the first in the list supplies the size.
            auto* video = static_cast<GstDiscovererVideoInfo*>(streams->data);
            probe.width = static_cast<int>(Gst().discoverer_video_info_get_width(video));
            probe.height = static_cast<int>(Gst().discoverer_video_info_get_height(video));
            const GstClockTime duration = Gst().discoverer_info_get_duration(info);
            // Nanoseconds, so 2.5 s is 2500000000; -1 means the length is unknown.
            probe.duration = GST_CLOCK_TIME_IS_VALID(duration) ? static_cast<long long>(duration) : -1;
            found = probe.width > 0 && probe.height > 0;
        }
        // The stream entries go with the list, so their values are read before this.
        Gst().discoverer_stream_info_list_free(streams);
    }
    if (info != nullptr) {
        g_object_unref(info);
    }
    g_object_unref(discoverer);
    return found;
}

bool ReadFirstVideoFrame(const CString& path, CxImage& frame, unsigned timeoutMilliseconds) {
    frame.Destroy();
    const std::string uri = FileUri(path);
    if (uri.empty() || !GStreamerLibrary().Get()) {
        return false;
    }
    // playbin decodes whatever the installed plug-ins can read; the frame comes out of an appsink
    // in RGB, the sound goes nowhere.
    GstElement* pipeline = Gst().element_factory_make("playbin", nullptr);
    GstElement* sink = Gst().element_factory_make("appsink", nullptr);
    GstElement* silence = Gst().element_factory_make("fakesink", nullptr);
    if (pipeline == nullptr || sink == nullptr || silence == nullptr) {
        // No element has an owner yet, so those that were made are released one by one.
        for (GstElement* e : {pipeline, sink, silence}) {
            if (e != nullptr) {
                Gst().object_unref(e);
            }
        }
        return false;
    }
    GstCaps* caps = Gst().caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGB", nullptr);
    g_object_set(sink, "caps", caps, "sync", FALSE, nullptr);
    UnrefMiniObject(caps);
    // The playbin takes over both sinks, so from here on only the pipeline is released; the sink
    // pointer stays usable while it lives.
    g_object_set(pipeline, "uri", uri.c_str(), "video-sink", sink, "audio-sink", silence, nullptr);

    bool ok = false;
    // Pausing is enough: the pipeline decodes up to the first frame and holds it in the sink.
    if (Gst().element_set_state(pipeline, GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE) {
        GstBus* bus = Gst().element_get_bus(pipeline);
        // Waits for whichever comes first, the finished pause or an error; null means the time ran
        // out.
        GstMessage* message = Gst().bus_timed_pop_filtered(
            bus, static_cast<GstClockTime>(timeoutMilliseconds) * GST_MSECOND,
            static_cast<GstMessageType>(GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR));
        if (message != nullptr && GST_MESSAGE_TYPE(message) == GST_MESSAGE_ASYNC_DONE) {
            // The pause is complete, so a frame is there already or will not come, and no further
            // waiting is needed.
            GstSample* sample = Gst().app_sink_try_pull_preroll(GST_APP_SINK_CAST(sink), 0);
            if (sample != nullptr) {
                frame = FrameFromSample(sample);
                ok = frame.IsValid();
                UnrefMiniObject(sample);
            }
        }
        if (message != nullptr) {
            UnrefMiniObject(message);
        }
        Gst().object_unref(bus);
    }
    // Also needed after a failed start, as an element must be back in the NULL state before it is
    // freed.
    Gst().element_set_state(pipeline, GST_STATE_NULL);
    Gst().object_unref(pipeline);
    return ok;
}
} // namespace kv::media
