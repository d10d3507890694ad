#pragma once
#include <string>

/// A QuickTime movie file that has been checked and can be played by a MoviePlayer.
class Movie {
public:
    Movie(std::string path, double duration);

    const std::string& Path() const { return m_path; }
    /// Length in seconds, from the movie header.
    double Duration() const { return m_duration; }

private:
    std::string m_path;
    double m_duration;
};
