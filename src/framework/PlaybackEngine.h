#pragma once
// Framework-internal: what plays a MoviePlayer's sound. The Qt Multimedia objects are made at the
// first Play; where there is no audio device, or tests keep playback silent, the movie plays without
// sound on the silent clock instead.
#include <QObject>
#include <QTimer>
#include <memory>

#include "framework/Ref.h"

class Movie;
class MoviePlayer;
class QAudioOutput;
class QMediaPlayer;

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
    void createMediaPlayer();
    bool mediaHasSource() const;
    void playSilently();

    MoviePlayer& m_player;
    Ref<Movie> m_movie;
    Mode m_mode = Mode::Undecided;
    /// The position while nothing plays silently, and where the media player is to start.
    double m_position = 0;
    bool m_silentPlaying = false;
    double m_silentStart = 0; ///< the silent clock when silent playing last started
    /// Fires at the silent movie's end, and on the next turn of the loop when there is no movie.
    QTimer m_endTimer;
    /// Receives the media player's reports on the event loop, so a Stop handler may start the next movie.
    QObject m_context;
    std::unique_ptr<QAudioOutput> m_audio; // declared first: it outlives the media player that uses it
    std::unique_ptr<QMediaPlayer> m_media;
};
