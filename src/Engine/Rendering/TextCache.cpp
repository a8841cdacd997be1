/*
 * Turns text into textures, glyph layouts or sizes, all with fonts that Font opens once per pixel
 * size. Get keeps its results under a key made of all its arguments and stamps them with frame_,
 * which EndFrame advances to find the stale ones. Once fontFailed_ is set, Font returns nullptr
 * for every size and nothing is opened again.
 */
#include "Engine/Rendering/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "Engine/Platform/Log.h"

namespace Engine {
namespace {

// An entry last used in frame 10 is kept while frame_ is at most 130 and released when EndFrame
// makes it 131.
constexpr std::uint64_t kKeepFrames = 120;

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("Text: the font library cannot start: ") + TTF_GetError());
        fontFailed_ = true;
    }
}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.text.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextCache::Font(int pixelSize) {
    if (fontFailed_) return nullptr;
    if (auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(ELASTICA_FONT_PATH, pixelSize);
    if (font == nullptr) {
        Log::Error(std::string("Text: cannot open the font ") + ELASTICA_FONT_PATH + ": " + TTF_GetError());
        fontFailed_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.emplace(pixelSize, font);
    return font;
}

TextCache::Text TextCache::Get(std::string_view text, int pixelSize, int wrapWidth, LineAlignment alignment) {
    if (text.empty() || pixelSize <= 0) return {};
    // "Save" at size 14, wrap width 200 and centred gives Save, the separator, then 14/200/1. What
    // follows the separator never contains another one, so two different requests cannot share a
    // key.
    key_.assign(text);
    key_ += '\x1f';
    key_ += std::to_string(pixelSize);
    key_ += '/';
    key_ += std::to_string(wrapWidth);
    key_ += '/';
    key_ += static_cast<char>('0' + static_cast<int>(alignment));
    if (auto found = entries_.find(key_); found != entries_.end()) {
        found->second.lastUsed = frame_;
        return found->second.text;
    }
    Text made;
    if (TTF_Font* font = Font(pixelSize)) {
        line_.assign(text);
        // The alignment is state of the font, shared by all text of this size, so it is set before
        // each rendering.
        TTF_SetFontWrappedAlign(font, alignment == LineAlignment::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : alignment == LineAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                          : TTF_WRAPPED_ALIGN_LEFT);
        // White leaves a tint unchanged when multiplied by it, so one texture serves every colour
        // and the key needs none.
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, line_.c_str(), white,
                                                              static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
        if (surface != nullptr) {
            // The texture gets its own copy of the pixels, so the surface can be freed right after
            // its size is read.
            made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            made.width = surface->w;
            made.height = surface->h;
            SDL_FreeSurface(surface);
            if (made.texture != nullptr) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Text that cannot be drawn (bad UTF-8) is remembered too, so it is not retried each frame.
    entries_.emplace(key_, Entry{made, frame_});
    return made;
}

const GlyphCache* TextCache::Glyphs(std::string_view text, int pixelSize, int wrapWidth, LineAlignment alignment) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    TTF_Font* font = Font(pixelSize);
    const GlyphCache::Alignment aligned = alignment == LineAlignment::Center  ? GlyphCache::Alignment::Center
                                          : alignment == LineAlignment::Right ? GlyphCache::Alignment::Right
                                                                              : GlyphCache::Alignment::Left;
    // A single glyphs_ holds the latest layout, so each successful call returns the same pointer
    // with new contents.
    if (font == nullptr || !glyphs_.LayOut(font, pixelSize, text, wrapWidth, aligned)) return nullptr;
    return &glyphs_;
}

Vector2 TextCache::Measure(std::string_view text, int pixelSize) {
    TTF_Font* font = pixelSize > 0 ? Font(pixelSize) : nullptr;
    // Without a font the width is 0, but the height is still the pixel size, or 0 when that is
    // negative.
    if (font == nullptr) return {0, static_cast<float>(pixelSize > 0 ? pixelSize : 0)};
    line_.assign(text);
    int width = 0;
    int height = 0;
    // Text that cannot be measured still gets the height of a line in this font.
    if (TTF_SizeUTF8(font, line_.c_str(), &width, &height) != 0) return {0, static_cast<float>(TTF_FontHeight(font))};
    return {static_cast<float>(width), static_cast<float>(height)};
}

void TextCache::EndFrame() {
    ++frame_;
    // Textures are not freed by erasing their entry, so the predicate destroys each one before
    // giving it up.
    std::erase_if(entries_, [this](const auto& item) {
        if (frame_ - item.second.lastUsed <= kKeepFrames) return false;
        if (item.second.text.texture != nullptr) SDL_DestroyTexture(item.second.text.texture);
        return true;
    });
}

}  // namespace Engine
