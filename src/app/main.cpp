/*
 * Runs runtime set-up, class registration, the program, the release at exit, then runtime exit.
 */
#include "app/Startup.h"
#include "framework/Runtime.h"

int main()
{
    RuntimeInit();
    initialize();
    Main();
    finalize();
    return RuntimeExit();
}
