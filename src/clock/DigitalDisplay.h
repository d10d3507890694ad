#pragma once
#include <string>

#include "framework/Picture.h"
#include "framework/Ref.h"

class Window1;

/// The digital buffer: Digi scaled to Canvas1, the time text and the AM/PM text below it.
Ref<Picture> ComposeDigitalDisplay(class Window1& window, const std::string& timeText, const std::string& ampm);
