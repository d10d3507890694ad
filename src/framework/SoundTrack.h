#pragma once
// Framework-internal: the sound a movie holds, in the one format movies are played in.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QFile;
struct MovieAtom;

/// Frames a second of the sound every movie is played in: 16-bit PCM, mono.
constexpr int kSoundRate = 32000;

/// Where a movie's sound lies in its file.
struct SoundTrack {
    struct Chunk {
        std::int64_t offset;
        std::int64_t frames;
    };
    std::vector<Chunk> chunks;
    std::int64_t frames = 0;
    bool bigEndian = true; ///< `twos`; `sowt` is little-endian

    double Seconds() const { return double(frames) / kSoundRate; }
};

/// The sound of a movie's track when the track is a sound track of 16-bit PCM (`twos` or `sowt`), mono,
/// at kSoundRate, whose chunks all lie inside the file; nothing otherwise. Reads the sample tables only.
std::optional<SoundTrack> ReadSoundTrack(QFile& file, const MovieAtom& trak);

/// The samples of `track` in the movie file at `path`, in the machine's byte order; nothing when the file
/// is no longer a regular file that holds them.
std::shared_ptr<const std::vector<std::int16_t>> ReadSoundSamples(const std::string& path, const SoundTrack& track);
