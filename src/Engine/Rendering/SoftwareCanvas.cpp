/*
 * Draws each frame with SDL on a surface larger than the frame and averages it down into frame_.
 * Begin hands out the painter, the caller draws through it, and Finish completes the drawing and
 * resolves it, so frame_ holds the new picture only after Finish. The painter uses the renderer
 * and the renderer draws into the surface, so they are built surface first and torn down in
 * reverse.
 */
#include "Engine/Rendering/SoftwareCanvas.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "Engine/Math/Color32.h"
#include "Engine/Rendering/Resolve.h"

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
    // The destructor does not run when a constructor throws, so the surface has to be freed here.
    if (renderer_ == nullptr) {
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("Rendering: cannot make a software renderer: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    painter_ = std::make_unique<SdlPainter>(renderer_, width, height, supersampling, surface_);
    frame_.width = width;
    frame_.height = height;
    frame_.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

SoftwareCanvas::~SoftwareCanvas() {
    // The painter's caches own textures of this renderer, so they must go while it still exists;
    // left to member destruction, they would go after it.
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

Painter& SoftwareCanvas::Begin(const Color& background) {
    // Filled before the first drawing, unless that is a background over the
    // whole canvas.
    painter_->ClearBeforeDrawing(Color32(Color{background.r, background.g, background.b, 1}));
    return *painter_;
}

void SoftwareCanvas::Finish() {
    painter_->EndFrame();
    // SDL queues drawing commands. The flush comes after EndFrame, which may still add the
    // background fill, and before the surface's pixels are read.
    SDL_RenderFlush(renderer_);
    const auto* source = static_cast<const std::uint8_t*>(surface_->pixels);
    if (supersampling_ == 2) {
        detail::Resolve2x2(source, surface_->pitch, frame_.pixels.data(), frame_.width, frame_.height);
    } else {
        detail::ResolveScalar(source, surface_->pitch, supersampling_, frame_.pixels.data(), frame_.width,
                              frame_.height);
    }
    // The image keeps its address and size from frame to frame, so the version is what tells a
    // TextureCache to upload it again.
    ++frame_.version;
}

}  // namespace Engine
