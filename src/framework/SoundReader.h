#pragma once
// Framework-internal: the samples of one play of a movie's sound, read from its file as they are needed.
#include <cstdint>
#include <vector>

#include "framework/SoundChunks.h"

/// Reads a movie's samples from a given frame on, a block ahead of what is taken, so that a play of any
/// length holds a few kilobytes. It reads nothing until the first Take; all its reads are on the thread
/// that takes.
class SoundReader {
public:
    /// Reads from `fd`, which it closes, the samples of `track` from frame `first` on.
    SoundReader(int fd, const SoundTrack& track, std::int64_t first);
    ~SoundReader();
    SoundReader(const SoundReader&) = delete;
    SoundReader& operator=(const SoundReader&) = delete;

    /// Copies up to `count` of the next samples to `to`, in the machine's byte order; fewer only at the
    /// end of the sound or when the file no longer holds them.
    std::size_t Take(std::int16_t* to, std::size_t count);
    /// Whether the file failed before the end of the sound: shrunk, replaced by a damaged one, unreadable.
    bool Failed() const { return m_failed; }

private:
    /// Reads the next block; false when there is nothing more.
    bool readAhead();
    /// Moves to the next chunk that holds frames still to read, passing over those before the first.
    bool nextChunk();

    int m_fd;
    SoundChunks m_chunks;
    bool m_bigEndian;
    std::int64_t m_skip; ///< frames still to pass over before the first one taken
    SoundChunks::Chunk m_chunk;
    std::int64_t m_inChunk = 0; ///< frames of m_chunk read so far
    std::vector<std::int16_t> m_block;
    std::size_t m_taken = 0; ///< samples of m_block already taken
    bool m_failed = false;
};

/// Tests: while held, every read of a sound file waits until released, as a read from a disk that does
/// not answer would.
void HoldSoundReadsForTesting(bool hold);
/// Tests: how many reads wait on the hold now.
int HeldSoundReadsForTesting();
