#pragma once
// Framework-internal: walking the atoms of a QuickTime/MP4 file.
#include <QFile>
#include <QtEndian>
#include <optional>
#include <vector>

struct MovieAtom {
    quint32 type;
    qint64 contentBegin;
    qint64 end;
};

constexpr quint32 FourCC(const char (&code)[5])
{
    return quint32(uchar(code[0])) << 24 | quint32(uchar(code[1])) << 16 | quint32(uchar(code[2])) << 8
        | quint32(uchar(code[3]));
}

/// Reads `size` bytes at `offset`; false unless all of them could be read.
bool ReadAt(QFile& file, qint64 offset, uchar* data, qint64 size);
/// The atoms that fill [begin, end), or nothing when one does not lie wholly inside or there are more
/// than 1024 of them.
std::optional<std::vector<MovieAtom>> ReadAtoms(QFile& file, qint64 begin, qint64 end);
/// The atoms inside `atom`, as ReadAtoms.
std::optional<std::vector<MovieAtom>> ReadAtomsIn(QFile& file, const MovieAtom& atom);
/// The first atom of `type`, or nullptr.
const MovieAtom* FindAtom(const std::vector<MovieAtom>& atoms, quint32 type);
