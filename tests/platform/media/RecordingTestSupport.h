// Recording tests: a recording source for the life of an object, and the thread's main loop
// run until a condition holds (the player's end event arrives there).
#pragma once

#include "platform/media/SoundRecorder.h"

#include <glib.h>

#include <chrono>
#include <thread>

namespace kvtest {
class ScopedRecordingSource {
public:
    explicit ScopedRecordingSource(kv::media::RecordingSource source)
        : m_previous(kv::media::SetRecordingSource(std::move(source))) {}
    ~ScopedRecordingSource() { kv::media::SetRecordingSource(m_previous); }
    ScopedRecordingSource(const ScopedRecordingSource&) = delete;
    ScopedRecordingSource& operator=(const ScopedRecordingSource&) = delete;

private:
    kv::media::RecordingSource m_previous;
};

// A live test tone of the given wave ("sine", "silence").
inline kv::media::RecordingSource TestTone(const char* wave = "sine") {
    return {"audiotestsrc", {{"wave", wave}, {"volume", "0.5"}}};
}

inline void SleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

template <class P> bool RunMainLoopUntil(P predicate, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!predicate() && std::chrono::steady_clock::now() < end) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        SleepMs(10);
    }
    return predicate();
}
} // namespace kvtest
