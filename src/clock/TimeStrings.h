#pragma once
#include <string>

// The clock tick's time texts from its Double hour, minute and second values.

/// Time of day: the 12-hour hour with two digits; midnight stays "00".
std::string TimeOfDayHourText(double h);
/// Quiz: the 12-hour hour with two digits; hour 24 is "12".
std::string QuizDisplayHourText(double h);
/// Quiz: the 24-hour hour with two digits, "01" to "24".
std::string QuizTwentyFourHourText(double h);
/// "PM" from hour 12 on, else "AM".
std::string AmPmText(double h);
/// A minute or second with two digits.
std::string TwoDigitText(double v);
/// The digital display's time: the 24-hour hour when chosen, else the 12-hour one of the mode.
std::string DigitalTimeText(bool show24hrclock, const std::string& twelveHour, const std::string& twentyfourhour,
                            const std::string& minute, const std::string& second);
