/*
 * Keeps the checked file's path, header length and any playable sound.
 */
#include "framework/Movie.h"

Movie::Movie(std::string path, double headerDuration, std::optional<SoundTrack> sound)
    : m_path(std::move(path)), m_headerDuration(headerDuration), m_sound(std::move(sound))
{
}
