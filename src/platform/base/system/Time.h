// CTime: a point in time as a signed 64-bit count of seconds since 1 January 1970 UTC.
// The components and Format use local time; the Gmt forms use UTC.
#pragma once

#include "platform/base/strings/CString.h"

#include <cstdint>
#include <ctime>

class CTimeSpan {
public:
    constexpr CTimeSpan() = default;
    constexpr CTimeSpan(std::int64_t seconds) : m_span(seconds) {}
    constexpr CTimeSpan(long days, int hours, int minutes, int seconds)
        : m_span(((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}
    constexpr std::int64_t GetTotalSeconds() const { return m_span; }
    constexpr std::int64_t GetTotalMinutes() const { return m_span / 60; }
    constexpr std::int64_t GetTotalHours() const { return m_span / 3600; }
    constexpr std::int64_t GetDays() const { return m_span / 86400; }
    constexpr int GetHours() const { return static_cast<int>(GetTotalHours() - GetDays() * 24); }
    constexpr int GetMinutes() const { return static_cast<int>(GetTotalMinutes() - GetTotalHours() * 60); }
    constexpr int GetSeconds() const { return static_cast<int>(m_span - GetTotalMinutes() * 60); }
    constexpr auto operator<=>(const CTimeSpan&) const = default;

private:
    std::int64_t m_span = 0;
};

class CTime {
public:
    constexpr CTime() = default;
    constexpr CTime(std::int64_t seconds) : m_time(seconds) {}
    // A local date and time; dst -1 lets the system decide whether summer time applies.
    CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);

    // The current time, from the clock seam.
    static CTime GetCurrentTime();

    constexpr std::int64_t GetTime() const { return m_time; }
    int GetYear() const;
    int GetMonth() const; // 1 to 12
    int GetDay() const;   // 1 to 31
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 Sunday to 7 Saturday

    std::tm GetLocalTm() const;
    std::tm GetGmtTm() const;
    // strftime conversions (%Y %m %d %H %M %S %A %B %c ...) in the C locale.
    CString Format(const CString& format) const;
    CString FormatGmt(const CString& format) const;

    constexpr auto operator<=>(const CTime&) const = default;
    constexpr CTimeSpan operator-(const CTime& o) const { return CTimeSpan(m_time - o.m_time); }
    constexpr CTime operator+(const CTimeSpan& s) const { return CTime(m_time + s.GetTotalSeconds()); }
    constexpr CTime operator-(const CTimeSpan& s) const { return CTime(m_time - s.GetTotalSeconds()); }
    CTime& operator+=(const CTimeSpan& s) {
        m_time += s.GetTotalSeconds();
        return *this;
    }
    CTime& operator-=(const CTimeSpan& s) {
        m_time -= s.GetTotalSeconds();
        return *this;
    }

private:
    std::int64_t m_time = 0;
};
