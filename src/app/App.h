#pragma once
#include "framework/Application.h"
#include "framework/Ref.h"

/// The program's application object.
class App : public Application {
};

/// The registered application object.
Ref<class App> App();
