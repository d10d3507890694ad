/*
 * Init sizes the main window's tables (145 hour and minute pairs, 289 movies and numbers, 6
 * questions) and sets count3 to 255. Window1() returns the one implicit instance.
 */
#include "clock/Window1.h"

#include "framework/Runtime.h"

Window1::Window1() : Window("Window1") {}

void Window1::Init()
{
    HoursMinutes.assign(145, {});
    TimeMovie.assign(289, nullptr);
    count3 = 255;
    numArray.assign(289, 0);
    QuestionArray.assign(6, nullptr);
}

Ref<class Window1> Window1() { return ImplicitInstance<class Window1>("Window1"); }
