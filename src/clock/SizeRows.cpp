/*
 * Maps pop-up rows to kSizeRows by index, and sizes to rows by linear search. An out-of-range row
 * or an unlisted size gives nullopt; 75 maps to row 1.
 */
#include "clock/SizeRows.h"

std::optional<std::int32_t> PercentOfSizeRow(int row)
{
    if (row < 0 || row >= static_cast<int>(kSizeRows.size()))
        return std::nullopt;
    return kSizeRows[static_cast<std::size_t>(row)];
}

std::optional<int> SizeRowOfPercent(std::int32_t percent)
{
    for (std::size_t row = 0; row < kSizeRows.size(); ++row)
        if (kSizeRows[row] == percent)
            return static_cast<int>(row);
    return std::nullopt;
}
