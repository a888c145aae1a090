// The clock seam: current time, the millisecond field of the system time, a monotonic tick
// count and pauses, all through one replaceable source so that tests can fix the time.
#pragma once

#include <cstdint>

namespace kv {
class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Milliseconds since 1 January 1970 UTC.
    virtual std::int64_t NowMilliseconds() = 0;
    // Milliseconds since an arbitrary start; never goes back.
    virtual std::uint64_t TickMilliseconds() = 0;
    virtual void Sleep(unsigned milliseconds) = 0;
};

// The system's clocks.
class SystemClock : public ClockSource {
public:
    std::int64_t NowMilliseconds() override;
    std::uint64_t TickMilliseconds() override;
    void Sleep(unsigned milliseconds) override;
};

// A clock that moves only when told to (Sleep advances it). Installs itself for its lifetime.
class ManualClock : public ClockSource {
public:
    explicit ManualClock(std::int64_t nowMilliseconds = 0);
    ~ManualClock() override;
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Set(std::int64_t nowMilliseconds) { m_now = nowMilliseconds; }
    void Advance(std::int64_t milliseconds);
    std::int64_t NowMilliseconds() override { return m_now; }
    std::uint64_t TickMilliseconds() override { return m_tick; }
    void Sleep(unsigned milliseconds) override { Advance(milliseconds); }

private:
    std::int64_t m_now;
    std::uint64_t m_tick = 0;
    ClockSource* m_previous;
};

// Installs a source (nullptr: the system clock); returns the one it replaces.
ClockSource* SetClock(ClockSource* clock);
ClockSource& GetClock();

// Seconds since 1970 UTC.
std::int64_t CurrentTimeSeconds();
// The millisecond field (0 to 999) of the current system time.
int CurrentMillisecondField();
std::uint64_t GetTickCount64();
void SleepMilliseconds(unsigned milliseconds);
} // namespace kv
