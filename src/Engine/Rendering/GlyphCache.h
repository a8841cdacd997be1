#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Rendering/Image2D.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// Glyphs of the UI font, each rasterised once per pixel size as a white
// picture whose alpha is the glyph's coverage, and lines of text laid out
// from them at the fractional advances the library's own lines use. A text that changes often
// (a counter) then draws without rendering it again and, once its glyphs are
// known, without allocating.
class GlyphCache {
public:
    enum class Alignment { Left, Center, Right };

    struct PlacedGlyph {
        const Image2D* image;
        int x;  // the picture's top-left corner from the text's
        int y;
    };

    // Lays `text` out in `font`, opened at `pixelSize`, wrapped at
    // `wrapWidth` pixels (0: no wrapping) with its lines aligned as given.
    // False when it cannot be drawn from glyphs alone: text that is not
    // UTF-8, holds a control character (a line break) or a character the font
    // lacks, or reaches above or below the font's line.
    bool LayOut(TTF_Font* font, int pixelSize, std::string_view text, int wrapWidth, Alignment alignment);

    // The text last laid out: its size in pixels and its glyphs.
    int width() const { return width_; }
    int height() const { return height_; }
    std::span<const PlacedGlyph> glyphs() const { return placed_; }

private:
    struct Glyph {
        Image2D image;  // as tall as the font's line, the baseline at the font's ascent
        int left = 0;   // the picture's left edge from the pen position
        int inkLeft = 0;
        int inkRight = 0;
        int advance = 0;    // in whole pixels, as the font reports it
        int advance64 = 0;  // in 1/64 pixel, as the library's lines place glyphs
    };

    struct Character {
        const Glyph* glyph;
        std::uint32_t codepoint;
    };

    const Glyph* Find(TTF_Font* font, int pixelSize, std::uint32_t codepoint);
    // The width of characters_ [from, to) drawn as one line.
    int LineWidth(std::size_t from, std::size_t to) const;
    // Places characters_ [from, to) as one line whose left edge is at x, y.
    void PlaceLine(std::size_t from, std::size_t to, int x, int y);

    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<Character> characters_;
    std::vector<PlacedGlyph> placed_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace Engine
