#include "framework/PlaybackEngine.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/Convert.h"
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
    closeMedia();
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
                mediaFailed();
        },
        Qt::QueuedConnection);
    m_media->setSource(QUrl::fromLocalFile(QFile::decodeName(m_movie->Path().c_str())));
}

void PlaybackEngine::closeMedia()
{
    ++m_generation;
    m_media.reset();
    m_audio.reset();
}

void PlaybackEngine::mediaStatusChanged(int status)
{
    // A seek asked for before the file was loaded is lost by some back ends.
    if (status == QMediaPlayer::LoadedMedia && m_position > 0) {
        m_media->setPosition(milliseconds(m_position));
    } else if (status == QMediaPlayer::EndOfMedia) {
        closeMedia();
        m_position = m_movie->Duration();
        if (std::exchange(m_endAwaited, false))
            m_player.playbackEnded();
    }
}

void PlaybackEngine::mediaFailed()
{
    closeMedia();
    if (std::exchange(m_endAwaited, false))
        m_player.playbackEnded();
}

bool PlaybackEngine::mediaEnded() const { return m_media && m_media->mediaStatus() == QMediaPlayer::EndOfMedia; }

void PlaybackEngine::play()
{
    if (!m_movie) {
        m_endTimer.start(0);
        return;
    }
    if (isPlaying())
        return;
    if (mediaEnded()) {
        // The end's report is still queued: its event is due, or Stop has cancelled it.
        if (m_endAwaited)
            return;
        closeMedia();
        m_position = m_movie->Duration();
    }
    decideMode();
    if (position() >= m_movie->Duration())
        setPosition(0);
    if (m_mode == Mode::Silent) {
        playSilently();
        return;
    }
    if (!m_media)
        openMedia();
    m_endAwaited = true;
    m_media->play();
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
    m_endAwaited = false;
    if (m_silentPlaying) {
        m_position = position();
        m_silentPlaying = false;
    }
    if (m_media && m_media->playbackState() == QMediaPlayer::PlayingState)
        m_media->pause();
}

bool PlaybackEngine::isPlaying() const
{
    return m_silentPlaying || (m_media && m_media->playbackState() == QMediaPlayer::PlayingState);
}

double PlaybackEngine::position() const
{
    if (m_silentPlaying)
        return std::min(m_movie->Duration(), m_position + silentNow() - m_silentStart);
    if (m_media && m_media->mediaStatus() != QMediaPlayer::LoadingMedia)
        return m_media->position() / 1000.0;
    return m_position;
}

void PlaybackEngine::setPosition(double seconds)
{
    const double duration = m_movie ? m_movie->Duration() : 0;
    m_position = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0, duration);
    if (m_silentPlaying)
        playSilently();
    else if (m_media)
        m_media->setPosition(milliseconds(m_position));
}
