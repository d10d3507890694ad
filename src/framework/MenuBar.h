#pragma once
#include "framework/MenuItem.h"

/// The root of a menu tree; a window shows its menu bar above its content.
class MenuBar : public MenuItem {
public:
    ~MenuBar() override;
};
