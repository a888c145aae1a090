/*
 * Converts between CTime's seconds and calendar fields through the C library, with std::tm in
 * between. The constructor goes from local fields to seconds; the getters break the count down
 * afresh on each call, in the process's time zone. Both Format variants end in FormatTm and differ
 * only in the zone of the std::tm they hand it.
 */
#include "platform/base/system/Time.h"

#include "platform/base/system/Clock.h"

#include <clocale>
#include <iomanip>
#include <locale>
#include <sstream>

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = dst;
    const std::time_t v = ::mktime(&t);
    // mktime answers -1 when it cannot represent the time; that becomes 0, the start of 1970 UTC.
    m_time = v == static_cast<std::time_t>(-1) ? 0 : static_cast<std::int64_t>(v);
}

CTime CTime::GetCurrentTime() {
    return CTime(kv::CurrentTimeSeconds());
}

std::tm CTime::GetLocalTm() const {
    std::tm t{};
    const std::time_t v = static_cast<std::time_t>(m_time);
    ::localtime_r(&v, &t);
    return t;
}

std::tm CTime::GetGmtTm() const {
    std::tm t{};
    const std::time_t v = static_cast<std::time_t>(m_time);
    ::gmtime_r(&v, &t);
    return t;
}

int CTime::GetYear() const {
    return GetLocalTm().tm_year + 1900;
}
int CTime::GetMonth() const {
    return GetLocalTm().tm_mon + 1;
}
int CTime::GetDay() const {
    return GetLocalTm().tm_mday;
}
int CTime::GetHour() const {
    return GetLocalTm().tm_hour;
}
int CTime::GetMinute() const {
    return GetLocalTm().tm_min;
}
int CTime::GetSecond() const {
    return GetLocalTm().tm_sec;
}
int CTime::GetDayOfWeek() const {
    return GetLocalTm().tm_wday + 1;
}

namespace {
CString FormatTm(const std::tm& t, const CString& format) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::put_time(&t, format.ToUtf8().c_str());
    return CString::FromUtf8(out.str());
}
} // namespace

CString CTime::Format(const CString& format) const {
    return FormatTm(GetLocalTm(), format);
}

CString CTime::FormatGmt(const CString& format) const {
    return FormatTm(GetGmtTm(), format);
}
