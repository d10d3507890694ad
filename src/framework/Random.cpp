#include "framework/Random.h"

#include <cmath>
#include <random>

namespace {
std::mt19937& generator()
{
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
}

double Rnd()
{
    const double value = std::uniform_real_distribution<double>(0.0, 1.0)(generator());
    // libstdc++ can round up to exactly 1 (LWG 2524); the range is half open.
    return value < 1.0 ? value : std::nextafter(1.0, 0.0);
}

void SeedRnd(std::uint32_t seed) { generator().seed(seed); }
