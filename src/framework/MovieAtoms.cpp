#include "framework/MovieAtoms.h"

#include <algorithm>

namespace {
// A movie has a handful of atoms at each level; a file with thousands is damaged, and walking them all
// (a seek and a read each) could hold up the start for minutes.
constexpr std::size_t kMostAtoms = 1024;
}

bool ReadAt(QFile& file, qint64 offset, uchar* data, qint64 size)
{
    return file.seek(offset) && file.read(reinterpret_cast<char*>(data), size) == size;
}

std::optional<std::vector<MovieAtom>> ReadAtoms(QFile& file, qint64 begin, qint64 end)
{
    std::vector<MovieAtom> atoms;
    qint64 offset = begin;
    while (offset < end) {
        uchar header[16];
        if (end - offset < 8 || !ReadAt(file, offset, header, 8))
            return std::nullopt;
        quint64 size = qFromBigEndian<quint32>(header);
        const quint32 type = qFromBigEndian<quint32>(header + 4);
        qint64 headerSize = 8;
        if (size == 1) { // a 64-bit size follows the type
            if (end - offset < 16 || !ReadAt(file, offset + 8, header + 8, 8))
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

std::optional<std::vector<MovieAtom>> ReadAtomsIn(QFile& file, const MovieAtom& atom)
{
    return ReadAtoms(file, atom.contentBegin, atom.end);
}

const MovieAtom* FindAtom(const std::vector<MovieAtom>& atoms, quint32 type)
{
    auto it = std::find_if(atoms.begin(), atoms.end(), [type](const MovieAtom& atom) { return atom.type == type; });
    return it == atoms.end() ? nullptr : &*it;
}
