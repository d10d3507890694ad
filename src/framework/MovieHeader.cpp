/*
 * Checks a QuickTime/MP4 file by walking its top-level atoms, then those inside `moov`, and takes
 * the movie length from `mvhd`. ReadMovieHeader fails on the first problem, and then hands that
 * length to ReadSoundTrack for each `trak` in turn. A file with no playable sound still yields a
 * header, with its sound left empty.
 */
#include "framework/MovieHeader.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/MovieAtoms.h"
#include "framework/RegularFile.h"

namespace {
// A header that gives more is damaged: the longest movie played is a spoken sentence, and a sane bound
// keeps every time derived from the duration (milliseconds, timer intervals) inside an int.
constexpr double kLongestMovieSeconds = 24 * 60 * 60;

/// Timescale and duration from the movie header; version 1 has 64-bit times.
std::optional<double> headerDuration(QFile& file, const MovieAtom& mvhd)
{
    uchar data[32];
    const qint64 length = mvhd.end - mvhd.contentBegin;
    // At most 32 bytes are read, enough for the version 1 layout. Version 0 needs only the first
    // 20.
    if (length < 20 || !ReadAt(file, mvhd.contentBegin, data, std::min<qint64>(length, sizeof data)))
        return std::nullopt;
    quint32 timescale;
    quint64 duration;
    // data[0] is the version byte. Version 1 puts the timescale at offset 20 and a 64-bit duration
    // at 24, so it needs 32 bytes.
    if (data[0] == 1) {
        if (length < 32)
            return std::nullopt;
        timescale = qFromBigEndian<quint32>(data + 20);
        duration = qFromBigEndian<quint64>(data + 24);
    } else {
        // Version 0 puts a 32-bit timescale at offset 12 and a 32-bit duration at 16.
        timescale = qFromBigEndian<quint32>(data + 12);
        duration = qFromBigEndian<quint32>(data + 16);
    }
    // A zero timescale would divide by zero.
    if (timescale == 0)
        return std::nullopt;
    // For example, a timescale of 600 and a duration of 1800 give 3 seconds.
    const double seconds = double(duration) / timescale;
    if (!std::isfinite(seconds) || seconds > kLongestMovieSeconds)
        return std::nullopt;
    return seconds;
}

std::optional<SoundTrack> firstSoundTrack(QFile& file, const std::vector<MovieAtom>& atoms, double headerSeconds)
{
    for (const MovieAtom& atom : atoms) {
        if (atom.type != FourCC("trak"))
            continue;
        // A trak that ReadSoundTrack gives nothing for, or whose sound runs past the bound, is
        // passed over for the next one.
        if (auto sound = ReadSoundTrack(file, atom, headerSeconds); sound && sound->Seconds() <= kLongestMovieSeconds)
            return sound;
    }
    return std::nullopt;
}
}

std::optional<MovieHeader> ReadMovieHeader(const std::string& path)
{
    const std::unique_ptr<QFile> opened = OpenRegularFile(path, false);
    if (!opened)
        return std::nullopt;
    QFile& file = *opened;
    // The file size bounds the walk, so a top-level atom that runs past the end makes the read
    // fail.
    const auto top = ReadAtoms(file, 0, file.size());
    const MovieAtom* moov = top ? FindAtom(*top, FourCC("moov")) : nullptr;
    if (!moov)
        return std::nullopt;
    const auto inside = ReadAtomsIn(file, *moov);
    if (!inside || !FindAtom(*inside, FourCC("trak")))
        return std::nullopt;
    const MovieAtom* mvhd = FindAtom(*inside, FourCC("mvhd"));
    const std::optional<double> duration = mvhd ? headerDuration(file, *mvhd) : std::nullopt;
    if (!duration)
        return std::nullopt;
    // A missing sound does not fail the header. The Movie then falls back on this duration.
    return MovieHeader{*duration, firstSoundTrack(file, *inside, *duration)};
}
