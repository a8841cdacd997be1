#pragma once

#include <cstdint>

#include "Engine/Math/Color.h"

namespace Engine {

// An RGBA colour with one byte per channel. Default-constructed it is (0, 0, 0, 0).
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    // Each channel clamped to [0, 1], scaled to 0..255 and rounded to the nearest byte.
    explicit Color32(const Color& color);

    // Each channel divided by 255.
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr explicit operator Color() const { return ToColor(); }
};

constexpr bool operator==(const Color32& p, const Color32& q) {
    return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
}
constexpr bool operator!=(const Color32& p, const Color32& q) { return !(p == q); }

} // namespace Engine
