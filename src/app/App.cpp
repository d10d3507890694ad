#include "app/App.h"

#include "framework/Runtime.h"

Ref<class App> App() { return GetAppObject().Cast<class App>(); }
