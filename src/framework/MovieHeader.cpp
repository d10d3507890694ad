#include "framework/MovieHeader.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/RegularFile.h"

namespace {
// A header that gives more is damaged: the longest movie played is a spoken sentence, and a sane bound
// keeps every time derived from the duration (milliseconds, timer intervals) inside an int.
constexpr double kLongestMovieSeconds = 24 * 60 * 60;
// A movie has a handful of atoms at each level; a file with thousands is damaged, and walking them all
// (a seek and a read each) could hold up the start for minutes.
constexpr std::size_t kMostAtoms = 1024;

constexpr quint32 fourCC(const char (&code)[5])
{
    return quint32(uchar(code[0])) << 24 | quint32(uchar(code[1])) << 16 | quint32(uchar(code[2])) << 8
        | quint32(uchar(code[3]));
}

struct Atom {
    quint32 type;
    qint64 contentBegin;
    qint64 end;
};

bool readAt(QFile& file, qint64 offset, uchar* data, qint64 size)
{
    return file.seek(offset) && file.read(reinterpret_cast<char*>(data), size) == size;
}

/// The atoms that fill [begin, end), or nothing when one does not lie wholly inside or there are too many.
std::optional<std::vector<Atom>> readAtoms(QFile& file, qint64 begin, qint64 end)
{
    std::vector<Atom> atoms;
    qint64 offset = begin;
    while (offset < end) {
        uchar header[16];
        if (end - offset < 8 || !readAt(file, offset, header, 8))
            return std::nullopt;
        quint64 size = qFromBigEndian<quint32>(header);
        const quint32 type = qFromBigEndian<quint32>(header + 4);
        qint64 headerSize = 8;
        if (size == 1) { // a 64-bit size follows the type
            if (end - offset < 16 || !readAt(file, offset + 8, header + 8, 8))
                return std::nullopt;
            size = qFromBigEndian<quint64>(header + 8);
            headerSize = 16;
        } else if (size == 0) { // the atom runs to the end
            size = quint64(end - offset);
        }
        if (size < quint64(headerSize) || size > quint64(end - offset))
            return std::nullopt;
        if (atoms.size() == kMostAtoms)
            return std::nullopt;
        atoms.push_back({type, offset + headerSize, offset + qint64(size)});
        offset += qint64(size);
    }
    return atoms;
}

const Atom* find(const std::vector<Atom>& atoms, quint32 type)
{
    auto it = std::find_if(atoms.begin(), atoms.end(), [type](const Atom& atom) { return atom.type == type; });
    return it == atoms.end() ? nullptr : &*it;
}

/// Timescale and duration from the movie header; version 1 has 64-bit times.
std::optional<double> headerDuration(QFile& file, const Atom& mvhd)
{
    uchar data[32];
    const qint64 length = mvhd.end - mvhd.contentBegin;
    if (length < 20 || !readAt(file, mvhd.contentBegin, data, std::min<qint64>(length, sizeof data)))
        return std::nullopt;
    quint32 timescale;
    quint64 duration;
    if (data[0] == 1) {
        if (length < 32)
            return std::nullopt;
        timescale = qFromBigEndian<quint32>(data + 20);
        duration = qFromBigEndian<quint64>(data + 24);
    } else {
        timescale = qFromBigEndian<quint32>(data + 12);
        duration = qFromBigEndian<quint32>(data + 16);
    }
    if (timescale == 0)
        return std::nullopt;
    const double seconds = double(duration) / timescale;
    if (!std::isfinite(seconds) || seconds > kLongestMovieSeconds)
        return std::nullopt;
    return seconds;
}
}

std::optional<double> ReadMovieDuration(const std::string& path)
{
    const std::unique_ptr<QFile> opened = OpenRegularFile(path, false);
    if (!opened)
        return std::nullopt;
    QFile& file = *opened;
    const auto top = readAtoms(file, 0, file.size());
    const Atom* moov = top ? find(*top, fourCC("moov")) : nullptr;
    if (!moov)
        return std::nullopt;
    const auto inside = readAtoms(file, moov->contentBegin, moov->end);
    if (!inside || !find(*inside, fourCC("trak")))
        return std::nullopt;
    const Atom* mvhd = find(*inside, fourCC("mvhd"));
    return mvhd ? headerDuration(file, *mvhd) : std::nullopt;
}
