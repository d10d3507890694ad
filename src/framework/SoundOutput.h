#pragma once

/// Starts the playback back end and its connection to the desktop's sound output on the next turn of
/// the event loop, so that the first Play costs what later ones cost. The program calls it while its
/// splash shows; a Play that comes first starts it itself. Nothing while tests keep playback silent.
void StartSoundOutput();

/// Framework-internal: whether movies can be heard, decided once. Where the back end cannot play
/// (no output device, no decoders) Qt Multimedia would wait for ever on the first audio output, so
/// movies then play silently.
bool SoundOutputCanPlay();
