#include "app/Preferences.h"

#include "clock/SizeRows.h"
#include "framework/BinaryStream.h"
#include "framework/Convert.h"

namespace {
// A field the file is too short to hold keeps its first-run value, so an empty or cut-short file
// starts like a first run as far as it goes; nothing is shown, as for any other damage.
bool readBoolean(BinaryStream& stream, bool fallback)
{
    // Any byte other than 0 reads as True.
    const bool value = stream.ReadBoolean();
    return stream.EndOfFile() ? fallback : value;
}
}

Preferences ReadPreferences(BinaryStream& stream)
{
    const Preferences defaults;
    Preferences read;
    // The one saturating conversion: 75.5 gives 75. Any size but 50, 75 or 100 (only a damaged file
    // holds one) counts as missing, so the window, its menus, the pop-up and the next save agree.
    const std::int32_t size = ToInt32(stream.ReadSingle());
    read.percent = !stream.EndOfFile() && SizeRowOfPercent(size) ? size : defaults.percent;
    read.displayDigital = readBoolean(stream, defaults.displayDigital);
    read.show24hrclock = readBoolean(stream, defaults.show24hrclock);
    read.HasComplexInterface = readBoolean(stream, defaults.HasComplexInterface);
    read.roman = readBoolean(stream, defaults.roman);
    // Bytes after the eighth are ignored; the next save writes eight.
    return read;
}

void WritePreferences(BinaryStream& stream, const Preferences& preferences)
{
    stream.WriteSingle(static_cast<float>(preferences.percent));
    stream.WriteBoolean(preferences.displayDigital);
    stream.WriteBoolean(preferences.show24hrclock);
    stream.WriteBoolean(preferences.HasComplexInterface);
    stream.WriteBoolean(preferences.roman);
}
