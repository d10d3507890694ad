#pragma once
#include "framework/RectControl.h"

/// A value above the maximum shows a full bar.
class ProgressBar : public RectControl {
public:
    ProgressBar(Window& owner, std::string name);

    int Value() const { return m_value; }
    void SetValue(int value);
    int Maximum() const { return m_maximum; }
    void SetMaximum(int maximum);

private:
    void show();
    int m_value = 0;
    int m_maximum = 100;
};
