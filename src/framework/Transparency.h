#pragma once

class Window;

/// Prepares a window for transparency. Always True.
bool MakeTransparentMBS(Window& window);
/// Sets the window's transparency: 0 opaque to 255 invisible; values outside are clamped. Always True.
bool SetTransparencyMBS(Window& window, int level);
