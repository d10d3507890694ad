/*
 * Only MenuBar's destructor is defined; everything else comes from MenuItem.
 */
#include "framework/MenuBar.h"

MenuBar::~MenuBar() = default;
