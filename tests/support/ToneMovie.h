#pragma once
#include <string>

/// Writes a QuickTime movie holding `seconds` of a 440 Hz tone as 16-bit big-endian PCM, the format of
/// the program's own recordings (32 kHz, mono), with `silence` seconds of silence before and after it. False when
/// ffmpeg is not installed or fails.
bool WriteToneMovie(const std::string& path, double seconds, double silence = 0);
