#pragma once

#include <algorithm>
#include <string_view>

namespace Engine {

// A linear RGBA colour with float channels, nominally in [0, 1]. Default-constructed it is (0, 0, 0, 0).
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static const Color white, black, clear, red, green, blue, yellow, cyan, magenta, gray;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    // Interpolates every channel with t clamped to [0, 1].
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
    }
    // Parses "#RRGGBB" or "#RRGGBBAA" (hex digits in either case); throws std::invalid_argument otherwise.
    static Color FromHex(std::string_view text);
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 1, 0, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};

constexpr Color operator+(const Color& p, const Color& q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
constexpr Color operator-(const Color& p, const Color& q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
// Channel by channel (tinting).
constexpr Color operator*(const Color& p, const Color& q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
// Scales all four channels, alpha included.
constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, const Color& c) { return c * s; }
constexpr Color operator/(const Color& c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }

// Equal when the squared distance of the channels is below 1e-10.
constexpr bool operator==(const Color& p, const Color& q) {
    const Color d = p - q;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}
constexpr bool operator!=(const Color& p, const Color& q) { return !(p == q); }

} // namespace Engine
