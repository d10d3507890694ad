#pragma once
#include <cstdint>

/// A 24-bit RGB colour, written &hRRGGBB in the program's texts (Color(0x009900)).
struct Color {
    std::uint32_t rgb = 0;

    constexpr Color() = default;
    constexpr explicit Color(std::uint32_t value) : rgb(value & 0xffffffu) {}
    constexpr int Red() const { return static_cast<int>((rgb >> 16) & 0xff); }
    constexpr int Green() const { return static_cast<int>((rgb >> 8) & 0xff); }
    constexpr int Blue() const { return static_cast<int>(rgb & 0xff); }
    friend constexpr bool operator==(Color a, Color b) { return a.rgb == b.rgb; }
    friend constexpr bool operator!=(Color a, Color b) { return a.rgb != b.rgb; }
};

/// The colour of the three components, each 0 to 255 (values outside are clamped).
constexpr Color RGB(int r, int g, int b)
{
    auto clamp = [](int v) { return static_cast<std::uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return Color((clamp(r) << 16) | (clamp(g) << 8) | clamp(b));
}
