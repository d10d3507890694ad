#pragma once
// The window controls the program places on its windows.
#include "framework/BevelButton.h"
#include "framework/Canvas.h"
#include "framework/CheckBox.h"
#include "framework/GroupBox.h"
#include "framework/MoviePlayer.h"
#include "framework/ProgressBar.h"
#include "framework/PushButton.h"
#include "framework/RoundRectangle.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"
