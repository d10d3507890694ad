#pragma once
// Framework-internal: what plays a MoviePlayer's sound. A play opens the movie's file and hands it to the
// sound output, which reads the samples; its time is kept here, from the samples' length, so it ends when
// heard where the server keeps up, and on time where it stalls or is not there. Where tests keep playback
// silent, the time is the silent clock they move by hand and nothing is read or heard.
#include <QObject>
#include <QTimer>
#include <memory>

#include "framework/Ref.h"

class Movie;
class MoviePlayer;
class SoundVoice;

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
    bool isPlaying() const { return m_playing; }
    double position() const;
    void setPosition(double seconds);
    /// The silent clock has moved on by hand: a movie that has reached its end ends.
    void silentClockMoved();

private:
    double duration() const;
    /// Starts playing from m_position; false when the movie's sound cannot be read.
    bool start();
    void endSound();
    void awaitEnd();
    void timerFired();

    MoviePlayer& m_player;
    Ref<Movie> m_movie;
    /// Where the player is while it does not play, and where the play started while it does.
    double m_position = 0;
    bool m_playing = false;
    double m_startedAt = 0; ///< the silent clock when the play started
    /// The play's sound, where it is heard.
    std::shared_ptr<SoundVoice> m_voice;
    /// Fires at the end of the play, and on the next turn of the loop when there is nothing to play.
    QTimer m_endTimer;
    /// Receives the timer on the event loop, so a Stop handler may start the next movie.
    QObject m_context;
};
