#pragma once
#include <cstdint>

namespace Bitwise {
/// value shifted left by the number of bits, in 64-bit arithmetic (shifts of 64 or more give 0).
std::uint64_t ShiftLeft(std::uint64_t value, int bits);
}
