#pragma once
// Framework-internal: the checks OpenAsMovie makes without building a playback pipeline.
#include <optional>
#include <string>

/// The length in seconds from the movie header of a QuickTime/MP4 file; nothing unless every top-level
/// atom lies whole inside the file, no level holds more than 1024 atoms, a `moov` atom holds an `mvhd`
/// and at least one `trak`, and the length is at most 24 hours.
/// Only the atom headers and the movie atom are read, never the media data.
std::optional<double> ReadMovieDuration(const std::string& path);
