#pragma once
#include <string>

#include "framework/RectControl.h"

/// A frame around other controls, which move with it.
class GroupBox : public RectControl {
public:
    GroupBox(Window& owner, std::string name);
    void SetCaption(const std::string& caption);
};
