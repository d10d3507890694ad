#pragma once
#include <cstdint>

class Graphics;

// The clock renderer works its drawing values out as Doubles and converts each one only where it is
// handed to a drawing call.

/// An integer size or product as a Double.
double D(std::int32_t v);

/// Degrees per minute (and per second), and per hour.
constexpr double kMinuteFactor = 6.0;
constexpr double kHourFactor = 30.0;

struct Oval {
    double x, y, width, height;
};

/// A hand: its pen and the line from its start (x1, y1) to its end (x2, y2).
struct Hand {
    double penWidth, penHeight;
    double x1, y1, x2, y2;
};

/// Size and position of a text; y is the baseline.
struct TextPlacement {
    double size, x, y;
};

/// The angle in radians of a hand's value: (3.14 x (value x factor)) / 180, with 3.14 for pi.
double HandAngle(double value, double factor);

/// A hand of length L from (x1, y1) at the value's angle; 0 degrees points up, angles turn clockwise.
Hand MakeHand(double penWidth, double penHeight, double x1, double y1, double length, double value,
              double factor);

/// Sets the hand's pen and draws its line; the colour is the caller's.
void DrawHand(Graphics& g, const Hand& hand);
void FillOval(Graphics& g, const Oval& oval);
