#pragma once

/// Draws the dock tile's clock: alarmclock128 with its mask, the hub and the hands, and shows it.
/// The second hand is drawn only when asked for (the time of day).
void DrawDockClock(double h, double m, bool withSecondHand, double s);
