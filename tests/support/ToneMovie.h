#pragma once
#include <string>

/// A tone, with silence before and after it.
struct Tone {
    double seconds = 0.5;
    double lead = 0;     ///< seconds of silence before it
    double tail = 0;     ///< seconds of silence after it
    double volume = 1;   ///< times ffmpeg's usual eighth of full scale
    int frequency = 440; ///< Hz
};

/// Writes a QuickTime movie holding `tone` as 16-bit big-endian PCM, the format of the program's own
/// recordings (32 kHz, mono). False when ffmpeg is not installed or fails.
bool WriteToneMovie(const std::string& path, const Tone& tone);
/// A 440 Hz tone of `seconds` with `silence` seconds of silence before and after it.
bool WriteToneMovie(const std::string& path, double seconds, double silence = 0);
