#pragma once
#include <cstdint>

// A stand-in for the desktop library that offers a window content border, so the program's call
// through it can be seen: it records the arguments of each call.
struct FakeCarbonCalls {
    int borderCalls;
    void* borderWindow;
    float border[4];
    int attributeCalls;
    void* attributeWindow;
    std::uint32_t setAttributes;
    std::uint32_t clearAttributes;
};

extern "C" {
std::int32_t HIWindowSetContentBorderThickness(void* window, const void* borderMetrics);
std::int32_t ChangeWindowAttributes(void* window, std::uint32_t setAttributes, std::uint32_t clearAttributes);
FakeCarbonCalls* FakeCarbonRecord();
}
