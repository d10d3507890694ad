/*
 * Table tests of the numeric conversions: ToInt32's truncation and clamping, Str's short form of a
 * double and Val's reading of a leading number.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/Convert.h"

// Values out of range clamp to the int32 limits and NaN gives 0; 2147483647.5 truncates to the
// maximum rather than overflowing.
TEST(Convert, ToInt32TruncatesTowardZeroAndSaturates)
{
    const struct {
        double value;
        std::int32_t expected;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {1e30, std::numeric_limits<std::int32_t>::max()},
        {-1e30, std::numeric_limits<std::int32_t>::min()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {2147483647.5, std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ToInt32(c.value), c.expected);
    }
}

// Whole numbers carry no decimal point, and a third prints seven digits after the point.
TEST(Convert, StrWritesWholeNumbersAsPlainDigits)
{
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {5, "5"}, {12, "12"}, {0, "0"}, {-3, "-3"}, {0.5, "0.5"}, {1.0 / 3, "0.3333333"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Str(c.value), c.expected);
    }
}

// Leading spaces are skipped, reading stops at the first character that cannot continue the
// number, and text with no number, including nan and a lone minus, gives 0.
TEST(Convert, ValReadsTheLeadingNumber)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"05", 5}, {"5", 5},   {"24", 24},     {"", 0},      {"abc", 0},
        {" 7x", 7}, {"-3.5", -3.5}, {"1e2", 100}, {"nan", 0}, {"-", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Val(c.text), c.expected);
    }
}
