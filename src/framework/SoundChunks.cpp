#include "framework/SoundChunks.h"

#include <QtEndian>
#include <algorithm>
#include <limits>

#include "framework/RegularFile.h"

namespace {
constexpr std::int64_t kBlockBytes = 64 * 1024;
}

const unsigned char* SoundChunks::Records::At(std::int64_t index)
{
    const std::int64_t held = std::int64_t(m_block.size()) / m_table.width;
    if (index < m_first || index >= m_first + held) {
        const std::int64_t count = std::min(kBlockBytes / m_table.width, m_table.count - index);
        m_block.resize(std::size_t(count * m_table.width));
        m_first = index;
        if (!ReadWhole(m_fd, m_table.at + index * m_table.width, m_block.data(), std::int64_t(m_block.size()))) {
            m_block.clear();
            return nullptr;
        }
    }
    return m_block.data() + (index - m_first) * m_table.width;
}

SoundChunks::SoundChunks(int fd, const SoundTrack& track)
    : m_chunkCount(track.offsets.count),
      m_offsets(fd, track.offsets),
      m_runs(fd, track.runs),
      m_runCount(track.runs.count),
      m_wide(track.offsets.width == 8)
{
}

bool SoundChunks::Next(Chunk& chunk)
{
    if (m_failed || m_chunk == m_chunkCount)
        return false;
    while (m_chunk + 1 >= m_nextRunFirst)
        if (!nextRun()) {
            m_failed = true;
            return false;
        }
    const unsigned char* offset = m_offsets.At(m_chunk);
    const std::int64_t at = !offset ? -1
        : m_wide                    ? std::int64_t(qFromBigEndian<quint64>(offset))
                                    : std::int64_t(qFromBigEndian<quint32>(offset));
    if (at < 0) {
        m_failed = true;
        return false;
    }
    chunk = {at, m_runFrames};
    ++m_chunk;
    return true;
}

// A run's record: its first chunk (counted from 1), the frames in each of its chunks, its description.
// The first run starts at chunk 1 and each starts after the one before. A run of empty chunks is
// damaged: a play would walk all of them before its first sample, however short the sound.
bool SoundChunks::nextRun()
{
    ++m_run;
    const unsigned char* run = m_run < m_runCount ? m_runs.At(m_run) : nullptr;
    if (!run || (m_run == 0 && qFromBigEndian<quint32>(run) != 1))
        return false;
    const std::int64_t first = qFromBigEndian<quint32>(run);
    m_runFrames = qFromBigEndian<quint32>(run + 4);
    if (m_runFrames == 0)
        return false;
    if (m_run + 1 == m_runCount) {
        m_nextRunFirst = std::numeric_limits<std::int64_t>::max();
        return true;
    }
    const unsigned char* next = m_runs.At(m_run + 1);
    if (!next || qFromBigEndian<quint32>(next) <= first)
        return false;
    m_nextRunFirst = qFromBigEndian<quint32>(next);
    return true;
}
