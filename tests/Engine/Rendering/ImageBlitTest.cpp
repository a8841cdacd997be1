#include "Engine/Rendering/ImageBlit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Engine::Color32;

// a * b / 255, rounded to the nearest.
int Scaled(int a, int b) { return (a * b * 2 + 255) / 510; }

// Images drawn at their own size over random pixels give, in every width
// (groups of four and what is left after them), the blend of the tinted
// texel over the pixel: transparent texels leave it alone, opaque ones
// replace it.
TEST(ImageBlitTest, EachPixelIsTheTintedTexelBlendedOverWhatIsThere) {
    std::mt19937 random(5);
    auto byte = [&] {
        // The two ends come often, as in the shapes drawn.
        const int pick = static_cast<int>(random() % 4);
        return static_cast<std::uint8_t>(pick == 0 ? 0 : pick == 1 ? 255 : random() % 256);
    };
    const Color32 tints[] = {{255, 255, 255, 255}, {13, 13, 36, 140}, {255, 204, 71, 255}};
    for (const Color32 tint : tints) {
        for (const int width : {1, 3, 4, 5, 8, 11}) {
            constexpr int kHeight = 3;
            Engine::Image2D image;
            image.width = width;
            image.height = kHeight;
            for (int i = 0; i < width * kHeight; ++i) image.pixels.push_back({byte(), byte(), byte(), byte()});
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * kHeight * 4);
            for (std::uint8_t& value : pixels) value = byte();
            const std::vector<std::uint8_t> before = pixels;
            Engine::detail::BlitImage(pixels.data(), width * 4, width, kHeight, image,
                                      {0, 0, static_cast<float>(width), static_cast<float>(kHeight)}, tint, false);
            for (int i = 0; i < width * kHeight; ++i) {
                SCOPED_TRACE("width " + std::to_string(width) + ", pixel " + std::to_string(i));
                const Color32 texel = image.pixels[static_cast<std::size_t>(i)];
                const int colour[4] = {Scaled(texel.r, tint.r), Scaled(texel.g, tint.g), Scaled(texel.b, tint.b),
                                       Scaled(texel.a, tint.a)};
                const int alpha = colour[3];
                for (int k = 0; k < 4; ++k) {
                    const int under = before[static_cast<std::size_t>(i) * 4 + k];
                    const int expected = k < 3 ? Scaled(colour[k], alpha) + Scaled(under, 255 - alpha)
                                               : alpha + Scaled(under, 255 - alpha);
                    ASSERT_EQ(pixels[static_cast<std::size_t>(i) * 4 + k], alpha == 0 ? under : expected) << k;
                }
            }
        }
    }
}

// Stretched, each pixel takes its nearest texel; an opaque image one texel
// wide (a gradient) fills whole rows with one colour each.
TEST(ImageBlitTest, AStretchedImageTakesTheNearestTexelForEachPixel) {
    Engine::Image2D column;
    column.width = 1;
    column.height = 3;
    column.pixels = {{10, 20, 30, 255}, {40, 50, 60, 255}, {70, 80, 90, 255}};
    Engine::Image2D checker;
    checker.width = 2;
    checker.height = 3;
    checker.pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}, {255, 0, 0, 255},
                      {0, 255, 0, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}};
    for (const Engine::Image2D* image : {&column, &checker}) {
        constexpr int kWidth = 10;
        constexpr int kHeight = 6;
        std::vector<std::uint8_t> pixels(kWidth * kHeight * 4, 7);
        Engine::detail::BlitImage(pixels.data(), kWidth * 4, kWidth, kHeight, *image, {0, 0, kWidth, kHeight},
                                  Color32(255, 255, 255, 255), true);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Color32 texel =
                    image->pixels[static_cast<std::size_t>(y / 2 * image->width + x * image->width / kWidth)];
                const std::uint8_t* pixel = &pixels[static_cast<std::size_t>(y * kWidth + x) * 4];
                ASSERT_EQ(Color32(pixel[0], pixel[1], pixel[2], pixel[3]), texel)
                    << image->width << " wide, at " << x << "," << y;
            }
        }
    }
}

}  // namespace
