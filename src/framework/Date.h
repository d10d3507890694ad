#pragma once
#include <functional>

/// The local date and time when the object was made.
class Date {
public:
    Date();
    int Year() const { return m_year; }
    int Month() const { return m_month; }
    int Day() const { return m_day; }
    int Hour() const { return m_hour; }
    int Minute() const { return m_minute; }
    int Second() const { return m_second; }

    struct Fields {
        int year, month, day, hour, minute, second;
    };
    /// Replaces the clock (tests); an empty function restores the system clock.
    static void SetClockSource(std::function<Fields()> source);

private:
    int m_year, m_month, m_day, m_hour, m_minute, m_second;
};
