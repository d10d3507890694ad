#pragma once
// The bytes of small QuickTime files, for tests of what a movie file holds.
#include <cstdint>
#include <string>
#include <vector>

std::string BigEndian(std::uint64_t value, int bytes);
std::string Atom(const char* type, const std::string& payload);
/// An atom with a 64-bit size.
std::string Atom64(const char* type, const std::string& payload);
/// A movie header atom (`mvhd`) giving the length duration / timescale.
std::string MovieHeaderAtom(int version, std::uint32_t timescale, std::uint64_t duration);
/// The file type atom of a QuickTime movie.
std::string FileTypeAtom();

/// A movie with one track of sound, its samples in an `mdat` atom before the movie atom.
struct SoundMovie {
    std::string format = "twos"; ///< `sowt` writes the samples little-endian
    int descriptionVersion = 0;
    int channels = 1;
    int bits = 16;
    std::uint32_t rate = 32000;
    std::string handler = "soun";
    bool wideOffsets = false; ///< `co64` instead of `stco`
    std::int64_t offsetShift = 0; ///< moves every chunk offset by this many bytes
    bool oneChunkForAll = false;  ///< every chunk offset leads to the first chunk's samples, stored once
    std::uint32_t headerSeconds = 1; ///< the movie header's claim
    std::vector<std::vector<std::int16_t>> chunks;
    /// Chunks the offset table holds after those of `chunks`, their records a hole at the file's end that
    /// takes no disk: each reads as a chunk at the file's start, as large as the last of `chunks`.
    std::uint64_t chunksInAHole = 0;
    std::uint32_t runsPastTheLastChunk = 0; ///< runs of one frame a chunk, each after the last chunk

    /// The bytes before the hole.
    std::string Bytes() const;
    /// Writes the whole file, its hole by truncation; false when it could not.
    bool Write(const std::string& path) const;
};
