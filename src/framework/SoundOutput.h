#pragma once
// Framework-internal: the one audio stream to the desktop's sound server that every movie is heard
// through. A thread of its own feeds it; the GUI thread only hands it plays and reads how far each has
// been heard, so it never waits on the server.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

/// One play of a movie's sound, shared by the player that started it and the sound thread.
struct SoundVoice {
    SoundVoice(std::shared_ptr<const std::vector<std::int16_t>> samples, std::size_t first);

    const std::shared_ptr<const std::vector<std::int16_t>> samples;
    const std::size_t first; ///< the sample the play starts from
    const std::chrono::steady_clock::time_point queuedAt = std::chrono::steady_clock::now();
    std::atomic<bool> started{false};   ///< its first samples are in the stream: it is being heard
    std::atomic<std::int64_t> heard{0}; ///< samples from `first` on that have been heard
    std::atomic<bool> over{false};      ///< the player is done with it
    std::atomic<bool> cut{false};       ///< and what is still to be heard of it is silenced
};

/// Starts connecting to the desktop's sound server, so that the first play is heard. Nothing while
/// tests keep playback silent.
void StartSoundOutput();
/// Mixes `samples`, from `first` on, into the stream. Where there is no stream yet, it is heard if one
/// opens soon enough, and a server that has come back since the last try is tried at once.
std::shared_ptr<SoundVoice> PlaySound(std::shared_ptr<const std::vector<std::int16_t>> samples, std::size_t first);
/// The player is done with `voice`; `cut` silences what of it has not been heard yet.
void EndSound(SoundVoice& voice, bool cut);
/// Whether the stream is open to a sound server now.
bool SoundOutputIsLive();
/// Closes the stream, then the connection to the server, and ends the sound thread; a later play
/// starts them again.
void CloseSoundOutput();
