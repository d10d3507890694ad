#include "framework/PlaybackEngine.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/Convert.h"
#include "framework/FileUrl.h"
#include "framework/Movie.h"
#include "framework/MoviePlayer.h"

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
    if (m_media) {
        m_media->stop();
        m_media->setSource(QUrl());
    }
}

void PlaybackEngine::decideMode()
{
    if (m_mode != Mode::Undecided)
        return;
    // Asking for the devices starts the multimedia back end, so it waits for the first Play.
    const bool silent = silentClock().byHand || QMediaDevices::audioOutputs().isEmpty();
    m_mode = silent ? Mode::Silent : Mode::Audio;
    if (m_mode == Mode::Audio)
        createMediaPlayer();
}

void PlaybackEngine::createMediaPlayer()
{
    m_audio = std::make_unique<QAudioOutput>();
    m_media = std::make_unique<QMediaPlayer>();
    m_media->setAudioOutput(m_audio.get());
    QObject::connect(
        m_media.get(), &QMediaPlayer::mediaStatusChanged, &m_context,
        [this](QMediaPlayer::MediaStatus status) {
            // A seek asked for before the file was loaded is lost by some back ends.
            if (status == QMediaPlayer::LoadedMedia && m_position > 0)
                m_media->setPosition(milliseconds(m_position));
            else if (status == QMediaPlayer::EndOfMedia)
                m_player.playbackEnded();
        },
        Qt::QueuedConnection);
    QObject::connect(
        m_media.get(), &QMediaPlayer::errorOccurred, &m_context, [this] { m_player.playbackEnded(); },
        Qt::QueuedConnection);
}

bool PlaybackEngine::mediaHasSource() const { return m_media && !m_media->source().isEmpty(); }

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
    if (m_mode == Mode::Silent) {
        playSilently();
        return;
    }
    if (!mediaHasSource())
        m_media->setSource(FileUrl(m_movie->Path()));
    else if (m_media->mediaStatus() == QMediaPlayer::EndOfMedia)
        m_media->setPosition(0);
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
    if (mediaHasSource() && m_media->mediaStatus() != QMediaPlayer::LoadingMedia)
        return m_media->position() / 1000.0;
    return m_position;
}

void PlaybackEngine::setPosition(double seconds)
{
    const double duration = m_movie ? m_movie->Duration() : 0;
    m_position = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0, duration);
    if (m_silentPlaying)
        playSilently();
    else if (mediaHasSource())
        m_media->setPosition(milliseconds(m_position));
}
