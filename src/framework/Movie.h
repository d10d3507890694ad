#pragma once
#include <optional>
#include <string>

#include "framework/SoundTrack.h"

/// A QuickTime movie file that has been checked and can be played by a MoviePlayer.
class Movie {
public:
    Movie(std::string path, double headerDuration, std::optional<SoundTrack> sound);

    const std::string& Path() const { return m_path; }
    /// Length in seconds: that of its sound, or the movie header's claim when it holds none that plays.
    double Duration() const { return m_sound ? m_sound->Seconds() : m_headerDuration; }

    /// Framework-internal: where its sound lies, when it holds sound in the format played.
    const std::optional<SoundTrack>& Sound() const { return m_sound; }

private:
    std::string m_path;
    double m_headerDuration;
    std::optional<SoundTrack> m_sound;
};
