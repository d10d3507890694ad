#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "framework/MoviePlayer.h"
#include "framework/SoundOutput.h"

// Closing must never wait for a sound thread that missed being told: the program closes the output
// as it exits, and a hang there would keep a quit program running.
TEST(SoundOutput, ClosesAtOnceWhateverItsThreadIsDoing)
{
    setenv("PULSE_SERVER", "unix:/nonexistent/horavel/native", 1);
    SetSilentPlaybackForTesting(false);
    std::atomic<bool> done{false};
    std::thread watchdog([&done] {
        for (int waited = 0; waited < 200 && !done; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!done) {
            std::fputs("closing the sound output hung\n", stderr);
            std::_Exit(1);
        }
    });
    for (int round = 0; round < 2000; ++round) {
        StartSoundOutput();
        CloseSoundOutput();
    }
    done = true;
    watchdog.join();
    SetSilentPlaybackForTesting(true);
    unsetenv("PULSE_SERVER");
}
