/*
 * Turns a row number into the time it holds; row 25, for example, gives 25 / 12 + 1 = 3 and 5 *
 * (25 % 12) = 5, so 3:05.
 */
#include "lesson/HalfDayTable.h"

HalfDayTime HalfDayRow(int r)
{
    if (r <= 10)
        return {1, 5 * (r + 1)};
    if (r == 11)
        return {1, 0};
    return {r / 12 + 1, 5 * (r % 12)};
}
