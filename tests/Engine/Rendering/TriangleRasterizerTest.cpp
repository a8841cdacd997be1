#include "Engine/Rendering/TriangleRasterizer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Engine::detail::RasterVertex;

// A picture as large as a supersampled phone screen, for triangles far from
// the origin, where the precision of the edge tests is at its worst.
struct LargePicture {
    static constexpr int kWidth = 1100;
    static constexpr int kHeight = 1400;
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(std::size_t{kWidth} * kHeight * 4, 0);
    Engine::detail::TriangleRasterizer raster{pixels.data(), kWidth * 4, kWidth, kHeight};
    std::uint8_t Red(int x, int y) const { return pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4]; }
};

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

// A mesh of small jittered triangles far from the origin (as a ball's
// sphere is split at the bottom of the screen) leaves no pixel inside it
// uncovered and covers none twice.
TEST(TriangleRasterizerTest, SmallTrianglesFarFromTheOriginShareTheirEdgesWithoutGapsOrOverlaps) {
    LargePicture picture;
    constexpr int kCells = 24;
    constexpr float kCell = 1.7f;
    const float originX = 1000.31f;
    const float originY = 1300.17f;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> jitter(-0.4f, 0.4f);
    std::vector<std::array<float, 2>> points;
    for (int row = 0; row <= kCells; ++row) {
        for (int column = 0; column <= kCells; ++column) {
            const bool rim = row == 0 || column == 0 || row == kCells || column == kCells;
            points.push_back({originX + kCell * static_cast<float>(column) + (rim ? 0 : jitter(random)),
                              originY + kCell * static_cast<float>(row) + (rim ? 0 : jitter(random))});
        }
    }
    auto corner = [&](int row, int column) {
        const auto& point = points[static_cast<std::size_t>(row * (kCells + 1) + column)];
        return RasterVertex{point[0], point[1], 255, 255, 255, 128};
    };
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            picture.raster.Fill(corner(row, column), corner(row, column + 1), corner(row + 1, column + 1));
            picture.raster.Fill(corner(row, column), corner(row + 1, column + 1), corner(row + 1, column));
        }
    }
    const float extent = kCell * kCells;
    for (int y = 1290; y < 1350; ++y) {
        for (int x = 990; x < 1050; ++x) {
            const float cx = static_cast<float>(x) + 0.5f;
            const float cy = static_cast<float>(y) + 0.5f;
            const bool inside = cx > originX && cx < originX + extent && cy > originY && cy < originY + extent;
            ASSERT_EQ(picture.Red(x, y), inside ? 128 : 0) << x << "," << y;
        }
    }
}

// Small triangles far from the origin cover exactly the pixels whose centres
// are inside them, as worked out in double precision.
TEST(TriangleRasterizerTest, SmallTrianglesFarFromTheOriginCoverThePixelsWhoseCentresAreInside) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(0.0f, 3.0f);
    for (int trial = 0; trial < 200; ++trial) {
        LargePicture picture;
        const float x = 1020.0f + static_cast<float>(trial % 20);
        const float y = 1350.0f + static_cast<float>(trial / 20);
        const RasterVertex a{x + place(random), y + place(random), 255, 255, 255, 255};
        const RasterVertex b{x + place(random), y + place(random), 255, 255, 255, 255};
        const RasterVertex c{x + place(random), y + place(random), 255, 255, 255, 255};
        picture.raster.Fill(a, b, c);
        auto side = [](const RasterVertex& from, const RasterVertex& to, double px, double py) {
            return (double{to.x} - from.x) * (py - from.y) - (double{to.y} - from.y) * (px - from.x);
        };
        for (int py = static_cast<int>(y) - 2; py < static_cast<int>(y) + 6; ++py) {
            for (int px = static_cast<int>(x) - 2; px < static_cast<int>(x) + 6; ++px) {
                const double cx = px + 0.5;
                const double cy = py + 0.5;
                const double ab = side(a, b, cx, cy);
                const double bc = side(b, c, cx, cy);
                const double ca = side(c, a, cx, cy);
                const bool inside = (ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0);
                const bool onEdge = ab == 0 || bc == 0 || ca == 0;
                if (onEdge) continue;
                ASSERT_EQ(picture.Red(px, py), inside ? 255 : 0) << "trial " << trial << " at " << px << "," << py;
            }
        }
    }
}

// Pixels at the picture's right edge, which the four-pixel steps cannot
// reach, get the same bytes as the same pixels drawn by those steps in a
// wider picture: opaque, translucent, shaded and flat triangles.
TEST(TriangleRasterizerTest, PixelsAtThePicturesRightEdgeGetTheBytesOfTheFourPixelSteps) {
    constexpr int kHeight = 12;
    const std::array<std::array<RasterVertex, 3>, 3> triangles = {{
        {{{0.3f, 0.2f, 10, 200, 30, 255}, {21.7f, 1.1f, 250, 20, 90, 255}, {6.2f, 11.6f, 90, 90, 240, 255}}},
        {{{0.3f, 0.2f, 10, 200, 30, 60}, {21.7f, 1.1f, 250, 20, 90, 200}, {6.2f, 11.6f, 90, 90, 240, 130}}},
        {{{0.3f, 0.2f, 40, 50, 60, 90}, {21.7f, 1.1f, 40, 50, 60, 90}, {6.2f, 11.6f, 40, 50, 60, 90}}},
    }};
    // What is under a pixel depends on its place only, not on the width.
    auto pattern = [](int x, int y, int k) { return static_cast<std::uint8_t>((x * 7 + y * 13 + k * 29) % 251); };
    constexpr int kNarrowWidth = 19;  // its last three columns go one pixel at a time
    constexpr int kWideWidth = 32;
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        auto draw = [&](int width) {
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * kHeight * 4);
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < width; ++x) {
                    for (int k = 0; k < 4; ++k) pixels[static_cast<std::size_t>(y * width + x) * 4 + k] = pattern(x, y, k);
                }
            }
            Engine::detail::TriangleRasterizer raster(pixels.data(), width * 4, width, kHeight);
            raster.Fill(triangles[t][0], triangles[t][1], triangles[t][2]);
            return pixels;
        };
        const std::vector<std::uint8_t> narrow = draw(kNarrowWidth);
        const std::vector<std::uint8_t> wide = draw(kWideWidth);
        int changed = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kNarrowWidth; ++x) {
                for (int k = 0; k < 4; ++k) {
                    const std::uint8_t edge = narrow[static_cast<std::size_t>(y * kNarrowWidth + x) * 4 + k];
                    ASSERT_EQ(edge, wide[static_cast<std::size_t>(y * kWideWidth + x) * 4 + k])
                        << "triangle " << t << " at " << x << "," << y << " channel " << k;
                    changed += x >= 16 && edge != pattern(x, y, k) ? 1 : 0;
                }
            }
        }
        EXPECT_GT(changed, 8) << "triangle " << t << " reaches the last columns";
    }
}

}  // namespace
