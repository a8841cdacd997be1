/*
 * Text laid out from cached glyphs is compared with the same text rendered by SDL_ttf. Both
 * results are reduced to one alpha value per pixel, then to the extent and amount of ink of each
 * text line, and those summaries are compared with small tolerances. Comparing summaries instead
 * of pixels leaves room for glyphs placed on whole pixels. A second test lists the texts that
 * LayOut must turn down by returning false.
 */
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
        // SDL_ttf is started by the first test that needs it and stays started, so later tests
        // skip the call.
        ASSERT_TRUE(TTF_WasInit() != 0 || TTF_Init() == 0);
        font_ = TTF_OpenFont(ELASTICA_FONT_PATH, kPixelSize);
        ASSERT_NE(font_, nullptr) << TTF_GetError();
        // Set on the font that both sides share, so the cached glyphs and the reference text are
        // hinted alike.
        TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when the font may never have been opened.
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
                                  {static_cast<float>(glyph.x), static_cast<float>(glyph.y),
                                   static_cast<float>(glyph.image->width),
                                   static_cast<float>(glyph.image->height)},
                                  Engine::Color32(255, 255, 255, 255), false);
    }
    std::vector<int> alpha;
    // Alpha is the fourth byte of each pixel, so the walk starts at 3 and goes in steps of four.
    for (std::size_t i = 3; i < pixels.size(); i += 4) alpha.push_back(pixels[i]);
    return alpha;
}

// The bounds start out reversed, so the first inked pixel replaces all four. A line without ink
// keeps these values on both sides of the comparison and therefore still matches.
struct Ink {
    int left = 1 << 30;
    int right = -1;
    int top = 1 << 30;
    int bottom = -1;
    long total = 0;
};

// The ink of each line (a band of `lineSkip` rows).
std::vector<Ink> InkOf(const std::vector<int>& alpha, int width, int lineSkip) {
    std::vector<Ink> lines;
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        const int x = static_cast<int>(i) % width;
        const int y = static_cast<int>(i) / width;
        const auto line = static_cast<std::size_t>(y / lineSkip);
        // Done before transparent pixels are skipped, so that a line without any ink still counts
        // and the number of lines reflects the picture's height.
        if (lines.size() <= line) lines.resize(line + 1);
        if (alpha[i] == 0) continue;
        Ink& ink = lines[line];
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
        ink.total += alpha[i];
    }
    return lines;
}

// The alpha of each pixel of a surface the font library rendered.
std::vector<int> AlphaOf(SDL_Surface* rendered) {
    // Converted to a known format, in which the alpha is the top byte of each 32-bit value,
    // whatever format the library rendered in. The function takes over the surface it is given and
    // frees it, so callers must not use it afterwards.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    std::vector<int> alpha;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) alpha.push_back(static_cast<int>(row[x] >> 24));
    }
    SDL_FreeSurface(surface);
    return alpha;
}

// Text composed from cached glyphs looks like the text the font library
// renders itself: the same size (within a pixel for one line: the library's
// own lines measure fractional advances), the ink's edges within a pixel, the
// same amount of ink; ink left of the pen (j), a long line, and text wrapped
// at spaces or, for a word wider than the wrap width, between characters,
// with each alignment.
TEST_F(GlyphCacheTest, TextOfGlyphsLooksLikeTheTextTheFontLibraryRenders) {
    using Alignment = Engine::GlyphCache::Alignment;
    struct Case {
        std::string text;
        int wrapWidth;
        Alignment alignment;
    };
    const Case cases[] = {
        {"12", 0, Alignment::Left},          {"0/4", 0, Alignment::Left},
        {"Level 2", 0, Alignment::Left},     {"AV To", 0, Alignment::Left},
        {"jaw", 0, Alignment::Left},         {"Balls left: 1999", 0, Alignment::Left},
        {"1999", 90, Alignment::Left},       {"1999", 90, Alignment::Center},
        {"19999", 90, Alignment::Right},     {"ab cdefgh", 140, Alignment::Center},
        {"Level 2 of 37", 140, Alignment::Right},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.text + " wrapped at " + std::to_string(item.wrapWidth));
        // The same glyphs_ is used for all cases, so glyphs cached by earlier texts are reused and
        // each layout must fully replace the one before.
        ASSERT_TRUE(glyphs_.LayOut(font_, kPixelSize, item.text, item.wrapWidth, item.alignment));
        SDL_Surface* rendered = nullptr;
        if (item.wrapWidth == 0) {
            rendered = TTF_RenderUTF8_Blended(font_, item.text.c_str(), SDL_Color{255, 255, 255, 255});
        } else {
            // The alignment is a setting of the font, not an argument of the render call, so it
            // has to be set anew for each wrapped case.
            TTF_SetFontWrappedAlign(font_, item.alignment == Alignment::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                           : item.alignment == Alignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                                : TTF_WRAPPED_ALIGN_LEFT);
            rendered = TTF_RenderUTF8_Blended_Wrapped(font_, item.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                      static_cast<Uint32>(item.wrapWidth));
        }
        ASSERT_NE(rendered, nullptr);
        // Read before AlphaOf below, which frees the surface.
        const int width = rendered->w;
        const int height = rendered->h;
        const int lineSkip = TTF_FontLineSkip(font_);
        const std::vector<Ink> want = InkOf(AlphaOf(rendered), width, lineSkip);
        EXPECT_EQ(glyphs_.height(), height);
        EXPECT_NEAR(glyphs_.width(), width, 1);
        // Uses the layout's own width, which may differ from the library's by a pixel. Splitting
        // the rows by the other width would shift every row a little further.
        const std::vector<Ink> got = InkOf(Compose(glyphs_), glyphs_.width(), lineSkip);
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t line = 0; line < got.size(); ++line) {
            SCOPED_TRACE("line " + std::to_string(line));
            EXPECT_NEAR(got[line].left, want[line].left, 1);
            EXPECT_NEAR(got[line].right, want[line].right, 1);
            EXPECT_EQ(got[line].top, want[line].top);
            EXPECT_EQ(got[line].bottom, want[line].bottom);
            // The amount of ink may differ by 3 percent, which catches glyphs that are missing,
            // drawn twice or blended too faintly even where the edges agree.
            EXPECT_NEAR(static_cast<double>(got[line].total), static_cast<double>(want[line].total),
                        0.03 * static_cast<double>(want[line].total));
        }
    }
}

TEST_F(GlyphCacheTest, TextThatGlyphsAloneCannotDrawIsRefused) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The first two need layout beyond placing glyphs, and the next four are not valid UTF-8. The
    // last is valid text, but its ink rises above the line, so it is refused for its shape and not
    // for its encoding.
    const Case cases[] = {
        {"a line break", "1\n2"},
        {"a tab", "1\t2"},
        {"a stray continuation byte", "1\x80"},
        {"a sequence cut short", "1\xC3"},
        {"an overlong encoding", "\xC0\xAF"},
        {"a surrogate", "\xED\xA0\x80"},
        {"an accent above the font's line", "\xC3\x9C"},
    };
    for (const Case& item : cases) {
        EXPECT_FALSE(glyphs_.LayOut(font_, kPixelSize, item.text, 0, Engine::GlyphCache::Alignment::Left)) << item.name;
    }
}

}  // namespace
