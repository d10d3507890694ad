#pragma once
// Framework-internal: where every movie's sound is heard: the desktop's sound server. A thread of its
// own feeds it; the GUI thread only hands it plays and reads how far each has been heard, so it never
// waits on the server.
#include <cstdint>
#include <memory>

#include "framework/SoundReader.h"
#include "framework/SoundVoice.h"

/// Starts connecting to the desktop's sound server, so that the first play is heard at once. Nothing
/// while tests keep playback silent.
void StartSoundOutput();
/// Plays `frames` samples from `reader`. A play waits for a stream that is opening or a server that is
/// slow, and starts late; where there is no server (tried at most once a second) it is lost at once.
std::shared_ptr<SoundVoice> PlaySound(std::unique_ptr<SoundReader> reader, std::int64_t frames);
/// The player is done with `voice`: what of it has not been heard yet is silenced.
void EndSound(SoundVoice& voice);
/// Whether a stream is open to a sound server now; the last closes a few seconds after the last play.
bool SoundOutputIsLive();
/// Closes the streams, then the connection to the server, and ends the sound thread; a later play
/// starts them again. Waits about a second at most: a thread held up in a file read that does not
/// return is left to end with the process.
void CloseSoundOutput();
/// Tests: the sound thread's next turn fails, as a failed poll would.
void FailSoundLoopForTesting();
