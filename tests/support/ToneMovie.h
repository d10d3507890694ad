#pragma once
#include <string>

/// Writes a QuickTime movie holding `seconds` of a tone of `frequency` Hz as 16-bit big-endian PCM, the format of
/// the program's own recordings (32 kHz, mono), with `silence` seconds of silence before and after it, at
/// `volume` times ffmpeg's usual eighth of full scale. False when ffmpeg is not installed or fails.
bool WriteToneMovie(const std::string& path, double seconds, double silence = 0, double volume = 1, int frequency = 440);
