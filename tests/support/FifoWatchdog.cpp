/*
 * Creates named pipes and runs a thread that frees readers stuck on them. After the initial delay
 * the thread tries the pipes every 100 milliseconds until the destructor stops it. Opening and
 * closing the write end gives a blocked reader its end of file.
 */
#include "support/FifoWatchdog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace kvtest {
bool MakeFifo(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Decides the result alone: a folder error makes this fail too, as does a path that already
    // exists.
    return ::mkfifo(path.c_str(), 0600) == 0;
}

FifoWatchdog::FifoWatchdog(std::vector<std::string> fifos, int seconds) : m_fifos(std::move(fifos)) {
    m_thread = std::thread([this, seconds] {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto next = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!m_stop.wait_until(lock, next, [this] { return m_stopping; })) {
            // Opening for writing without blocking succeeds only while a reader has the pipe open.
            for (const std::string& fifo : m_fifos) {
                const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    m_fired = true;
                    ::close(fd);
                }
            }
            next = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        }
    });
}

FifoWatchdog::~FifoWatchdog() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex so the thread cannot miss the wake-up between testing the flag and
        // going to sleep.
        m_stopping = true;
    }
    m_stop.notify_all();
    m_thread.join();
}
} // namespace kvtest
