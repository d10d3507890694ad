/*
 * Turns a hand's value into its end point and passes the Double drawing values to Graphics,
 * converting each with ToInt32 only at the call.
 */
#include "clock/DrawingValues.h"

#include <cmath>

#include "framework/Convert.h"
#include "framework/Graphics.h"

double D(std::int32_t v) { return static_cast<double>(v); }

double HandAngle(double value, double factor) { return (3.14 * (value * factor)) / 180.0; }

Hand MakeHand(double penWidth, double penHeight, double x1, double y1, double length, double value,
              double factor)
{
    // Sine gives x and negated cosine gives y because screen y grows downward. For example, value
    // 15 with factor 6 is 90 degrees, so the end lies about one length to the right at y1.
    const double x2 = std::sin(HandAngle(value, factor)) * length + x1;
    const double y2 = -(std::cos(HandAngle(value, factor)) * length) + y1;
    return {penWidth, penHeight, x1, y1, x2, y2};
}

void DrawHand(Graphics& g, const Hand& hand)
{
    g.SetPenWidth(ToInt32(hand.penWidth));
    g.SetPenHeight(ToInt32(hand.penHeight));
    g.DrawLine(ToInt32(hand.x1), ToInt32(hand.y1), ToInt32(hand.x2), ToInt32(hand.y2));
}

void FillOval(Graphics& g, const Oval& oval)
{
    g.FillOval(ToInt32(oval.x), ToInt32(oval.y), ToInt32(oval.width), ToInt32(oval.height));
}
