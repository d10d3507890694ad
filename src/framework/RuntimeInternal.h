#pragma once
// Framework-internal: the window list that Window keeps up to date.
class Window;

void RegisterWindow(Window* window);
void UnregisterWindow(Window* window);
void SetActiveWindow(Window* window);
