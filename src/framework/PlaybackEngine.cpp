#include "framework/PlaybackEngine.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/Convert.h"
#include "framework/FileUrl.h"
#include "framework/Movie.h"
#include "framework/MoviePlayer.h"
#include "framework/SoundOutput.h"

namespace {
qint64 milliseconds(double seconds) { return ToInt32(std::round(seconds * 1000)); }

/// Silent playback runs on real time, or, while tests keep playback silent, on a clock that only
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
    return clock.realTime.elapsed() / 1000.0;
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
    QObject::connect(&m_endTimer, &QTimer::timeout, &m_context, [this] {
        if (m_silentPlaying) {
            m_silentPlaying = false;
            m_position = m_movie->Duration();
        }
        m_player.playbackEnded();
    });
}

PlaybackEngine::~PlaybackEngine()
{
    auto& engines = silentClock().engines;
    engines.erase(std::remove(engines.begin(), engines.end(), this), engines.end());
}

void PlaybackEngine::setMovie(Ref<Movie> movie)
{
    stop();
    m_movie = std::move(movie);
    m_position = 0;
}

void PlaybackEngine::decideMode()
{
    if (m_mode != Mode::Undecided)
        return;
    m_mode = silentClock().byHand || !SoundOutputCanPlay() ? Mode::Silent : Mode::Audio;
}

void PlaybackEngine::openMedia()
{
    m_audio = std::make_unique<QAudioOutput>();
    m_media = std::make_unique<QMediaPlayer>();
    m_media->setAudioOutput(m_audio.get());
    const unsigned generation = ++m_generation;
    QObject::connect(
        m_media.get(), &QMediaPlayer::mediaStatusChanged, &m_context,
        [this, generation](QMediaPlayer::MediaStatus status) {
            if (generation == m_generation)
                mediaStatusChanged(status);
        },
        Qt::QueuedConnection);
    QObject::connect(
        m_media.get(), &QMediaPlayer::errorOccurred, &m_context,
        [this, generation] {
            if (generation == m_generation)
                mediaEnded();
        },
        Qt::QueuedConnection);
    m_media->setSource(FileUrl(m_movie->Path()));
    // Played at once it starts soonest; a seek must wait for the file to load.
    m_mediaStarted = m_position == 0;
    if (m_mediaStarted)
        m_media->play();
}

void PlaybackEngine::closeMedia()
{
    ++m_generation;
    m_media.reset();
    m_audio.reset();
}

void PlaybackEngine::mediaStatusChanged(int status)
{
    if (status == QMediaPlayer::LoadedMedia && !m_mediaStarted) {
        m_media->setPosition(milliseconds(m_position));
        m_media->play();
        m_mediaStarted = true;
    } else if (status == QMediaPlayer::EndOfMedia) {
        m_position = m_movie->Duration();
        mediaEnded();
    }
}

void PlaybackEngine::mediaEnded()
{
    closeMedia();
    m_player.playbackEnded();
}

void PlaybackEngine::play()
{
    if (!m_movie) {
        m_endTimer.start(0);
        return;
    }
    if (isPlaying())
        return;
    decideMode();
    if (position() >= m_movie->Duration())
        setPosition(0);
    if (m_mode == Mode::Silent)
        playSilently();
    else
        openMedia();
}

void PlaybackEngine::playSilently()
{
    m_silentPlaying = true;
    m_silentStart = silentNow();
    if (silentClock().byHand) {
        m_endTimer.stop();
        silentClockMoved();
        return;
    }
    m_endTimer.start(ToInt32(std::ceil((m_movie->Duration() - m_position) * 1000)));
}

void PlaybackEngine::silentClockMoved()
{
    if (m_silentPlaying && !m_endTimer.isActive() && position() >= m_movie->Duration())
        m_endTimer.start(0);
}

void PlaybackEngine::stop()
{
    m_endTimer.stop();
    if (m_silentPlaying || m_media)
        m_position = position();
    m_silentPlaying = false;
    closeMedia();
}

bool PlaybackEngine::isPlaying() const { return m_silentPlaying || m_media; }

double PlaybackEngine::position() const
{
    if (m_silentPlaying)
        return std::min(m_movie->Duration(), m_position + silentNow() - m_silentStart);
    if (m_media && m_mediaStarted)
        return std::clamp(m_media->position() / 1000.0, 0.0, m_movie->Duration());
    return m_position;
}

void PlaybackEngine::setPosition(double seconds)
{
    const double duration = m_movie ? m_movie->Duration() : 0;
    m_position = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0, duration);
    if (m_silentPlaying) {
        playSilently();
    } else if (m_media) {
        // A seek while playing silences this back end too.
        closeMedia();
        openMedia();
    }
}
