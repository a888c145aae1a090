// DOS and Unix times of the headers at the edges of their ranges.
#include "publish/zip/ZipSourceProperties.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Runs the test body in a fixed time zone, restoring the caller's afterwards.
class InZone {
public:
    explicit InZone(const char* zone) {
        const char* old = std::getenv("TZ");
        m_had = old != nullptr;
        if (m_had) {
            m_old = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InZone() {
        if (m_had) {
            setenv("TZ", m_old.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool m_had = false;
    std::string m_old;
};

TEST(ZipTimes, UnixAndDosTimesAtTheEdgesOfTheirRanges) {
    InZone utc("UTC");
    struct Case {
        const char* what;
        std::int64_t t;
        DWORD unix;
        DWORD dos;
    };
    const Case cases[] = {
        // 2017-07-14 02:40:00
        {"in range", 1500000000, 1500000000,
         (((2017u - 1980) << 9 | 7 << 5 | 14) << 16) | (2 << 11 | 40 << 5)},
        // 1960-01-01 12:34:56: Unix time moves to 1 January 1970, same time of day; DOS to 1980
        {"before 1970", -315573904, 45296, (1u << 5 | 1) << 16},
        // 1975-05-05 05:05:05: DOS dates begin in 1980
        {"before 1980", 168498305, 168498305, (1u << 5 | 1) << 16},
        // 2040-06-01 08:00:00: Unix time moves to 31 December 2037, same time of day
        {"after 2037", 2222150400, 2145859200, (((2040u - 1980) << 9 | 6 << 5 | 1) << 16) | (8 << 11)},
        // odd seconds round down to two-second steps
        {"odd second", 1500000001, 1500000001,
         (((2017u - 1980) << 9 | 7 << 5 | 14) << 16) | (2 << 11 | 40 << 5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::ZipUnixTime(c.t), c.unix) << c.what;
        EXPECT_EQ(kv::ZipDosDateTime(c.t), c.dos) << c.what;
    }
}

// The Unix time is the moment itself also while daylight saving time is in force.
TEST(ZipTimes, UnixTimeIgnoresDaylightSaving) {
    InZone berlin("CET-1CEST,M3.5.0,M10.5.0/3"); // a rule, so no time-zone data is needed
    const std::int64_t summer = 1500000000;      // 2017-07-14 04:40:00 in Berlin (CEST)
    EXPECT_EQ(kv::ZipUnixTime(summer), 1500000000u);
    EXPECT_EQ(kv::ZipDosDateTime(summer), (((2017u - 1980) << 9 | 7 << 5 | 14) << 16) | (4 << 11 | 40 << 5));
}

} // namespace
