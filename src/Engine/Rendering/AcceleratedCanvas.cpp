/*
 * Renders each frame into an oversized texture and then copies that texture, scaled down, to the
 * renderer's output. Begin redirects the renderer to the texture and hands out the painter; Finish
 * flushes the painter and restores the default target. The two calls have to be paired, since the
 * renderer keeps drawing into the texture in between.
 */
#include "Engine/Rendering/AcceleratedCanvas.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "Engine/Math/Color32.h"

namespace Engine {

AcceleratedCanvas::AcceleratedCanvas(SDL_Renderer* renderer, int width, int height, int supersampling)
    : renderer_(renderer), width_(width), height_(height) {
    if (width < 1 || height < 1 || supersampling < 1 || supersampling > 4) {
        throw std::invalid_argument("AcceleratedCanvas: bad size " + std::to_string(width) + "x" +
                                    std::to_string(height) + " or supersampling " + std::to_string(supersampling));
    }
    if (renderer == nullptr || SDL_RenderTargetSupported(renderer) != SDL_TRUE) {
        throw std::runtime_error("Rendering: the renderer cannot draw into a texture");
    }
    // A 1280x720 canvas with supersampling 2 gets a 2560x1440 texture.
    target_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width * supersampling,
                                height * supersampling);
    if (target_ == nullptr) {
        throw std::runtime_error(std::string("Rendering: cannot make a texture to draw into: ") + SDL_GetError());
    }
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
    // Without blending, the copy in Finish overwrites the output instead of mixing with what was
    // there.
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    painter_ = std::make_unique<SdlPainter>(renderer, width, height, supersampling);
}

AcceleratedCanvas::~AcceleratedCanvas() {
    // The painter goes first, while the texture it drew into still exists.
    painter_.reset();
    SDL_DestroyTexture(target_);
}

Painter& AcceleratedCanvas::Begin(const Color& background) {
    SDL_SetRenderTarget(renderer_, target_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Filled before the first drawing, unless that is a background over the
    // whole texture, as on the software canvas.
    painter_->ClearBeforeDrawing(Color32(Color{background.r, background.g, background.b, 1}));
    return *painter_;
}

void AcceleratedCanvas::Finish() {
    painter_->EndFrame();  // into the texture: a fill still waiting is made there
    SDL_SetRenderTarget(renderer_, nullptr);
    // Null rectangles stretch the whole texture over the whole output.
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
}

}  // namespace Engine
