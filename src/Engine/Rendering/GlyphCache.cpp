#include "Engine/Rendering/GlyphCache.h"

#include <algorithm>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

namespace Engine {
namespace {

// The next code point of `text` from `at`, advancing `at`; false at malformed
// or overlong UTF-8.
bool NextCodepoint(std::string_view text, std::size_t& at, std::uint32_t& codepoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int trailing = 0;
    if (lead < 0x80) {
        codepoint = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        codepoint = lead & 0x1Fu;
        trailing = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        codepoint = lead & 0x0Fu;
        trailing = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        codepoint = lead & 0x07u;
        trailing = 3;
    } else {
        return false;
    }
    if (text.size() - at <= static_cast<std::size_t>(trailing)) return false;
    for (int i = 1; i <= trailing; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) return false;
        codepoint = (codepoint << 6) | (next & 0x3Fu);
    }
    static constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (codepoint < kSmallest[trailing] || codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
        return false;
    }
    at += static_cast<std::size_t>(trailing) + 1;
    return true;
}

// `codepoint` as UTF-8 into `out`; returns its length.
int EncodeUtf8(std::uint32_t codepoint, char* out) {
    if (codepoint < 0x80) {
        out[0] = static_cast<char>(codepoint);
        return 1;
    }
    if (codepoint < 0x800) {
        out[0] = static_cast<char>(0xC0 | (codepoint >> 6));
        out[1] = static_cast<char>(0x80 | (codepoint & 0x3F));
        return 2;
    }
    if (codepoint < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (codepoint >> 12));
        out[1] = static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (codepoint & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (codepoint >> 18));
    out[1] = static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (codepoint & 0x3F));
    return 4;
}

constexpr int kAdvanceRun = 33;

}  // namespace

const GlyphCache::Glyph* GlyphCache::Find(TTF_Font* font, int pixelSize, std::uint32_t codepoint) {
    const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(pixelSize)) << 32) | codepoint;
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;
    if (TTF_GlyphIsProvided32(font, codepoint) == 0) return nullptr;
    Glyph glyph;
    int minY = 0;
    int maxY = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &glyph.inkLeft, &glyph.inkRight, &minY, &maxY, &glyph.advance) != 0) {
        return nullptr;
    }
    // The library's lines advance by fractional pixels: the advance is taken,
    // in 1/64 pixel, from how much wider a run of the glyph is than one.
    {
        char utf8[4];
        const int length = EncodeUtf8(codepoint, utf8);
        std::string run;
        for (int i = 0; i < kAdvanceRun; ++i) run.append(utf8, static_cast<std::size_t>(length));
        int one = 0;
        int many = 0;
        int height = 0;
        if (TTF_SizeUTF8(font, run.substr(0, static_cast<std::size_t>(length)).c_str(), &one, &height) == 0 &&
            TTF_SizeUTF8(font, run.c_str(), &many, &height) == 0 && many > one) {
            glyph.advance64 = ((many - one) * 64 + (kAdvanceRun - 1) / 2) / (kAdvanceRun - 1);
        } else {
            glyph.advance64 = glyph.advance * 64;
        }
    }
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, white);
    if (rendered != nullptr) {
        // The font library renders a glyph as a line of it: a picture that
        // starts at the pen or, for ink left of the pen, at the ink.
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (surface == nullptr) return nullptr;
        glyph.left = std::min(0, glyph.inkLeft);
        glyph.image.width = surface->w;
        glyph.image.height = surface->h;
        glyph.image.pixels.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                     static_cast<std::ptrdiff_t>(y) * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                glyph.image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w) +
                                   static_cast<std::size_t>(x)] =
                    Color32(255, 255, 255, static_cast<std::uint8_t>(row[x] >> 24));
            }
        }
        SDL_FreeSurface(surface);
    }
    // A glyph with no ink (a space) keeps an empty picture and only advances.
    return &glyphs_.emplace(key, std::move(glyph)).first->second;
}

int GlyphCache::LineWidth(std::size_t from, std::size_t to) const {
    int pen64 = 0;
    int left = 0;
    int right = 0;
    for (std::size_t i = from; i < to; ++i) {
        const Glyph& glyph = *characters_[i].glyph;
        const int pen = pen64 >> 6;
        left = std::min(left, pen + glyph.inkLeft);
        right = std::max(right, pen + glyph.inkRight);
        pen64 += glyph.advance64;
    }
    return std::max(right, pen64 >> 6) - left;
}

void GlyphCache::PlaceLine(std::size_t from, std::size_t to, int x, int y) {
    int pen64 = 0;
    int left = 0;
    for (std::size_t i = from; i < to; ++i) {
        left = std::min(left, (pen64 >> 6) + characters_[i].glyph->inkLeft);
        pen64 += characters_[i].glyph->advance64;
    }
    pen64 = 0;
    for (std::size_t i = from; i < to; ++i) {
        const Glyph& glyph = *characters_[i].glyph;
        if (glyph.image.width > 0) placed_.push_back({&glyph.image, x + (pen64 >> 6) + glyph.left - left, y});
        pen64 += glyph.advance64;
    }
}

bool GlyphCache::LayOut(TTF_Font* font, int pixelSize, std::string_view text, int wrapWidth, Alignment alignment) {
    placed_.clear();
    characters_.clear();
    width_ = 0;
    height_ = TTF_FontHeight(font);
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t codepoint = 0;
        if (!NextCodepoint(text, at, codepoint) || codepoint < 0x20 || codepoint == 0x7F) return false;
        const Glyph* glyph = Find(font, pixelSize, codepoint);
        // A glyph reaching above or below the font's line makes the library
        // grow the line; such text is left to it.
        if (glyph == nullptr || (glyph->image.width > 0 && glyph->image.height != height_)) return false;
        characters_.push_back({glyph, codepoint});
    }
    const std::size_t count = characters_.size();
    if (wrapWidth <= 0 || LineWidth(0, count) <= wrapWidth) {
        PlaceLine(0, count, 0, 0);
        width_ = LineWidth(0, count);
        return true;
    }
    // Wrapped as the library wraps: each line takes as many characters as
    // fit (at least one) and ends after the last space among them, if any;
    // spaces after a break are dropped. The lines are aligned in a block as
    // wide as the wrap width.
    const int lineSkip = TTF_FontLineSkip(font);
    int lines = 0;
    for (std::size_t from = 0; from < count; ++lines) {
        std::size_t end = from + 1;
        while (end < count && LineWidth(from, end + 1) <= wrapWidth) ++end;
        if (end < count) {
            for (std::size_t i = end; i > from + 1; --i) {
                if (characters_[i - 1].codepoint == ' ') {
                    end = i;
                    break;
                }
            }
        }
        std::size_t next = end;
        while (next < count && characters_[next].codepoint == ' ') ++next;
        const int width = LineWidth(from, end);
        const int x = alignment == Alignment::Center  ? (wrapWidth - width) / 2
                      : alignment == Alignment::Right ? wrapWidth - width
                                                      : 0;
        PlaceLine(from, end, x, lines * lineSkip);
        from = next;
    }
    width_ = wrapWidth;
    height_ = (lines - 1) * lineSkip + height_;
    return true;
}

}  // namespace Engine
