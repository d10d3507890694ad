#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/MoviePlayer.h"
#include "framework/Runtime.h"

int main(int argc, char** argv)
{
    // Tests never need a display, also when CTest lists them at build time.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    RuntimeInit();
    SetSilentPlaybackForTesting(true);
    return RUN_ALL_TESTS();
}
