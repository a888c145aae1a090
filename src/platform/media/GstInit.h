// GStreamer is started once per process, on first use.
#pragma once

namespace kv::media {
// False when GStreamer cannot start (then nothing plays, records or probes).
bool InitGStreamer();
} // namespace kv::media
