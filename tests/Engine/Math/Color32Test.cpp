/*
 * Checks conversion between float colours and byte colours in both directions, including clamping
 * and rounding.
 */
#include "Engine/Math/Color32.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Color32, FromColorClampsAndRoundsEachChannel) {
    struct Case { float channel; int expected; };
    // 0.5 * 255 = 127.5 rounds up to 128, and 0.498 * 255 = 126.99 gives 127, where truncation
    // would give 126.
    const Case cases[] = {{0, 0}, {1, 255}, {0.5f, 128}, {0.498f, 127}, {0.2f, 51}, {1.2f, 255}, {-0.1f, 0}};
    for (const Case& c : cases) {
        const Color32 converted(Color(c.channel, 0, 0, c.channel));
        EXPECT_EQ(converted.r, c.expected) << c.channel;
        EXPECT_EQ(converted.a, c.expected) << c.channel;
    }
}

TEST(Color32, RoundTripsThroughColor) {
    for (int value : {0, 1, 127, 128, 254, 255}) {
        const auto byte = static_cast<std::uint8_t>(value);
        // Neighbouring channels get opposite values, so swapping two neighbours would show except
        // where both round alike.
        const Color32 original(byte, 255 - byte, byte, 255 - byte);
        EXPECT_EQ(Color32(original.ToColor()), original) << value;
        EXPECT_EQ(Color32(static_cast<Color>(original)), original) << value;
    }
    EXPECT_EQ(Color32(10, 20, 30).a, 255);
}

} // namespace
} // namespace Engine
