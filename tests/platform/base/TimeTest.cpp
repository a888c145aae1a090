#include "platform/base/system/Time.h"
#include "platform/base/system/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// Runs the test body in UTC so that local components are predictable.
class TimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        m_had = tz != nullptr;
        if (tz) {
            m_saved = tz;
        }
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override {
        if (m_had) {
            ::setenv("TZ", m_saved.c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    bool m_had = false;
    std::string m_saved;
};

TEST_F(TimeTest, ComponentsAndFormat) {
    const CTime t(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(t.GetTime(), 1709211909);
    EXPECT_EQ(t.GetYear(), 2024);
    EXPECT_EQ(t.GetMonth(), 2);
    EXPECT_EQ(t.GetDay(), 29);
    EXPECT_EQ(t.GetHour(), 13);
    EXPECT_EQ(t.GetMinute(), 5);
    EXPECT_EQ(t.GetSecond(), 9);
    EXPECT_EQ(t.GetDayOfWeek(), 5); // Thursday
    EXPECT_EQ(t.Format("%Y-%m-%d %H:%M:%S %A %B"), CString("2024-02-29 13:05:09 Thursday February"));
    EXPECT_EQ(t.FormatGmt("%d%m%y"), CString("290224"));
    const CTime later = t + CTimeSpan(1, 2, 3, 4);
    EXPECT_EQ((later - t).GetTotalSeconds(), 93784);
    EXPECT_EQ((later - t).GetHours(), 2);
    EXPECT_LT(t, later);
}

TEST_F(TimeTest, CurrentTimeComesFromTheClockSeam) {
    kv::ManualClock clock(1700000000123LL);
    EXPECT_EQ(CTime::GetCurrentTime().GetTime(), 1700000000);
    EXPECT_EQ(kv::CurrentMillisecondField(), 123);
    kv::SleepMilliseconds(70);
    EXPECT_EQ(kv::CurrentMillisecondField(), 193);
    EXPECT_EQ(kv::GetTickCount64(), 70u);
    clock.Set(-1); // one millisecond before 1970
    EXPECT_EQ(kv::CurrentTimeSeconds(), -1);
    EXPECT_EQ(kv::CurrentMillisecondField(), 999);
}

TEST(Clock, SystemClockIsInstalledByDefault) {
    const std::int64_t now = kv::CurrentTimeSeconds();
    EXPECT_GT(now, 1600000000);
    {
        kv::ManualClock fixed(5000);
        EXPECT_EQ(kv::CurrentTimeSeconds(), 5);
    }
    EXPECT_GE(kv::CurrentTimeSeconds(), now);
}
} // namespace
