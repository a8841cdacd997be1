#pragma once

#include <memory>

#include "Engine/Math/Color.h"
#include "Engine/Rendering/Image2D.h"
#include "Engine/Rendering/SdlPainter.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

// Draws frames with SDL's software renderer into memory, `supersampling`
// times larger in each direction, and averages them down to the frame size.
// The same input gives the same pixels on every machine, which is what makes
// screenshots repeatable, and both the window and the offscreen backend draw
// through it.
class SoftwareCanvas {
public:
    // Throws std::runtime_error when SDL cannot make the surface or renderer,
    // std::invalid_argument for a size below 1 or a supersampling outside 1 to 4.
    SoftwareCanvas(int width, int height, int supersampling);
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;
    ~SoftwareCanvas();

    int width() const { return frame_.width; }
    int height() const { return frame_.height; }

    Painter& Begin(const Color& background);
    // Resolves the drawing into frame().
    void Finish();
    const Image2D& frame() const { return frame_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    int supersampling_;
    Image2D frame_;
};

}  // namespace Engine
