/*
 * Unpacks colours into tuples and makes copies with some channels changed, once for float channels
 * and once for byte channels. The colour passed in is left as it was.
 */
#include "Utilities/ColorExtensions.h"

namespace Kestrow::Utilities {

std::tuple<float, float, float, float> ColorExtensions::Deconstruct(const Engine::Color& color) {
    return {color.r, color.g, color.b, color.a};
}

std::tuple<std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t> ColorExtensions::Deconstruct(
    const Engine::Color32& color) {
    return {color.r, color.g, color.b, color.a};
}

Engine::Color ColorExtensions::With(const Engine::Color& color, std::optional<float> r, std::optional<float> g,
                                    std::optional<float> b, std::optional<float> a) {
    // A missing channel falls back to the colour's own: (1, 0, 0, 1) with only a given as 0.5
    // becomes (1, 0, 0, 0.5).
    return {r.value_or(color.r), g.value_or(color.g), b.value_or(color.b), a.value_or(color.a)};
}

Engine::Color32 ColorExtensions::With(const Engine::Color32& color, std::optional<std::uint8_t> r,
                                      std::optional<std::uint8_t> g, std::optional<std::uint8_t> b,
                                      std::optional<std::uint8_t> a) {
    // Same fallback in bytes; a given 0 is a value and does replace the channel.
    return {r.value_or(color.r), g.value_or(color.g), b.value_or(color.b), a.value_or(color.a)};
}

} // namespace Kestrow::Utilities
