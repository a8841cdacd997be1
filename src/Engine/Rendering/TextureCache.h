#pragma once

#include <cstdint>
#include <unordered_map>

#include "Engine/Rendering/Image2D.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// The textures of the images a painter drew, uploaded on first use and again
// when an image's version or size changes. Textures not used for a while are
// released, so images that come and go do not pile up.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The texture of the image; nullptr for an empty image or when the
    // texture cannot be made. `opaque`, when given, tells whether every
    // pixel of the image is opaque.
    SDL_Texture* Get(const Image2D& image, bool* opaque = nullptr);
    // Ends a frame: releases textures unused for many frames.
    void EndFrame();

private:
    struct Entry {
        SDL_Texture* texture;
        std::uint32_t version;
        int width;
        int height;
        std::uint64_t lastUsed;
        bool opaque;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<const Image2D*, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace Engine
