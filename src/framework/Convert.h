#pragma once
#include <cstdint>
#include <string>

/// The one conversion of a Double to a 32-bit integer: truncation toward zero, saturating at the
/// Int32 range; NaN gives 0. Every drawing value and random pick goes through it.
std::int32_t ToInt32(double value);

/// Decimal text of a number; whole numbers as plain digits ("5", "12", "0", "-3").
std::string Str(double value);

/// The leading decimal number of a text ("05" gives 5, " 7 apples" gives 7); 0 when there is none.
double Val(const std::string& text);
