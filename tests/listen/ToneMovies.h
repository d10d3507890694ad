#pragma once
#include <string>

#include "framework/Ref.h"
#include "support/ToneMovie.h"

class Movie;

/// Where a tone movie named `name` is written: a folder of the test program's own, removed when it ends.
std::string ToneMoviePath(const std::string& name);
/// The movie of `tone`, written there as `name`; empty when ffmpeg is missing or fails.
Ref<Movie> OpenToneMovie(const std::string& name, const Tone& tone);
