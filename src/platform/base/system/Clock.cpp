/*
 * Sends every time query and pause through one replaceable source, looked up anew on each call, so
 * a newly installed clock takes effect at once. The global pointer owns nothing and has no lock: a
 * source must outlive its installation, and swaps must not race with readers.
 */
#include "platform/base/system/Clock.h"

#include <chrono>
#include <thread>

namespace kv {
namespace {
ClockSource* g_clock = nullptr;

// Rounds down where plain division rounds towards zero. For -1500 ms it gives -2 seconds, which
// leaves a millisecond field of 500 instead of a negative one.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
} // namespace

std::int64_t SystemClock::NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::uint64_t SystemClock::TickMilliseconds() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SystemClock::Sleep(unsigned milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Remembers the clock it replaces, so nested manual clocks must be destroyed in reverse order of
// creation.
ManualClock::ManualClock(std::int64_t nowMilliseconds) : m_now(nowMilliseconds), m_previous(SetClock(this)) {}

ManualClock::~ManualClock() {
    SetClock(m_previous);
}

void ManualClock::Advance(std::int64_t milliseconds) {
    m_now += milliseconds;
    // A negative step moves the wall time back but leaves the tick count, which must not decrease.
    if (milliseconds > 0) {
        m_tick += static_cast<std::uint64_t>(milliseconds);
    }
}

ClockSource* SetClock(ClockSource* clock) {
    ClockSource* old = g_clock;
    g_clock = clock;
    return old;
}

ClockSource& GetClock() {
    static SystemClock system;
    return g_clock ? *g_clock : system;
}

std::int64_t CurrentTimeSeconds() {
    return FloorDiv(GetClock().NowMilliseconds(), 1000);
}

int CurrentMillisecondField() {
    const std::int64_t ms = GetClock().NowMilliseconds();
    return static_cast<int>(ms - FloorDiv(ms, 1000) * 1000);
}

std::uint64_t GetTickCount64() {
    return GetClock().TickMilliseconds();
}

void SleepMilliseconds(unsigned milliseconds) {
    GetClock().Sleep(milliseconds);
}
} // namespace kv
