#include "Engine/Rendering/Resolve.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// The fast 2x2 resolve gives exactly the bytes of the one-pixel-at-a-time
// form: random samples (every rounding case), rows with padding, and widths
// that leave a remainder after the groups of four.
TEST(ResolveTest, TheFastTwoByTwoResolveMatchesTheScalarOneByteForByte) {
    std::mt19937 random(7);
    for (const int width : {1, 3, 4, 5, 17, 64}) {
        const int height = 3;
        const int pitch = width * 2 * 4 + 12;
        std::vector<std::uint8_t> samples(static_cast<std::size_t>(pitch) * height * 2);
        for (std::uint8_t& sample : samples) sample = static_cast<std::uint8_t>(random());
        std::vector<Engine::Color32> fast(static_cast<std::size_t>(width) * height);
        std::vector<Engine::Color32> scalar(fast.size());
        Engine::detail::Resolve2x2(samples.data(), pitch, fast.data(), width, height);
        Engine::detail::ResolveScalar(samples.data(), pitch, 2, scalar.data(), width, height);
        for (std::size_t i = 0; i < fast.size(); ++i) {
            SCOPED_TRACE("width " + std::to_string(width) + ", pixel " + std::to_string(i));
            EXPECT_EQ(fast[i].r, scalar[i].r);
            EXPECT_EQ(fast[i].g, scalar[i].g);
            EXPECT_EQ(fast[i].b, scalar[i].b);
            EXPECT_EQ(fast[i].a, 255);
        }
    }
}

TEST(ResolveTest, EachPixelIsTheMeanOfItsSamplesRoundedHalfUp) {
    // One frame pixel: samples red 0, 1, 0, 1 (mean 0.5 -> 1), green 10 x 4,
    // blue 1, 1, 1, 0 (mean 0.75 -> 1); their alpha does not count.
    const std::uint8_t samples[] = {0, 10, 1, 0, 1, 10, 1, 9,  // top row
                                    0, 10, 1, 3, 1, 10, 0, 200};  // bottom row
    Engine::Color32 pixel;
    Engine::detail::Resolve2x2(samples, 8, &pixel, 1, 1);
    EXPECT_EQ(pixel.r, 1);
    EXPECT_EQ(pixel.g, 10);
    EXPECT_EQ(pixel.b, 1);
    EXPECT_EQ(pixel.a, 255);
}

}  // namespace
