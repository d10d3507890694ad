/*
 * Fills a Date's fields once, at construction, from a replaceable clock source or else the local
 * system time.
 */
#include "framework/Date.h"

#include <ctime>
#include <utility>

namespace {
std::function<Date::Fields()>& clockSource()
{
    static std::function<Date::Fields()> source;
    return source;
}

Date::Fields systemClock()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, so both are shifted to calendar values.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}
}

Date::Date()
{
    const Fields now = clockSource() ? clockSource()() : systemClock();
    m_year = now.year;
    m_month = now.month;
    m_day = now.day;
    m_hour = now.hour;
    m_minute = now.minute;
    m_second = now.second;
}

void Date::SetClockSource(std::function<Fields()> source) { clockSource() = std::move(source); }
