#include "Engine/Rendering/TriangleRasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Engine::detail::RasterVertex;

// Triangles that share edges cover each pixel once: a fan of translucent
// triangles around a point (corners on pixel centres and edges through
// them, so that ties are everywhere) blends every covered pixel exactly once.
TEST(TriangleRasterizerTest, TrianglesSharingEdgesCoverEachPixelOnce) {
    constexpr int kSize = 32;
    std::vector<std::uint8_t> pixels(kSize * kSize * 4, 0);
    Engine::detail::TriangleRasterizer raster(pixels.data(), kSize * 4, kSize, kSize);
    const float middle = 16.5f;
    constexpr int kSlices = 8;
    for (int i = 0; i < kSlices; ++i) {
        auto rim = [&](int k) {
            const float angle = 6.2831853f * static_cast<float>(k % kSlices) / kSlices;
            return RasterVertex{std::round(middle + 12 * std::cos(angle)) + 0.5f,
                                std::round(middle + 12 * std::sin(angle)) + 0.5f, 255, 255, 255, 128};
        };
        raster.Fill({middle, middle, 255, 255, 255, 128}, rim(i), rim(i + 1));
    }
    int covered = 0;
    for (int i = 0; i < kSize * kSize; ++i) {
        const std::uint8_t red = pixels[static_cast<std::size_t>(i) * 4];
        ASSERT_TRUE(red == 0 || red == 128) << "pixel " << i << " blended " << int(red);
        covered += red == 128 ? 1 : 0;
    }
    EXPECT_GT(covered, 300);  // the fan is an octagon of radius 12
}

TEST(TriangleRasterizerTest, ColoursAreInterpolatedAndOpaqueTrianglesReplaceThePixels) {
    constexpr int kSize = 8;
    std::vector<std::uint8_t> pixels(kSize * kSize * 4, 77);
    Engine::detail::TriangleRasterizer raster(pixels.data(), kSize * 4, kSize, kSize);
    // Red from 0 at the left edge to 255 at the right, over the whole picture.
    raster.Fill({0, 0, 0, 0, 0, 255}, {8, 0, 255, 0, 0, 255}, {8, 8, 255, 0, 0, 255});
    raster.Fill({0, 0, 0, 0, 0, 255}, {8, 8, 255, 0, 0, 255}, {0, 8, 0, 0, 0, 255});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const std::uint8_t* pixel = &pixels[static_cast<std::size_t>(y * kSize + x) * 4];
            EXPECT_NEAR(pixel[0], (x + 0.5) * 255 / 8, 1) << x << "," << y;
            EXPECT_EQ(pixel[1], 0);
            EXPECT_EQ(pixel[3], 255);
        }
    }
}

}  // namespace
