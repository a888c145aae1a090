// Named pipes for tests of code that must never wait on one: the watchdog opens each pipe for
// writing after a delay, so that a reader blocked on it wakes (seeing an empty file) instead of
// hanging the test, and tells whether it had to.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kvtest {
// Makes a FIFO at path (parents created); false when it cannot.
bool MakeFifo(const std::string& path);

class FifoWatchdog {
public:
    FifoWatchdog(std::vector<std::string> fifos, int seconds);
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;
    // True when a reader was found waiting on one of the pipes.
    bool Fired() const { return m_fired; }

private:
    std::vector<std::string> m_fifos;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopping = false;
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};
} // namespace kvtest
