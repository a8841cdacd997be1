/*
 * Keeps one SDL texture per image, found by the image's address. Get returns the stored texture
 * while version and size still match and otherwise replaces it, stamping it with frame_; EndFrame
 * advances that counter and releases what has gone unused too long.
 */
#include "Engine/Rendering/TextureCache.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr std::uint64_t kKeepFrames = 120;

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [image, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureCache::Get(const Image2D& image, bool* opaque) {
    const auto pixelCount = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    // The pixel count must match the size, because the upload reads width times height pixels from
    // the vector.
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != pixelCount) return nullptr;
    auto found = entries_.find(&image);
    if (found != entries_.end()) {
        Entry& entry = found->second;
        // A change of pixels alone is noticed only through the version, so whoever edits an image
        // must change it.
        if (entry.version == image.version && entry.width == image.width && entry.height == image.height) {
            entry.lastUsed = frame_;
            if (opaque != nullptr) *opaque = entry.opaque;
            return entry.texture;
        }
        SDL_DestroyTexture(entry.texture);
        entries_.erase(found);
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture == nullptr) return nullptr;
    // The pitch is in bytes at four per pixel: a row of 100 pixels takes 400.
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Scanning every pixel is done once per upload and the answer is stored, so later hits cost
    // nothing extra.
    const bool allOpaque =
        std::all_of(image.pixels.begin(), image.pixels.end(), [](const Color32& pixel) { return pixel.a == 255; });
    entries_.emplace(&image, Entry{texture, image.version, image.width, image.height, frame_, allOpaque});
    if (opaque != nullptr) *opaque = allOpaque;
    return texture;
}

void TextureCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& item) {
        if (frame_ - item.second.lastUsed <= kKeepFrames) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace Engine
