#pragma once
// Framework-internal: the one audio stream to the desktop's sound server that every movie is heard
// through. A thread of its own feeds it; the GUI thread only hands it plays and reads how far each has
// been heard, so it never waits on the server.
#include <atomic>
#include <cstdint>
#include <memory>

#include "framework/SoundReader.h"

/// One play of a movie's sound, shared by the player that started it and the sound thread.
struct SoundVoice {
    SoundVoice(std::unique_ptr<SoundReader> reader, std::int64_t frames);

    const std::unique_ptr<SoundReader> reader; ///< used by the sound thread only
    const std::int64_t frames;                 ///< samples from where the play starts to the end
    std::atomic<bool> started{false};   ///< its first samples are in the stream: it is being heard
    std::atomic<std::int64_t> heard{0}; ///< samples that have been heard
    /// It will not be heard, or not to its end: no server, or the file failed. Its time is the clock's.
    std::atomic<bool> lost{false};
    /// The player is done with it; what is still to be heard of it is silenced.
    std::atomic<bool> over{false};
};

/// Starts connecting to the desktop's sound server and opens the stream, so that the first play is heard
/// at once. Nothing while tests keep playback silent.
void StartSoundOutput();
/// Mixes `frames` samples from `reader` into the stream. A play waits for a stream that is opening or a
/// server that is slow, and starts late; where there is no server (tried at most once a second) it is
/// lost at once.
std::shared_ptr<SoundVoice> PlaySound(std::unique_ptr<SoundReader> reader, std::int64_t frames);
/// The player is done with `voice`: what of it has not been heard yet is silenced.
void EndSound(SoundVoice& voice);
/// Whether the stream is open to a sound server now; it closes a few seconds after the last play.
bool SoundOutputIsLive();
/// Closes the stream, then the connection to the server, and ends the sound thread; a later play
/// starts them again.
void CloseSoundOutput();
/// Tests: the sound thread's next turn fails, as a failed poll would.
void FailSoundLoopForTesting();
/// Tests: streams opened from now on ask the server for the largest buffer, as after dropouts.
void SetLargestSoundBufferForTesting(bool largest);
