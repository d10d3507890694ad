#include "framework/SoundTrack.h"

#include <QtEndian>

#include "framework/MovieAtoms.h"
#include "framework/RegularFile.h"

namespace {
constexpr qint64 kBytesPerFrame = 2;

/// The atom reached from `atom` through the path of types, or nothing.
std::optional<MovieAtom> descend(QFile& file, MovieAtom atom, std::initializer_list<quint32> path)
{
    for (quint32 type : path) {
        const auto inside = ReadAtomsIn(file, atom);
        const MovieAtom* next = inside ? FindAtom(*inside, type) : nullptr;
        if (!next)
            return std::nullopt;
        atom = *next;
    }
    return atom;
}

/// An atom's content after its version and flags; nothing when it is shorter than `least` bytes.
std::optional<QByteArray> fullAtomContent(QFile& file, const std::optional<MovieAtom>& atom, qint64 least)
{
    if (!atom || atom->end - atom->contentBegin < 4 + least)
        return std::nullopt;
    QByteArray data(atom->end - atom->contentBegin - 4, Qt::Uninitialized);
    if (!ReadAt(file, atom->contentBegin + 4, reinterpret_cast<uchar*>(data.data()), data.size()))
        return std::nullopt;
    return data;
}

quint32 be32(const QByteArray& data, qint64 at) { return qFromBigEndian<quint32>(data.constData() + at); }
quint16 be16(const QByteArray& data, qint64 at) { return qFromBigEndian<quint16>(data.constData() + at); }

bool isSoundTrack(QFile& file, const MovieAtom& trak)
{
    const auto hdlr = fullAtomContent(file, descend(file, trak, {FourCC("mdia"), FourCC("hdlr")}), 8);
    return hdlr && be32(*hdlr, 4) == FourCC("soun");
}

/// The byte order of the first sample description, when it is the one format played.
std::optional<bool> bigEndianFormat(QFile& file, const MovieAtom& stbl)
{
    // Entry count, then the entry: size, format, 6 reserved, reference index, version, revision, vendor,
    // channels, sample size, compression id, packet size, rate (16.16).
    const auto stsd = fullAtomContent(file, descend(file, stbl, {FourCC("stsd")}), 4 + 36);
    if (!stsd || be32(*stsd, 0) < 1)
        return std::nullopt;
    const quint32 format = be32(*stsd, 8);
    const quint16 version = be16(*stsd, 20);
    if ((format != FourCC("twos") && format != FourCC("sowt")) || version > 1 || be16(*stsd, 28) != 1
        || be16(*stsd, 30) != 16 || be32(*stsd, 36) != quint32(kSoundRate) << 16)
        return std::nullopt;
    return format == FourCC("twos");
}

/// The chunk offsets from `stco` (32-bit) or `co64` (64-bit).
std::optional<std::vector<qint64>> chunkOffsets(QFile& file, const MovieAtom& stbl)
{
    const bool wide = !descend(file, stbl, {FourCC("stco")});
    const auto table = fullAtomContent(file, descend(file, stbl, {FourCC(wide ? "co64" : "stco")}), 4);
    if (!table)
        return std::nullopt;
    const qint64 count = be32(*table, 0), width = wide ? 8 : 4;
    if (table->size() < 4 + count * width)
        return std::nullopt;
    std::vector<qint64> offsets(std::size_t(count), 0);
    for (qint64 i = 0; i < count; ++i) {
        const char* at = table->constData() + 4 + i * width;
        offsets[std::size_t(i)] = wide ? qint64(qFromBigEndian<quint64>(at)) : qFromBigEndian<quint32>(at);
        if (offsets[std::size_t(i)] < 0)
            return std::nullopt;
    }
    return offsets;
}

/// The frames in each of `count` chunks, from the runs of `stsc`.
std::optional<std::vector<qint64>> framesPerChunk(QFile& file, const MovieAtom& stbl, std::size_t count)
{
    const auto runs = fullAtomContent(file, descend(file, stbl, {FourCC("stsc")}), 4);
    if (!runs)
        return std::nullopt;
    const qint64 entries = be32(*runs, 0);
    if (entries < 1 || runs->size() < 4 + entries * 12 || be32(*runs, 4) != 1)
        return std::nullopt;
    std::vector<qint64> frames(count, 0);
    for (qint64 i = 0; i < entries; ++i) {
        const quint64 first = be32(*runs, 4 + i * 12);
        const quint64 next = i + 1 < entries ? be32(*runs, 4 + (i + 1) * 12) : quint64(count) + 1;
        if (next <= first)
            return std::nullopt;
        for (quint64 chunk = first; chunk < next && chunk <= count; ++chunk)
            frames[std::size_t(chunk - 1)] = be32(*runs, 8 + i * 12);
    }
    return frames;
}
}

std::optional<SoundTrack> ReadSoundTrack(QFile& file, const MovieAtom& trak)
{
    const auto stbl = descend(file, trak, {FourCC("mdia"), FourCC("minf"), FourCC("stbl")});
    if (!isSoundTrack(file, trak) || !stbl)
        return std::nullopt;
    const auto bigEndian = bigEndianFormat(file, *stbl);
    const auto offsets = bigEndian ? chunkOffsets(file, *stbl) : std::nullopt;
    const auto frames = offsets ? framesPerChunk(file, *stbl, offsets->size()) : std::nullopt;
    if (!frames)
        return std::nullopt;
    SoundTrack track;
    track.bigEndian = *bigEndian;
    for (std::size_t i = 0; i < offsets->size(); ++i) {
        const qint64 bytes = (*frames)[i] * kBytesPerFrame;
        // Chunks lie inside the file and apart, so all of them together are no larger than it.
        if (bytes > file.size() - (*offsets)[i] || bytes > file.size() - track.frames * kBytesPerFrame)
            return std::nullopt;
        track.chunks.push_back({std::int64_t((*offsets)[i]), std::int64_t((*frames)[i])});
        track.frames += (*frames)[i];
    }
    if (track.frames == 0)
        return std::nullopt;
    return track;
}

std::shared_ptr<const std::vector<std::int16_t>> ReadSoundSamples(const std::string& path, const SoundTrack& track)
{
    const std::unique_ptr<QFile> file = OpenRegularFile(path, false);
    if (!file)
        return nullptr;
    auto samples = std::make_shared<std::vector<std::int16_t>>(std::size_t(track.frames));
    std::int16_t* at = samples->data();
    for (const SoundTrack::Chunk& chunk : track.chunks) {
        if (!ReadAt(*file, chunk.offset, reinterpret_cast<uchar*>(at), chunk.frames * kBytesPerFrame))
            return nullptr;
        at += chunk.frames;
    }
    for (std::int16_t& sample : *samples)
        sample = track.bigEndian ? qFromBigEndian(sample) : qFromLittleEndian(sample);
    return samples;
}
