#pragma once
#include <cstdint>

class BinaryStream;

/// The five settings the preferences file keeps, with the values a first run takes.
struct Preferences {
    std::int32_t percent = 75;
    bool displayDigital = true;
    bool show24hrclock = false;
    bool HasComplexInterface = true;
    bool roman = false;
};

/// Reads the eight big-endian bytes: the size as a single, then four Booleans.
Preferences ReadPreferences(BinaryStream& stream);
/// Writes the same eight bytes.
void WritePreferences(BinaryStream& stream, const Preferences& preferences);
