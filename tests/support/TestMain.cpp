#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/MoviePlayer.h"
#include "framework/Runtime.h"

int main(int argc, char** argv)
{
    // Tests never need a display, also when CTest lists them at build time, and read and write text in
    // one locale whatever the machine's.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    testing::InitGoogleTest(&argc, argv);
    RuntimeInit();
    SetSilentPlaybackForTesting(true);
    const int status = RUN_ALL_TESTS();
    RuntimeExit();
    return status;
}
