#include "framework/PlaybackEngine.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/Convert.h"
#include "framework/Movie.h"
#include "framework/MoviePlayer.h"
#include "framework/RegularFile.h"
#include "framework/SoundOutput.h"

namespace {
// How far the time kept here may run ahead of the sound heard before it is taken as the play's time:
// more than a sleeping sound device takes to wake, and more than a brief stall of the server, so a play
// the server keeps up with ends when it is heard whole; a play on a server that stays stalled ends this
// much after its length. It counts from when the server said the play's first sample was due, so a sink
// that starts late delays the end rather than cutting the play.
constexpr double kHeardAllowance = 0.9;
constexpr int kShortestWaitMs = 5;

/// Playback runs on real time, or, while tests keep playback silent, on a clock that only
/// AdvanceSilentPlayback moves.
struct SilentClock {
    bool byHand = false;
    double handTime = 0;
    QElapsedTimer realTime;
    std::vector<PlaybackEngine*> engines;
};

SilentClock& silentClock()
{
    static SilentClock clock;
    return clock;
}

double silentNow()
{
    SilentClock& clock = silentClock();
    if (clock.byHand)
        return clock.handTime;
    if (!clock.realTime.isValid())
        clock.realTime.start();
    return double(clock.realTime.nsecsElapsed()) / 1e9; // whole milliseconds would let a play end early
}
}

void SetSilentPlaybackForTesting(bool silent) { silentClock().byHand = silent; }

bool PlaybackIsSilentForTesting() { return silentClock().byHand; }

void AdvanceSilentPlayback(double seconds)
{
    SilentClock& clock = silentClock();
    clock.handTime += std::max(0.0, seconds);
    for (PlaybackEngine* engine : clock.engines)
        engine->silentClockMoved();
}

PlaybackEngine::PlaybackEngine(MoviePlayer& player) : m_player(player)
{
    silentClock().engines.push_back(this);
    m_endTimer.setSingleShot(true);
    QObject::connect(&m_endTimer, &QTimer::timeout, &m_context, [this] { timerFired(); });
}

PlaybackEngine::~PlaybackEngine()
{
    endSound();
    auto& engines = silentClock().engines;
    engines.erase(std::remove(engines.begin(), engines.end(), this), engines.end());
}

double PlaybackEngine::duration() const { return m_movie ? m_movie->Duration() : 0; }

void PlaybackEngine::setMovie(Ref<Movie> movie)
{
    stop();
    m_movie = std::move(movie);
    m_position = 0;
}

void PlaybackEngine::play()
{
    if (m_playing)
        return;
    if (m_movie && m_position >= duration())
        m_position = 0;
    // Without a movie, or with one whose sound cannot be played, the end follows at once.
    if (!m_movie || !start()) {
        m_endTimer.start(0);
        return;
    }
    awaitEnd();
}

bool PlaybackEngine::start()
{
    const auto& sound = m_movie->Sound();
    if (!sound)
        return false;
    if (!silentClock().byHand) {
        // Only the open is here; the samples are read by the sound thread as the stream needs them.
        const int fd = OpenRegularDescriptor(m_movie->Path());
        if (fd < 0)
            return false;
        const std::int64_t first = std::min(sound->frames, std::int64_t(std::llround(m_position * kSoundRate)));
        m_position = double(first) / kSoundRate; // the play starts on a sample, and ends on the last
        m_voice = PlaySound(std::make_unique<SoundReader>(fd, *sound, first), sound->frames - first);
    }
    m_playing = true;
    m_startedAt = silentNow();
    return true;
}

void PlaybackEngine::endSound()
{
    if (m_voice)
        EndSound(*m_voice);
    m_voice.reset();
}

void PlaybackEngine::awaitEnd()
{
    if (silentClock().byHand) {
        m_endTimer.stop();
        silentClockMoved();
        return;
    }
    const double left = duration() - position();
    m_endTimer.start(std::max(kShortestWaitMs, ToInt32(std::ceil(left * 1000))));
}

void PlaybackEngine::timerFired()
{
    if (m_playing) {
        if (position() < duration()) {
            awaitEnd(); // not all heard yet
            return;
        }
        m_playing = false;
        m_position = duration();
        endSound(); // a play ended on the clock is silenced, or its rest would overlap the next prompt
    }
    m_player.playbackEnded();
}

void PlaybackEngine::silentClockMoved()
{
    if (m_playing && !m_endTimer.isActive() && position() >= duration())
        m_endTimer.start(0);
}

void PlaybackEngine::stop()
{
    m_endTimer.stop();
    if (!m_playing)
        return;
    m_position = position();
    m_playing = false;
    endSound();
}

double PlaybackEngine::position() const
{
    if (!m_playing)
        return m_position;
    double played = silentNow() - m_startedAt;
    // A play that will be heard takes the time it is heard in, starting late if the stream was not ready
    // or the sink starts late; one that will not is silent and takes its length.
    if (m_voice && !m_voice->lost)
        played = std::max(m_voice->HeardSeconds(), played - kHeardAllowance - m_voice->StartDelay());
    return std::min(duration(), m_position + played);
}

void PlaybackEngine::setPosition(double seconds)
{
    const bool playing = m_playing;
    stop();
    m_position = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0, duration());
    if (!playing)
        return;
    // The play goes on from there; set at the end, it ends.
    if (start())
        awaitEnd();
    else
        m_endTimer.start(0);
}
