/*
 * Forwards each playback call to the PlaybackEngine it owns, and turns the engine's end report
 * into the Stop event.
 */
#include "framework/MoviePlayer.h"

#include "framework/Dispatch.h"
#include "framework/PlaybackEngine.h"

// No widget: the player has a place on its window but shows nothing.
MoviePlayer::MoviePlayer(Window& owner, std::string name)
    : RectControl(owner, std::move(name), nullptr), m_engine(std::make_unique<PlaybackEngine>(*this))
{
}

MoviePlayer::~MoviePlayer() = default;

void MoviePlayer::SetMovie(Ref<::Movie> movie)
{
    // Kept here as well, so Movie() can answer without the engine. The engine's setMovie stops any
    // play and rewinds to zero.
    m_movie = movie;
    m_engine->setMovie(std::move(movie));
}

void MoviePlayer::Play() { m_engine->play(); }

void MoviePlayer::Stop() { m_engine->stop(); }

bool MoviePlayer::IsPlaying() const { return m_engine->isPlaying(); }

double MoviePlayer::Position() const { return m_engine->position(); }

void MoviePlayer::SetPosition(double seconds) { m_engine->setPosition(seconds); }

// Called for a natural end and for a failed start alike.
void MoviePlayer::playbackEnded() { RaiseEvent(EventName("Stop"), OnStop); }
