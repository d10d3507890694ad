#include "clock/SizeRows.h"

std::optional<std::int32_t> PercentOfSizeRow(int row)
{
    if (row < 0 || row >= static_cast<int>(kSizeRows.size()))
        return std::nullopt;
    return kSizeRows[static_cast<std::size_t>(row)];
}
