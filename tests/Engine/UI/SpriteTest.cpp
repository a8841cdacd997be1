/*
 * Checks how a sprite recipe becomes pixels, first by calling RasterizeSprite() directly and then
 * through the Sprite asset that keeps the result. The direct tests need no engine and look at
 * single pixels, coverage and size limits. The asset tests run on the engine fixture and check
 * when the picture is redrawn. A size out of range makes the direct call throw, whereas the asset
 * logs it and supplies a placeholder.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/SpriteRasterizer.h"
#include "Support/EngineTest.h"

namespace {

using Engine::Color32;
using Engine::Image2D;
using Engine::SpriteShape;

// Pixels are stored row by row without padding: column 16 of row 8 in a picture 96 wide is index 8
// x 96 + 16 = 784. Nothing is range checked, so both values must lie inside the picture.
const Color32& PixelAt(const Image2D& image, int column, int row) {
    return image.pixels[static_cast<std::size_t>(row * image.width + column)];
}

// Counts pixels with an alpha of 128 or more. Cutting the soft edge at the halfway point keeps the
// count close to the shape's true area.
int CoveredPixels(const Image2D& image) {
    int covered = 0;
    for (const Color32& pixel : image.pixels) covered += pixel.a > 127 ? 1 : 0;
    return covered;
}

TEST(SpriteRasterizerTest, ACircleIsOpaqueInsideClearOutsideAndSmoothAtTheEdge) {
    const Image2D image = Engine::RasterizeSprite({.shape = SpriteShape::Circle, .width = 64, .height = 64},
                                                  Engine::Color::white, Engine::Color::clear, 0);
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.pixels.size(), 64u * 64u);
    EXPECT_EQ(PixelAt(image, 32, 32), Color32(255, 255, 255, 255));
    EXPECT_EQ(PixelAt(image, 0, 0).a, 0);
    EXPECT_EQ(PixelAt(image, 63, 63).a, 0);
    bool partial = false;
    // A hard-edged circle would hold just 0 and 255, so a single value in between is enough to
    // show smoothing.
    for (const Color32& pixel : image.pixels) partial = partial || (pixel.a > 0 && pixel.a < 255);
    EXPECT_TRUE(partial);
    // Close to the area of a circle of radius 31 pixels.
    EXPECT_NEAR(CoveredPixels(image), 3.14159f * 31 * 31, 40);
}

TEST(SpriteRasterizerTest, AnOutlineBandTakesTheOutlineColour) {
    const Image2D image = Engine::RasterizeSprite({.shape = SpriteShape::Box, .width = 32, .height = 32},
                                                  Engine::Color::white, Engine::Color::red, 4);
    // Column 1 lies within the band of 4 pixels along the left edge, while the centre at (16, 16)
    // is well clear of it.
    EXPECT_EQ(PixelAt(image, 1, 16), Color32(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(image, 16, 16), Color32(255, 255, 255, 255));
}

TEST(SpriteRasterizerTest, EveryShapeDrawsSomethingAndLeavesSomethingClear) {
    const Engine::Type& shapes = Engine::TypeOf<SpriteShape>();
    // The loop takes its shapes from reflection, so a new one is covered by itself, but this count
    // must then be raised.
    ASSERT_EQ(shapes.EnumValues().size(), 21u);
    for (const auto& value : shapes.EnumValues()) {
        SCOPED_TRACE(value.name);
        const auto shape = static_cast<SpriteShape>(value.value);
        const Image2D image =
            Engine::RasterizeSprite({.shape = shape, .width = 48, .height = 48}, Engine::Color::white,
                                    Engine::Color::clear, 0);
        const int covered = CoveredPixels(image);
        // Integer arithmetic puts the bounds at 115 and 2073 of the 2304 pixels. The two boxes are
        // exempt from the upper one because they may fill nearly the whole picture.
        EXPECT_GT(covered, 48 * 48 / 20);
        if (shape != SpriteShape::Box && shape != SpriteShape::RoundedBox) {
            EXPECT_LT(covered, 48 * 48 * 9 / 10);
        }
    }
}

TEST(SpriteRasterizerTest, DotsRunAcrossTheWidthAsTallAsThePictureWithAGapOfOneDot) {
    // With a height of 16, dots and gaps are 16 wide, and three dots with two gaps take 80 of the
    // 96 columns. The other 16 are split between the ends, so the dots are centred at 16, 48 and
    // 80.
    const Image2D image = Engine::RasterizeSprite({.shape = SpriteShape::Dots, .width = 96, .height = 16},
                                                  Engine::Color::white, Engine::Color::clear, 0);
    for (const int column : {16, 48, 80}) EXPECT_EQ(PixelAt(image, column, 8).a, 255) << "a dot at " << column;
    for (const int column : {1, 32, 64, 94}) EXPECT_EQ(PixelAt(image, column, 8).a, 0) << "a gap at " << column;
}

TEST(SpriteRasterizerTest, RefusesSizesOutsideTheLimits) {
    // The fields not named keep their defaults, so each call is refused for one value alone: a
    // width below the range, then a height above it.
    EXPECT_THROW(Engine::RasterizeSprite({.width = 0}, Engine::Color::white, Engine::Color::clear, 0),
                 std::invalid_argument);
    EXPECT_THROW(Engine::RasterizeSprite({.height = 4096}, Engine::Color::white, Engine::Color::clear, 0),
                 std::invalid_argument);
}

using SpriteTest = EngineTest;

TEST_F(SpriteTest, DrawsOnFirstUseAndAgainAfterItsValuesChange) {
    auto& sprite = engine().CreateAsset<Engine::Sprite>("Star");
    sprite.SetRecipe({.shape = SpriteShape::Star, .width = 40, .height = 20});
    const Image2D& first = sprite.texture();
    EXPECT_EQ(first.width, 40);
    EXPECT_EQ(first.height, 20);
    // Copied now because first refers to the sprite's own picture, which a later redraw may change
    // in place.
    const std::uint32_t version = first.version;

    // As content tools do: a field written, then OnValidate.
    Engine::TypeOf<Engine::Sprite>().FindField("width")->Set(sprite, 24);
    EXPECT_EQ(sprite.texture().width, 40);
    sprite.OnValidate();
    EXPECT_EQ(sprite.texture().width, 24);
    EXPECT_GT(sprite.texture().version, version);
}

TEST_F(SpriteTest, ABadRecipeIsReportedAndDrawsAPlaceholder) {
    auto& sprite = engine().CreateAsset<Engine::Sprite>("Broken");
    sprite.SetRecipe({.shape = SpriteShape::Circle, .width = -5, .height = 10});
    // Reading the texture does not throw, unlike the direct call; the picture is merely one pixel
    // wide.
    EXPECT_EQ(sprite.texture().width, 1);
    // Exactly one entry is expected, and the assertion protects the index on the next line.
    ASSERT_EQ(log().entries().size(), 1u);
    EXPECT_NE(log().entries()[0].message.find("1 to 2048 pixels"), std::string::npos);
}

}  // namespace
