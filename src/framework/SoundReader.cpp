/*
 * Supplies one play's 16-bit samples from a movie file, a block of up to 8192 frames at a time.
 * Take copies out of the current block and calls readAhead once it is used up. readAhead fills the
 * block from the chunks in order, after nextChunk has passed over the frames before the first one
 * wanted. It then puts every sample in the machine's byte order. A process-wide hold, used only by
 * tests, can stall each block read.
 */
#include "framework/SoundReader.h"

#include <QtEndian>
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <unistd.h>

#include "framework/RegularFile.h"

namespace {
// A quarter of a second at a time: little memory, and few reads for the stream's small requests.
constexpr std::int64_t kBlockFrames = 8192;

// One hold is shared by every reader in the process; waiting counts the reads blocked on it right
// now.
struct ReadHold {
    std::mutex mutex;
    std::condition_variable released;
    bool held = false; // guarded by mutex
    int waiting = 0;   // guarded by mutex
};

ReadHold& readHold()
{
    static ReadHold hold;
    return hold;
}

void waitWhileHeld()
{
    ReadHold& hold = readHold();
    std::unique_lock<std::mutex> lock(hold.mutex);
    ++hold.waiting;
    hold.released.wait(lock, [&] { return !hold.held; });
    --hold.waiting;
}
}

void HoldSoundReadsForTesting(bool hold)
{
    {
        std::lock_guard<std::mutex> lock(readHold().mutex);
        readHold().held = hold;
    }
    readHold().released.notify_all();
}

int HeldSoundReadsForTesting()
{
    std::lock_guard<std::mutex> lock(readHold().mutex);
    return readHold().waiting;
}

SoundReader::SoundReader(int fd, const SoundTrack& track, std::int64_t first)
    : m_fd(fd), m_chunks(fd, track), m_bigEndian(track.bigEndian), m_skip(first), m_chunk{}
{
}

SoundReader::~SoundReader() { ::close(m_fd); }

std::size_t SoundReader::Take(std::int16_t* to, std::size_t count)
{
    std::size_t given = 0;
    while (given < count) {
        if (m_taken == m_block.size() && !readAhead())
            break;
        const std::size_t part = std::min(count - given, m_block.size() - m_taken);
        std::memcpy(to + given, m_block.data() + m_taken, part * sizeof(std::int16_t));
        m_taken += part;
        given += part;
    }
    return given;
}

bool SoundReader::nextChunk()
{
    // Passes whole chunks that lie before the first frame. With first 5 and chunks of 3 frames,
    // the first chunk ends with m_inChunk 3, equal to its frames, so the loop goes on; the second
    // chunk then starts at frame 2 with no skip left.
    while (m_inChunk == m_chunk.frames) {
        if (!m_chunks.Next(m_chunk)) {
            m_failed = m_chunks.Failed();
            return false;
        }
        m_inChunk = std::min(m_skip, m_chunk.frames);
        m_skip -= m_inChunk;
    }
    return true;
}

bool SoundReader::readAhead()
{
    waitWhileHeld();
    m_block.clear();
    m_taken = 0;
    while (std::int64_t(m_block.size()) < kBlockFrames && !m_failed && nextChunk()) {
        const std::int64_t part = std::min(kBlockFrames - std::int64_t(m_block.size()), m_chunk.frames - m_inChunk);
        const std::size_t at = m_block.size();
        m_block.resize(at + std::size_t(part));
        if (!ReadWhole(m_fd, m_chunk.offset + m_inChunk * kBytesPerFrame, m_block.data() + at, part * kBytesPerFrame)) {
            // Keeps only the samples actually read, and m_failed ends the loop.
            m_block.resize(at);
            m_failed = true;
        }
        m_inChunk += part;
    }
    for (std::int16_t& sample : m_block)
        sample = m_bigEndian ? qFromBigEndian(sample) : qFromLittleEndian(sample);
    return !m_block.empty();
}
