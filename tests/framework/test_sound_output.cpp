#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "framework/MoviePlayer.h"
#include "framework/SoundOutput.h"
#include "support/Watchdog.h"

// Closing must never wait for a sound thread that missed being told: the program closes the output
// as it exits, and a hang there would keep a quit program running. A round takes milliseconds, so the
// watchdog times each round on its own: many rounds on a busy machine add up to no hang.
TEST(SoundOutput, ClosesAtOnceWhateverItsThreadIsDoing)
{
    constexpr int kRounds = 2000;
    setenv("PULSE_SERVER", "unix:/nonexistent/horavel/native", 1);
    SetSilentPlaybackForTesting(false);
    std::mutex mutex;
    std::condition_variable moved;
    int finished = 0; // rounds done, guarded by mutex
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        while (!done) {
            const int seen = finished;
            if (!moved.wait_for(lock, std::chrono::milliseconds(kHangMs), [&] { return done || finished != seen; })) {
                std::fprintf(stderr, "closing the sound output hung: round %d of %d did not end within %d s\n",
                             seen + 1, kRounds, kHangMs / 1000);
                std::_Exit(1);
            }
        }
    });
    for (int round = 1; round <= kRounds; ++round) {
        StartSoundOutput();
        CloseSoundOutput();
        {
            std::lock_guard<std::mutex> lock(mutex);
            finished = round;
        }
        moved.notify_one();
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    moved.notify_one();
    watchdog.join();
    SetSilentPlaybackForTesting(true);
    unsetenv("PULSE_SERVER");
}
