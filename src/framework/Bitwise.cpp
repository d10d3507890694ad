#include "framework/Bitwise.h"

namespace Bitwise {
std::uint64_t ShiftLeft(std::uint64_t value, int bits)
{
    // A shift by the width or more is undefined in C++; here it shifts every bit out.
    if (bits < 0 || bits >= 64)
        return 0;
    return value << bits;
}
}
