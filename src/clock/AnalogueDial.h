#pragma once
#include <string>

#include "framework/Picture.h"
#include "framework/Ref.h"

class Window1;

/// The dial buffer of the time of day: the dial picture scaled to cvs, the AM/PM label, the hub, the
/// minute and hour hands, the red disc, the second hand and the centre dot.
Ref<Picture> ComposeTimeOfDayDial(class Window1& window, double h, double m, double s, const std::string& ampm);
/// The dial buffer of the quiz: the dial picture, the label, the hub, the minute and hour hands.
Ref<Picture> ComposeQuizDial(class Window1& window, double h, double m, const std::string& ampm);
