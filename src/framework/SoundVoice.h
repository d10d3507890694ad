#pragma once
// Framework-internal: one play of a movie's sound, shared by the player that started it and the sound
// thread.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "framework/HeardPosition.h"
#include "framework/SoundReader.h"

class SoundVoice {
public:
    SoundVoice(std::unique_ptr<SoundReader> reader, std::int64_t frames);

    const std::unique_ptr<SoundReader> reader; ///< used by the sound thread only
    const std::int64_t frames;                 ///< samples from where the play starts to the end
    /// It will not be heard, or not to its end: no server, the connection failed, or the file failed.
    /// Its time is the clock's.
    std::atomic<bool> lost{false};
    /// The player is done with it; what is still to be heard of it is silenced.
    std::atomic<bool> over{false};

    /// Sound thread: what the server answered about it (see HeardPosition::Answer).
    void Answered(HeardPosition::Clock::time_point at, std::int64_t heard, std::int64_t given, bool playing);
    /// Sound thread: the server has played all of it.
    void AllHeard();
    /// Seconds of it heard by now.
    double HeardSeconds() const;
    /// Whether all of it has been heard by now.
    bool HeardWhole() const;
    /// Seconds from its hand-over until the server said its first sample was due.
    double StartDelay() const;

private:
    mutable std::mutex m_mutex;
    HeardPosition m_heard; // guarded by m_mutex
};
