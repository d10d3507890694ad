#pragma once
// Framework-internal: what plays a MoviePlayer's sound. Each Play makes a fresh Qt media player that
// starts at the position, and Stop or the end drops it: the GStreamer back end often stays silent when a
// player that has paused or reached its end is repositioned and played again, or that is repositioned
// while it plays. Where the sound output cannot play, or tests keep playback silent, the movie plays
// without sound on the silent clock instead.
#include <QObject>
#include <QTimer>
#include <memory>

#include "framework/Ref.h"

class Movie;
class MoviePlayer;
class QAudioOutput;
class QMediaPlayer;

/// Whether tests keep playback silent (SetSilentPlaybackForTesting).
bool PlaybackIsSilentForTesting();

class PlaybackEngine {
public:
    explicit PlaybackEngine(MoviePlayer& player);
    ~PlaybackEngine();

    /// Stops what plays (no event) and rewinds.
    void setMovie(Ref<Movie> movie);
    void play();
    void stop();
    bool isPlaying() const;
    double position() const;
    void setPosition(double seconds);
    /// The silent clock has moved on by hand: a silent movie that has reached its end ends.
    void silentClockMoved();

private:
    enum class Mode { Undecided, Silent, Audio };

    void decideMode();
    void openMedia();
    void closeMedia();
    void mediaStatusChanged(int status);
    void mediaEnded();
    void playSilently();

    MoviePlayer& m_player;
    Ref<Movie> m_movie;
    Mode m_mode = Mode::Undecided;
    /// The position while nothing plays silently, and where the media player is to start.
    double m_position = 0;
    bool m_silentPlaying = false;
    /// The media player plays from m_position; until then the position is m_position.
    bool m_mediaStarted = false;
    /// Tells the current media player's reports from those a dropped one left queued.
    unsigned m_generation = 0;
    double m_silentStart = 0; ///< the silent clock when silent playing last started
    /// Fires at the silent movie's end, and on the next turn of the loop when there is no movie.
    QTimer m_endTimer;
    /// Receives the media player's reports on the event loop, so a Stop handler may start the next movie.
    QObject m_context;
    /// Only while a movie plays with sound.
    std::unique_ptr<QAudioOutput> m_audio; // declared first: it outlives the media player that uses it
    std::unique_ptr<QMediaPlayer> m_media;
};
