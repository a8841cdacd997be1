#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/GlyphCache.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

// Text drawn in the UI font: fonts opened per pixel size and rendered lines
// kept as white textures (tinted when drawn), released when unused for a
// while, or laid out from cached glyphs for drawing straight
// into memory. A missing font is reported once; text then draws as nothing.
class TextCache {
public:
    enum class LineAlignment { Left, Center, Right };

    struct Text {
        SDL_Texture* texture = nullptr;  // nullptr: nothing to draw
        int width = 0;
        int height = 0;
    };

    explicit TextCache(SDL_Renderer* renderer);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // `text` rendered at `pixelSize`, wrapped at `wrapWidth` pixels (0: no
    // wrapping) with its lines aligned as given.
    Text Get(std::string_view text, int pixelSize, int wrapWidth, LineAlignment alignment);
    // `text` laid out from cached glyphs as Get would render it, or nullptr
    // when it cannot be drawn from glyphs alone; valid until the next call.
    const GlyphCache* Glyphs(std::string_view text, int pixelSize, int wrapWidth, LineAlignment alignment);
    // The size in pixels of one line of text.
    Vector2 Measure(std::string_view text, int pixelSize);
    void EndFrame();

private:
    struct Entry {
        Text text;
        std::uint64_t lastUsed;
    };

    TTF_Font* Font(int pixelSize);

    SDL_Renderer* renderer_;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> entries_;
    GlyphCache glyphs_;
    std::string key_;   // reused lookup key
    std::string line_;  // reused zero-terminated copy of the text
    std::uint64_t frame_ = 0;
    bool fontFailed_ = false;
};

}  // namespace Engine
