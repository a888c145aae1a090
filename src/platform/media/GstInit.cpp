/*
 * Starts GStreamer under a once flag, so later callers just get the first result.
 */
#include "platform/media/GstInit.h"

#include <gst/gst.h>

#include <mutex>

namespace kv::media {
bool InitGStreamer() {
    static bool ok = false;
    static std::once_flag once;
    std::call_once(once, [] { ok = gst_init_check(nullptr, nullptr, nullptr) != FALSE; });
    return ok;
}
} // namespace kv::media
