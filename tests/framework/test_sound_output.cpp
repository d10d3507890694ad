#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include "framework/MoviePlayer.h"
#include "framework/SoundOutput.h"
#include "support/SoundThreads.h"
#include "support/Watchdog.h"

namespace {
constexpr int kRounds = 2000;
// The close gives its thread a second before leaving it: a close that took that long missed waking it.
// Half of it is far beyond what a close whose thread woke takes, even on a busy machine.
constexpr auto kClosesWithin = std::chrono::milliseconds(500);

/// Ends the process when a round has not ended within the hang limit: a close that hangs never comes
/// back to fail the test. A round takes milliseconds, so each round is timed on its own: many rounds on
/// a busy machine add up to no hang.
class RoundWatchdog {
public:
    RoundWatchdog() : m_thread([this] { watch(); }) {}
    ~RoundWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_moved.notify_one();
        m_thread.join();
    }
    void RoundEnded()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_rounds;
        }
        m_moved.notify_one();
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_done) {
            const int seen = m_rounds;
            if (!m_moved.wait_for(lock, std::chrono::milliseconds(kHangMs), [&] { return m_done || m_rounds != seen; })) {
                std::fprintf(stderr, "closing the sound output hung: round %d did not end within %d s\n", seen + 1,
                             kHangMs / 1000);
                std::_Exit(1);
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_moved;
    int m_rounds = 0; // guarded by m_mutex
    bool m_done = false;
    std::thread m_thread;
};

/// Whether the sound threads are gone; one just joined may still be listed for a moment.
bool NoSoundThreadLeft()
{
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHangMs);
    while (SoundThreadCount() > 0) {
        if (std::chrono::steady_clock::now() > giveUpAt)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// Plays go to a server that is not there, so the sound thread rests between its turns.
class SoundOutput : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("PULSE_SERVER", "unix:/nonexistent/horavel/native", 1);
        SetSilentPlaybackForTesting(false);
    }
    void TearDown() override
    {
        SetSilentPlaybackForTesting(true);
        unsetenv("PULSE_SERVER");
    }
};
}

// Closing must never wait for a sound thread that missed being told: the program closes the output
// as it exits, and a close that gives up leaves the thread running until the process ends.
TEST_F(SoundOutput, ClosesAtOnceWhateverItsThreadIsDoing)
{
    struct Case {
        const char* name;
        std::function<void()> before; // brings the thread to where the close finds it
    } cases[] = {
        {"connecting", [] {}},
        // The thread loses the play in its turn, then waits again: the close comes in between, and its
        // wake-up must be kept until the thread waits.
        {"ending a turn",
         [] {
             const auto voice = PlaySound(nullptr, 1); // no server: never read
             while (!voice->lost)
                 std::this_thread::yield();
         }},
    };
    RoundWatchdog watchdog;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 1; round <= kRounds; ++round) {
            StartSoundOutput();
            c.before();
            const auto closing = std::chrono::steady_clock::now();
            CloseSoundOutput();
            const auto took = std::chrono::steady_clock::now() - closing;
            watchdog.RoundEnded();
            ASSERT_LT(took, kClosesWithin) << "round " << round << ": the close took "
                                           << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                                           << " ms";
            ASSERT_TRUE(NoSoundThreadLeft()) << "round " << round << ": the close left its thread";
        }
    }
}
