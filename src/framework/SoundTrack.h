#pragma once
// Framework-internal: the sound a movie holds, in the one format movies are played in.
#include <cstdint>
#include <optional>

#include "framework/SoundFormat.h"

class QFile;
struct MovieAtom;

/// Where a movie's sound lies in its file. Only where its sample tables lie is kept, not the tables: a
/// damaged file's tables may be as large as the file, and a track costs the same however it is cut.
struct SoundTrack {
    /// A table of fixed-size big-endian records in the file.
    struct Table {
        std::int64_t at = 0;    ///< where its first record is
        std::int64_t count = 0; ///< how many records it holds
        int width = 0;          ///< bytes a record
    };
    Table offsets; ///< `stco` (32-bit) or `co64` (64-bit): where each chunk starts
    Table runs;    ///< `stsc`: the first chunk of each run and the frames in each of its chunks
    std::int64_t frames = 0;
    bool bigEndian = true; ///< `twos`; `sowt` is little-endian

    double Seconds() const { return double(frames) / kSoundRate; }
};

/// The sound of a movie's track when the track is a sound track of 16-bit PCM (`twos` or `sowt`), mono,
/// at kSoundRate, whose chunks all lie inside the file, each holds a frame or more, and together are no
/// larger than it, with no more chunks or runs of chunks than a sound of the header's length can need;
/// nothing otherwise. Reads the sample tables once, a block at a time, and keeps none of them.
std::optional<SoundTrack> ReadSoundTrack(QFile& file, const MovieAtom& trak, double headerSeconds);
