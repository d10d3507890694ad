/*
 * Declares a rectangle control with rounded corners whose fill, border and corner size are set
 * from code.
 */
#pragma once
#include "framework/Color.h"
#include "framework/RectControl.h"

class RoundRectangle : public RectControl {
public:
    RoundRectangle(Window& owner, std::string name);

    void SetFillColor(Color color);
    void SetBorderColor(Color color);
    void SetBorderWidth(int width);
    void SetOval(int ovalWidth, int ovalHeight);
};
