#pragma once
// Framework-internal: the chunks of a movie's sound, one after another, read from its sample tables.
#include <cstdint>
#include <vector>

#include "framework/SoundTrack.h"

/// Walks a sound track's chunks in order from an open file, reading its tables a block at a time, so
/// that a table of any size costs a few kilobytes of memory.
class SoundChunks {
public:
    struct Chunk {
        std::int64_t offset = 0;
        std::int64_t frames = 0;
    };

    SoundChunks(int fd, const SoundTrack& track);
    /// The next chunk, of a frame or more; false after the last, or when the file no longer holds the
    /// tables or they are damaged.
    bool Next(Chunk& chunk);
    /// Whether the tables read so far were whole and well-formed.
    bool Failed() const { return m_failed; }

private:
    /// Sequential reads of one table's records.
    class Records {
    public:
        Records(int fd, const SoundTrack::Table& table) : m_fd(fd), m_table(table) {}
        /// The record at `index`, read with the block that follows it; nullptr when the file fails.
        const unsigned char* At(std::int64_t index);

    private:
        int m_fd;
        SoundTrack::Table m_table;
        std::int64_t m_first = 0; ///< the index of the first record in m_block
        std::vector<unsigned char> m_block;
    };

    bool nextRun();

    std::int64_t m_chunkCount;
    Records m_offsets;
    Records m_runs;
    std::int64_t m_runCount;
    std::int64_t m_run = -1;        ///< the run the next chunk is in
    std::int64_t m_runFrames = 0;   ///< frames in each chunk of that run
    std::int64_t m_nextRunFirst = 1; ///< the first chunk (from 1) of the run after it
    std::int64_t m_chunk = 0;       ///< chunks given so far
    bool m_wide;
    bool m_failed = false;
};
