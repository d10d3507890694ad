#pragma once
// Framework-internal: the checks OpenAsMovie makes without reading the media data.
#include <optional>
#include <string>

#include "framework/SoundTrack.h"

struct MovieHeader {
    double duration; ///< seconds, as the movie header gives it
    std::optional<SoundTrack> sound; ///< the first track that holds sound in the format played
};

/// The header of a QuickTime/MP4 file; nothing unless every top-level atom lies whole inside the file, no
/// level holds more than 1024 atoms, a `moov` atom holds an `mvhd` and at least one `trak`, and the
/// length is at most 24 hours. Only the atom headers and the movie atom are read, never the media data.
std::optional<MovieHeader> ReadMovieHeader(const std::string& path);
