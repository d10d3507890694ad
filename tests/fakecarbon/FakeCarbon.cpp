/*
 * Records the window calls the program makes into one shared FakeCarbonCalls, which tests read
 * through FakeCarbonRecord; each function counts its call, keeps its latest arguments and returns
 * 0.
 */
#include "FakeCarbon.h"

#include <cstring>

namespace {
FakeCarbonCalls g_calls = {};
}

std::int32_t HIWindowSetContentBorderThickness(void* window, const void* borderMetrics)
{
    ++g_calls.borderCalls;
    g_calls.borderWindow = window;
    // Copies four floats, so borderMetrics must point to at least that many bytes.
    std::memcpy(g_calls.border, borderMetrics, sizeof g_calls.border);
    return 0;
}

std::int32_t ChangeWindowAttributes(void* window, std::uint32_t setAttributes, std::uint32_t clearAttributes)
{
    ++g_calls.attributeCalls;
    g_calls.attributeWindow = window;
    g_calls.setAttributes = setAttributes;
    g_calls.clearAttributes = clearAttributes;
    return 0;
}

FakeCarbonCalls* FakeCarbonRecord() { return &g_calls; }
