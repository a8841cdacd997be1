#include "Engine/Rendering/GlyphCache.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/Rendering/ImageBlit.h"

namespace {

class GlyphCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TTF_WasInit() != 0 || TTF_Init() == 0);
        font_ = TTF_OpenFont(ELASTICA_FONT_PATH, kPixelSize);
        ASSERT_NE(font_, nullptr) << TTF_GetError();
        TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    }
    void TearDown() override {
        if (font_ != nullptr) TTF_CloseFont(font_);
    }

    static constexpr int kPixelSize = 44;
    TTF_Font* font_ = nullptr;
    Engine::GlyphCache glyphs_;
};

// The alpha of each pixel of `line` drawn white over a transparent picture.
std::vector<int> Compose(const Engine::GlyphCache& line) {
    const int pitch = line.width() * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(line.height()));
    for (const auto& glyph : line.glyphs()) {
        Engine::detail::BlitImage(pixels.data(), pitch, line.width(), line.height(), *glyph.image,
                                  {static_cast<float>(glyph.x), 0, static_cast<float>(glyph.image->width),
                                   static_cast<float>(glyph.image->height)},
                                  Engine::Color32(255, 255, 255, 255), false);
    }
    std::vector<int> alpha;
    for (std::size_t i = 3; i < pixels.size(); i += 4) alpha.push_back(pixels[i]);
    return alpha;
}

struct Ink {
    int left = 1 << 30;
    int right = -1;
    int top = 1 << 30;
    int bottom = -1;
    long total = 0;
};

Ink InkOf(const std::vector<int>& alpha, int width) {
    Ink ink;
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        if (alpha[i] == 0) continue;
        const int x = static_cast<int>(i) % width;
        const int y = static_cast<int>(i) / width;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
        ink.total += alpha[i];
    }
    return ink;
}

// A line composed from cached glyphs looks like the line the font library
// renders itself: the same height, the width and the ink's edges within a
// pixel for short lines such as counters and titles (it places glyphs at
// fractional advances, whole ones drift by about a pixel in eight glyphs), the
// same amount of ink;
// ink left of the pen (j) included.
TEST_F(GlyphCacheTest, ALineOfGlyphsLooksLikeTheLineTheFontLibraryRenders) {
    for (const std::string text : {"12", "0/4", "Level 2", "AV To", "jaw", "1999", "Balls left: 1999"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(glyphs_.LayOut(font_, kPixelSize, text, 0));
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
        ASSERT_NE(rendered, nullptr);
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        ASSERT_NE(surface, nullptr);
        std::vector<int> expected;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                     y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) expected.push_back(static_cast<int>(row[x] >> 24));
        }
        const Ink want = InkOf(expected, surface->w);
        EXPECT_EQ(glyphs_.height(), surface->h);
        EXPECT_NEAR(glyphs_.width(), surface->w, 1);
        SDL_FreeSurface(surface);
        const Ink got = InkOf(Compose(glyphs_), glyphs_.width());
        EXPECT_NEAR(got.left, want.left, 1);
        EXPECT_NEAR(got.right, want.right, 1);
        EXPECT_EQ(got.top, want.top);
        EXPECT_EQ(got.bottom, want.bottom);
        EXPECT_NEAR(static_cast<double>(got.total), static_cast<double>(want.total), 0.03 * static_cast<double>(want.total));
    }
}

TEST_F(GlyphCacheTest, LinesThatGlyphsAloneCannotDrawAreRefused) {
    struct Case {
        const char* name;
        std::string text;
        int wrapWidth;
    };
    const Case cases[] = {
        {"a line break", "1\n2", 0},
        {"a tab", "1\t2", 0},
        {"a stray continuation byte", "1\x80", 0},
        {"a sequence cut short", "1\xC3", 0},
        {"an overlong encoding", "\xC0\xAF", 0},
        {"a surrogate", "\xED\xA0\x80", 0},
        {"wider than the wrap width", "Level 2", 40},
        {"a word wider than the wrap width", "1999", 40},
        {"an accent above the font's line", "\xC3\x9C", 0},
    };
    for (const Case& item : cases) {
        EXPECT_FALSE(glyphs_.LayOut(font_, kPixelSize, item.text, item.wrapWidth)) << item.name;
    }
    EXPECT_TRUE(glyphs_.LayOut(font_, kPixelSize, "Level 2", 1000));
}

}  // namespace
