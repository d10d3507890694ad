#include "framework/SoundTrack.h"

#include <QtEndian>
#include <cmath>

#include "framework/MovieAtoms.h"
#include "framework/SoundChunks.h"

namespace {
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

/// The first `least` bytes of an atom's content after its version and flags, all that is read of it, so a
/// damaged atom as large as the file costs no more; nothing when it is shorter.
std::optional<QByteArray> fullAtomContent(QFile& file, const std::optional<MovieAtom>& atom, qint64 least)
{
    if (!atom || atom->end - atom->contentBegin < 4 + least)
        return std::nullopt;
    QByteArray data(least, Qt::Uninitialized);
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

/// A full atom's table: a 32-bit count after the version and flags, then the records; nothing when the
/// atom does not hold as many as it counts.
std::optional<SoundTrack::Table> table(QFile& file, const std::optional<MovieAtom>& atom, int width)
{
    uchar count[4];
    if (!atom || atom->end - atom->contentBegin < 8 || !ReadAt(file, atom->contentBegin + 4, count, 4))
        return std::nullopt;
    const SoundTrack::Table found{atom->contentBegin + 8, qFromBigEndian<quint32>(count), width};
    if (found.count * width > atom->end - found.at)
        return std::nullopt;
    return found;
}

/// The most chunks a sound of the header's length can need, a frame each, with a second more for the
/// header's rounding. A table that counts more is damaged, and is refused before any of it is read: a
/// walk of it would hold the start-up, and then every play on the one sound thread, for as long as it
/// is large, and a sparse file makes it as large as a file can be at no cost to the disk.
std::int64_t mostChunks(double headerSeconds)
{
    return std::int64_t(std::ceil(headerSeconds * kSoundRate)) + kSoundRate;
}

/// Walks every chunk once: each lies inside the file and apart, so together they are no larger than it.
std::optional<std::int64_t> framesInFile(QFile& file, const SoundTrack& track)
{
    const qint64 size = file.size();
    SoundChunks chunks(file.handle(), track);
    std::int64_t frames = 0;
    for (SoundChunks::Chunk chunk; chunks.Next(chunk);) {
        const qint64 bytes = chunk.frames * kBytesPerFrame;
        if (chunk.offset > size || bytes > size - chunk.offset || bytes > size - frames * kBytesPerFrame)
            return std::nullopt;
        frames += chunk.frames;
    }
    if (chunks.Failed())
        return std::nullopt;
    return frames;
}
}

std::optional<SoundTrack> ReadSoundTrack(QFile& file, const MovieAtom& trak, double headerSeconds)
{
    const auto stbl = descend(file, trak, {FourCC("mdia"), FourCC("minf"), FourCC("stbl")});
    if (!isSoundTrack(file, trak) || !stbl)
        return std::nullopt;
    const auto bigEndian = bigEndianFormat(file, *stbl);
    if (!bigEndian)
        return std::nullopt;
    const bool wide = !descend(file, *stbl, {FourCC("stco")});
    const auto offsets = table(file, descend(file, *stbl, {FourCC(wide ? "co64" : "stco")}), wide ? 8 : 4);
    const auto runs = table(file, descend(file, *stbl, {FourCC("stsc")}), 12);
    const std::int64_t most = mostChunks(headerSeconds);
    if (!offsets || !runs || runs->count < 1 || offsets->count > most || runs->count > most)
        return std::nullopt;
    SoundTrack track;
    track.offsets = *offsets;
    track.runs = *runs;
    track.bigEndian = *bigEndian;
    const auto frames = framesInFile(file, track);
    if (!frames || *frames == 0)
        return std::nullopt;
    track.frames = *frames;
    return track;
}
