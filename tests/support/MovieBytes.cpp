/*
 * Builds QuickTime atom bytes for tests. BigEndian encodes integers, Atom and Atom64 put a size
 * and a type before a payload, and SoundMovie::Bytes nests ftyp, mdat and a moov holding one sound
 * track's sample tables. Write saves those bytes and then extends the file by truncate, so the
 * tail of the chunk offset table reads as zero bytes that take no disk. Each container on the path
 * to that table counts the hole in its size, which is why they are built with atomBeforeAHole.
 */
#include "support/MovieBytes.h"

#include <fstream>
#include <unistd.h>

std::string BigEndian(std::uint64_t value, int bytes)
{
    std::string out;
    // Most significant byte first: BigEndian(0x0102, 4) gives 00 00 01 02, and bits above 8 *
    // bytes are dropped.
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

std::string Atom(const char* type, const std::string& payload)
{
    // The 4-byte size counts its own 8-byte header, so a 10-byte payload gives size 18.
    return BigEndian(8 + payload.size(), 4) + type + payload;
}

std::string Atom64(const char* type, const std::string& payload)
{
    // Size field 1 means the real size follows as 8 bytes after the type, making a 16-byte header.
    return BigEndian(1, 4) + type + BigEndian(16 + payload.size(), 8) + payload;
}

std::string MovieHeaderAtom(int version, std::uint32_t timescale, std::uint64_t duration)
{
    const int timeBytes = version == 1 ? 8 : 4;
    // Version, three flag bytes, creation and modification times, timescale, duration, then 80
    // zero bytes for the remaining header fields.
    return Atom("mvhd", BigEndian(version, 1) + std::string(3, '\0') + std::string(2 * timeBytes, '\0')
                            + BigEndian(timescale, 4) + BigEndian(duration, timeBytes) + std::string(80, '\0'));
}

std::string FileTypeAtom() { return Atom("ftyp", std::string("qt  \0\0\0\0qt  ", 12)); }

namespace {
std::string fullAtom(const char* type, const std::string& payload) { return Atom(type, std::string(4, '\0') + payload); }

/// The start of an atom whose content is `payload` and then `hole` bytes to the file's end.
std::string atomBeforeAHole(const char* type, const std::string& payload, std::uint64_t hole)
{
    // Past 32 bits the size switches to the 64-bit form; the hole counts in the size although its
    // bytes are not in the returned string.
    if (8 + payload.size() + hole > 0xFFFFFFFF)
        return BigEndian(1, 4) + type + BigEndian(16 + payload.size() + hole, 8) + payload;
    return BigEndian(8 + payload.size() + hole, 4) + type + payload;
}

int offsetBytes(bool wide) { return wide ? 8 : 4; }
}

std::string SoundMovie::Bytes() const
{
    std::string data, offsets, runs;
    const std::string head = FileTypeAtom();
    std::uint32_t runCount = 0;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        // With oneChunkForAll every offset names the first chunk, 0 bytes into mdat's payload.
        const std::size_t at = oneChunkForAll ? 0 : data.size();
        // Offsets point past the ftyp atom and mdat's 8-byte header; offsetShift, which may be
        // negative, is added before the cast.
        offsets += BigEndian(std::uint64_t(std::int64_t(head.size() + 8 + at) + offsetShift), offsetBytes(wideOffsets));
        // A run is recorded only where the chunk size changes: chunks of 4, 4 and 2 samples give
        // runs (1, 4, 1) and (3, 2, 1).
        if (i == 0 || chunks[i].size() != chunks[i - 1].size()) {
            runs += BigEndian(i + 1, 4) + BigEndian(chunks[i].size(), 4) + BigEndian(1, 4);
            ++runCount;
        }
        if (oneChunkForAll && i > 0)
            continue;
        for (std::int16_t sample : chunks[i]) {
            const std::string bytes = BigEndian(std::uint16_t(sample), 2);
            // sowt swaps each sample's two bytes into little-endian order.
            data += format == "sowt" ? std::string{bytes[1], bytes[0]} : bytes;
        }
    }
    for (std::uint32_t i = 0; i < runsPastTheLastChunk; ++i)
        runs += BigEndian(chunks.size() + chunksInAHole + 1 + i, 4) + BigEndian(1, 4) + BigEndian(1, 4);
    runCount += runsPastTheLastChunk;
    std::string description = std::string(6, '\0') + BigEndian(1, 2) + BigEndian(descriptionVersion, 2)
        + std::string(6, '\0') + BigEndian(channels, 2) + BigEndian(bits, 2) + std::string(4, '\0')
        + BigEndian(std::uint64_t(rate) << 16, 4);
    if (descriptionVersion == 1)
        description += BigEndian(1, 4) + BigEndian(2, 4) + BigEndian(2, 4) + BigEndian(2, 4);
    // Each offset in the hole takes 4 or 8 bytes, so 3 chunks with wide offsets make a 24-byte
    // hole.
    const std::uint64_t hole = chunksInAHole * offsetBytes(wideOffsets);
    const std::string stbl = atomBeforeAHole(
        "stbl", fullAtom("stsd", BigEndian(1, 4) + Atom(format.c_str(), description))
                    + fullAtom("stsc", BigEndian(runCount, 4) + runs)
                    + atomBeforeAHole(wideOffsets ? "co64" : "stco",
                                      std::string(4, '\0') + BigEndian(chunks.size() + chunksInAHole, 4) + offsets, hole),
        hole);
    const std::string mdia = atomBeforeAHole(
        "mdia", fullAtom("hdlr", std::string(4, '\0') + handler + std::string(12, '\0')) + atomBeforeAHole("minf", stbl, hole),
        hole);
    const std::string trak = atomBeforeAHole("trak", Atom("tkhd", std::string(84, '\0')) + mdia, hole);
    // With timescale 1 the header's duration is headerSeconds seconds.
    return head + Atom("mdat", data) + atomBeforeAHole("moov", MovieHeaderAtom(0, 1, headerSeconds) + trak, hole);
}

bool SoundMovie::Write(const std::string& path) const
{
    const std::string bytes = Bytes();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out)
        return false;
    // truncate extends the file with zero bytes up to the full size the atom headers claim.
    return truncate(path.c_str(), off_t(bytes.size() + chunksInAHole * offsetBytes(wideOffsets))) == 0;
}
