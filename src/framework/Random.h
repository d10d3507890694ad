#pragma once
#include <cstdint>

/// Uniform in [0, 1), from a Mersenne Twister seeded by the system.
double Rnd();
/// Makes Rnd repeatable (tests).
void SeedRnd(std::uint32_t seed);
