/*
 * Checks that colors split into their four channels and that With returns a copy with chosen
 * channels replaced, for both float and byte colors. Each optional argument of With stands for one
 * channel in r, g, b, a order.
 */
#include "Utilities/ColorExtensions.h"

#include <gtest/gtest.h>

namespace Kestrow::Utilities {
namespace {

using Engine::Color;
using Engine::Color32;

TEST(ColorExtensions, DeconstructUnpacksChannels) {
    // Exact comparison is right here because the floats are copied, not computed.
    const auto [r, g, b, a] = ColorExtensions::Deconstruct(Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(r, 0.1f);
    EXPECT_EQ(g, 0.2f);
    EXPECT_EQ(b, 0.3f);
    EXPECT_EQ(a, 0.4f);
    const auto [r8, g8, b8, a8] = ColorExtensions::Deconstruct(Color32(1, 2, 3, 255));
    EXPECT_EQ(r8, 1);
    EXPECT_EQ(g8, 2);
    EXPECT_EQ(b8, 3);
    EXPECT_EQ(a8, 255);
}

TEST(ColorExtensions, WithReplacesOnlyTheGivenChannels) {
    const Color color(0.1f, 0.2f, 0.3f, 0.4f);
    // Zero is a given value and differs from std::nullopt, so alpha becomes 0 instead of staying
    // 0.4.
    const Color faded = ColorExtensions::With(color, std::nullopt, std::nullopt, std::nullopt, 0.0f);
    EXPECT_EQ(faded.r, 0.1f);
    EXPECT_EQ(faded.g, 0.2f);
    EXPECT_EQ(faded.b, 0.3f);
    EXPECT_EQ(faded.a, 0.0f);
    EXPECT_EQ(ColorExtensions::With(color, 1.0f).r, 1.0f);
    EXPECT_EQ(ColorExtensions::With(color, 1.0f).g, 0.2f);

    const Color32 bytes(10, 20, 30, 40);
    EXPECT_EQ(ColorExtensions::With(bytes, std::nullopt, std::uint8_t{99}), Color32(10, 99, 30, 40));
    EXPECT_EQ(ColorExtensions::With(bytes, std::nullopt, std::nullopt, std::nullopt, std::uint8_t{0}),
              Color32(10, 20, 30, 0));
    // Omitted trailing arguments count as not given, so with none the color comes back unchanged.
    EXPECT_EQ(ColorExtensions::With(bytes), bytes);
}

} // namespace
} // namespace Kestrow::Utilities
