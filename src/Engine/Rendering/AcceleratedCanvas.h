#pragma once

#include <memory>

#include "Engine/Math/Color.h"
#include "Engine/Rendering/SdlPainter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// Draws frames with an SDL renderer on the GPU: into a texture `supersampling`
// times larger in each direction, which Finish shows on the renderer's own
// output scaled down with linear filtering (at half size each output pixel is
// the mean of its 2x2 samples, as the software canvas's resolve makes it).
// The pixels stay on the GPU: nothing is read back.
class AcceleratedCanvas {
public:
    // Throws std::runtime_error when the renderer cannot draw into a texture,
    // std::invalid_argument for a size below 1 or a supersampling outside 1 to 4.
    AcceleratedCanvas(SDL_Renderer* renderer, int width, int height, int supersampling);
    AcceleratedCanvas(const AcceleratedCanvas&) = delete;
    AcceleratedCanvas& operator=(const AcceleratedCanvas&) = delete;
    ~AcceleratedCanvas();

    int width() const { return width_; }
    int height() const { return height_; }

    Painter& Begin(const Color& background);
    // Shows the drawing on the renderer's output (the caller presents it).
    void Finish();

private:
    SDL_Renderer* renderer_;
    SDL_Texture* target_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    int width_;
    int height_;
};

}  // namespace Engine
