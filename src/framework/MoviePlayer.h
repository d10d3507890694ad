#pragma once
#include <functional>
#include <memory>

#include "framework/RectControl.h"
#include "framework/Ref.h"

class Movie;
class PlaybackEngine;

/// Plays a movie's sound; it shows no picture and no controller.
class MoviePlayer : public RectControl {
public:
    MoviePlayer(Window& owner, std::string name);
    ~MoviePlayer() override;

    Ref<::Movie> Movie() const { return m_movie; }
    void SetMovie(Ref<::Movie> movie);
    /// Plays from the current position; a movie that has reached its end plays again from the start.
    /// With no movie, the Stop event follows on the next turn of the event loop.
    void Play();
    /// Pauses; raises no event.
    void Stop();
    bool IsPlaying() const;
    /// In seconds.
    double Position() const;
    void SetPosition(double seconds);
    void SetController(int controller) { m_controller = controller; }

    /// Raised when the movie plays to its end, or cannot be played.
    std::function<void()> OnStop;

    /// The playback engine's report that playing has ended (used by the engine).
    void playbackEnded();

private:
    Ref<::Movie> m_movie;
    std::unique_ptr<PlaybackEngine> m_engine;
    int m_controller = 0;
};

/// Tests: true plays every movie without sound on a clock that only AdvanceSilentPlayback moves;
/// false (the program's setting) plays through the desktop's sound output where there is one.
void SetSilentPlaybackForTesting(bool silent);
/// Tests: moves the silent clock on; each silent movie that reaches its end raises its Stop event on
/// the next turn of the event loop.
void AdvanceSilentPlayback(double seconds);
