// What gst-discoverer-1.0 reports of a recorded file: the kind of its audio stream, its length
// and bit rate. The program is run with an argument vector (g_spawn_sync, no shell).
#pragma once

#include "support/ToolCheck.h"
#include <glib.h>

#include <cstdlib>
#include <regex>
#include <string>

namespace kvtest {
struct Mp3Report {
    bool ran = false;  // the program could be run
    std::string codec; // "MPEG-1 Layer 3 (MP3)"
    double seconds = -1;
    long bitRate = 0; // bits per second
};

inline Mp3Report DiscoverAudio(const std::string& path) {
    Mp3Report report;
    gchar* argv[] = {const_cast<gchar*>("gst-discoverer-1.0"), const_cast<gchar*>(path.c_str()), nullptr};
    gchar* out = nullptr;
    gint status = 0;
    if (!g_spawn_sync(nullptr, argv, nullptr,
                      static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDERR_TO_DEV_NULL), nullptr,
                      nullptr, &out, nullptr, &status, nullptr)) {
        return report;
    }
    report.ran = true;
    const std::string text = out ? out : "";
    g_free(out);
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"(audio #0: ([^\n]+))"))) {
        report.codec = m[1];
    }
    if (std::regex_search(text, m, std::regex(R"(Duration: (\d+):(\d+):(\d+\.\d+))"))) {
        report.seconds = std::stod(m[1]) * 3600 + std::stod(m[2]) * 60 + std::stod(m[3]);
    }
    if (std::regex_search(text, m, std::regex(R"(\n\s*Bitrate: (\d+))"))) {
        report.bitRate = std::stol(m[1]);
    }
    return report;
}
} // namespace kvtest

// Ends the test when gst-discoverer-1.0 cannot be run: a failure with CI=true, else a skip.
#define KV_REQUIRE_DISCOVERER(report)                                                                        \
    do {                                                                                                     \
        if (!(report).ran) {                                                                                 \
            KV_REQUIRE_OR_SKIP("gst-discoverer-1.0 is missing (gstreamer1.0-plugins-base-apps)");            \
        }                                                                                                    \
    } while (0)
