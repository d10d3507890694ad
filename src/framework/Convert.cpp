#include "framework/Convert.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

std::int32_t ToInt32(double value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<std::int32_t>(value);
}

std::string Str(double value)
{
    // Beyond 1e15 a double no longer holds every whole number; those fall back to the general form.
    if (std::trunc(value) == value && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 7);
    return std::string(buffer.data(), result.ptr);
}

double Val(const std::string& text)
{
    std::string_view rest(text);
    const auto start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return 0;
    rest.remove_prefix(start);

    bool negative = false;
    if (rest.front() == '+' || rest.front() == '-') {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    // from_chars also reads "inf" and "nan", which are not numbers in the program's texts.
    if (rest.empty() || !(std::isdigit(static_cast<unsigned char>(rest.front())) || rest.front() == '.'))
        return 0;

    double value = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), value);
    return negative ? -value : value;
}
