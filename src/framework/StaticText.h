/*
 * A text label control backed by a QLabel; Text returns the string last given to SetText.
 */
#pragma once
#include <string>

#include "framework/Color.h"
#include "framework/RectControl.h"

class StaticText : public RectControl {
public:
    StaticText(Window& owner, std::string name);

    std::string Text() const { return m_text; }
    void SetText(const std::string& text);
    /// 0 left, 1 centred, 2 right.
    void SetTextAlign(int align);
    void SetTextColor(Color color);

private:
    std::string m_text;
};
