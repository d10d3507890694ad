#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "framework/Movie.h"
#include "framework/MoviePlayer.h"
#include "framework/SoundOutput.h"
#include "framework/SoundReader.h"
#include "framework/Window.h"
#include "support/SoundThreads.h"
#include "listen/ToneMovies.h"
#include "support/Watchdog.h"

namespace {
// The close gives its thread a second; a close that waited for the read would wait as long as the read.
constexpr int kClosesWithinMs = 2000;

/// Turns the event loop until `done` holds; false if it has not within the hang limit.
bool WaitUntil(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kHangMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The program closes its sound output as it quits. A play is going to the test sound server while the
// sound thread is held in a read of the movie's file, as on a disk that does not answer.
class SoundQuitTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_movie = OpenToneMovie("held.mov", Tone{2.0});
    }
    static void TearDownTestSuite()
    {
        s_movie.Reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_movie) << "no tone movie: is ffmpeg installed?";
        SetSilentPlaybackForTesting(false);
        m_player.SetMovie(s_movie);
    }
    void TearDown() override
    {
        HoldSoundReadsForTesting(false);
        SetSilentPlaybackForTesting(true);
    }

    static inline Ref<Movie> s_movie;
    Window m_window{"TestWindow"};
    MoviePlayer m_player{m_window, "Player"};
};
}

TEST_F(SoundQuitTest, CloseDoesNotWaitForAReadThatDoesNotReturn)
{
    HoldSoundReadsForTesting(true);
    m_player.Play();
    ASSERT_TRUE(WaitUntil([] { return HeldSoundReadsForTesting() > 0; }))
        << "the sound thread never read the movie: is the test sound server running?";

    // A close still waiting at the limit has the read released, so that the test ends and says so.
    std::promise<void> closed;
    std::thread watchdog([returned = closed.get_future()] {
        if (returned.wait_for(std::chrono::milliseconds(kClosesWithinMs)) != std::future_status::ready)
            HoldSoundReadsForTesting(false);
    });
    QElapsedTimer timer;
    timer.start();
    CloseSoundOutput();
    const qint64 tookMs = timer.elapsed();
    closed.set_value();
    watchdog.join();
    EXPECT_LT(tookMs, kClosesWithinMs) << "the close waited for the read";

    // The thread left in its read ends once the read returns.
    HoldSoundReadsForTesting(false);
    EXPECT_TRUE(WaitUntil([] { return SoundThreadCount() == 0; })) << "the sound thread did not end after its read";
}
