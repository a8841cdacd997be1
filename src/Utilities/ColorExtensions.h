/*
 * Declares static helpers that unpack a colour or copy it with changes, overloaded on the colour
 * type so that callers use the same names for float and byte channels.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"

namespace Kestrow::Utilities {

// Conveniences for colours: unpacking and replacing channels.
struct ColorExtensions {
    // The order is r, g, b, a, which a structured binding must follow.
    static std::tuple<float, float, float, float> Deconstruct(const Engine::Color& color);
    static std::tuple<std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t> Deconstruct(const Engine::Color32& color);

    // A copy of the colour with each given channel replaced.
    static Engine::Color With(const Engine::Color& color, std::optional<float> r = std::nullopt,
                              std::optional<float> g = std::nullopt, std::optional<float> b = std::nullopt,
                              std::optional<float> a = std::nullopt);
    // Pass std::nullopt to skip a channel before the one to change. An int argument is narrowed to
    // a byte, so 256 arrives as 0.
    static Engine::Color32 With(const Engine::Color32& color, std::optional<std::uint8_t> r = std::nullopt,
                                std::optional<std::uint8_t> g = std::nullopt,
                                std::optional<std::uint8_t> b = std::nullopt,
                                std::optional<std::uint8_t> a = std::nullopt);
};

} // namespace Kestrow::Utilities
