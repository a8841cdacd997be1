#include "Engine/Rendering/SoftwareCanvas.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "Engine/Math/Color32.h"

namespace Engine {

SoftwareCanvas::SoftwareCanvas(int width, int height, int supersampling) : supersampling_(supersampling) {
    if (width < 1 || height < 1 || supersampling < 1 || supersampling > 4) {
        throw std::invalid_argument("SoftwareCanvas: bad size " + std::to_string(width) + "x" +
                                    std::to_string(height) + " or supersampling " + std::to_string(supersampling));
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width * supersampling, height * supersampling, 32,
                                              SDL_PIXELFORMAT_RGBA32);
    if (surface_ == nullptr) throw std::runtime_error(std::string("Rendering: cannot make a surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("Rendering: cannot make a software renderer: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    painter_ = std::make_unique<SdlPainter>(renderer_, width, height, supersampling);
    frame_.width = width;
    frame_.height = height;
    frame_.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

SoftwareCanvas::~SoftwareCanvas() {
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

Painter& SoftwareCanvas::Begin(const Color& background) {
    const Color32 clear(Color{background.r, background.g, background.b, 1});
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    return *painter_;
}

void SoftwareCanvas::Finish() {
    SDL_RenderFlush(renderer_);
    painter_->EndFrame();
    const int s = supersampling_;
    const int samples = s * s;
    const auto* source = static_cast<const std::uint8_t*>(surface_->pixels);
    const int pitch = surface_->pitch;
    const int half = samples / 2;
    // Dividing by multiplying: exact for these sums (at most 255 * 16).
    const std::uint32_t reciprocal = ((1u << 20) + static_cast<std::uint32_t>(samples) - 1) / static_cast<std::uint32_t>(samples);
    auto average = [&](int sum) {
        return static_cast<std::uint8_t>((static_cast<std::uint32_t>(sum + half) * reciprocal) >> 20);
    };
    for (int y = 0; y < frame_.height; ++y) {
        Color32* out = &frame_.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame_.width)];
        for (int x = 0; x < frame_.width; ++x) {
            int r = 0;
            int g = 0;
            int b = 0;
            for (int dy = 0; dy < s; ++dy) {
                const std::uint8_t* p = source + static_cast<std::ptrdiff_t>(y * s + dy) * pitch + x * s * 4;
                for (int dx = 0; dx < s; ++dx, p += 4) {
                    r += p[0];
                    g += p[1];
                    b += p[2];
                }
            }
            out[x] = Color32(average(r), average(g), average(b), 255);
        }
    }
    ++frame_.version;
}

}  // namespace Engine
