#pragma once
#include "framework/Ref.h"

class Movie;

/// The state of one movie accessor: the file is tried once, at the first request, and the result
/// (a movie or nothing) is what every request gets until Exit at the end of the run.
class MovieAsset {
public:
    explicit MovieAsset(const char* file) : m_file(file) {}

    Ref<Movie> Get();
    /// Drops the accessor's reference; the file is not opened again.
    void Exit() { m_permaMovie.Reset(); }
    const char* File() const { return m_file; }
    bool Loaded() const { return m_loaded; }
    /// Back to untried (between tests).
    void Reset()
    {
        m_loaded = false;
        m_permaMovie.Reset();
    }

private:
    const char* m_file;
    bool m_loaded = false;
    Ref<Movie> m_permaMovie;
};
