#pragma once
#include <array>
#include <cstdint>
#include <optional>

/// The sizes the Size pop-up offers, by row: 50, 75 and 100 per cent.
inline constexpr std::array<std::int32_t, 3> kSizeRows = {50, 75, 100};

/// The size a row of the Size pop-up stands for; nothing for any other row.
std::optional<std::int32_t> PercentOfSizeRow(int row);

/// The row of the Size pop-up that offers the size; nothing for any other size.
std::optional<int> SizeRowOfPercent(std::int32_t percent);
