#include "framework/Transparency.h"

#include <algorithm>

#include "framework/Window.h"

bool MakeTransparentMBS(Window&)
{
    // Qt windows take an opacity at any time; nothing to prepare.
    return true;
}

bool SetTransparencyMBS(Window& window, int level)
{
    window.SetTransparencyLevel(std::clamp(level, 0, 255));
    return true;
}
