#pragma once

/// The hour (1 to 12) and minute (0 to 55) of a row of the half-day table.
struct HalfDayTime {
    int hour;
    int minute;
};

/// Row r (0 to 143): rows 0 to 10 are 1:05 to 1:55, row 11 is 1:00, and from row 12 on every hour
/// starts with its full hour: row 12 (h - 1) + m / 5 holds h:m.
HalfDayTime HalfDayRow(int r);
