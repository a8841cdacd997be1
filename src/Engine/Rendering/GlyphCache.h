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
    struct PlacedGlyph {
        const Image2D* image;
        int x;  // the picture's left edge from the line's left edge
    };

    // Lays `text` out as one line in `font`, opened at `pixelSize`. False when
    // the line cannot be drawn from glyphs alone: text that is not UTF-8,
    // holds a control character (a line break) or a character the font lacks,
    // or is wider than `wrapWidth` when that is above 0 (the library wraps it).
    bool LayOut(TTF_Font* font, int pixelSize, std::string_view text, int wrapWidth);

    // The line last laid out: its size in pixels and its glyphs.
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

    const Glyph* Find(TTF_Font* font, int pixelSize, std::uint32_t codepoint);

    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<PlacedGlyph> placed_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace Engine
