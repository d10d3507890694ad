/*
 * Builds the clock's time texts from Double hour, minute and second values. Each text is
 * zero-padded below ten, and the label switches to PM from hour 12.
 */
#include "clock/TimeStrings.h"

#include "framework/Convert.h"

namespace {
// The quiz tests its new texts by their own value.
std::string zeroBelowTen(const std::string& text) { return Val(text) < 10 ? "0" + text : text; }
}

std::string TimeOfDayHourText(double h)
{
    // Only hours from 13 on lose 12, so hour 12 stays 12 and hour 0 gives 00.
    const double twelveHour = h >= 13 ? h - 12 : h;
    const std::string text = Str(twelveHour);
    return twelveHour < 10 ? "0" + text : text;
}

std::string QuizDisplayHourText(double h) { return zeroBelowTen(Str(h >= 13 ? h - 12 : h)); }

std::string QuizTwentyFourHourText(double h) { return zeroBelowTen(Str(h)); }

std::string AmPmText(double h) { return h >= 12 ? "PM" : "AM"; }

std::string TwoDigitText(double v) { return v < 10 ? "0" + Str(v) : Str(v); }

std::string DigitalTimeText(bool show24hrclock, const std::string& twelveHour, const std::string& twentyfourhour,
                            const std::string& minute, const std::string& second)
{
    return (show24hrclock ? twentyfourhour : twelveHour) + ":" + minute + ":" + second;
}
