#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "Engine/Rendering/AcceleratedCanvas.h"
#include "Engine/Rendering/RenderBackend.h"
#include "Engine/Rendering/SoftwareCanvas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace Engine {

// How a window draws its frames.
enum class WindowDrawing {
    // On the software canvas, keeping every frame: the window shows the same
    // picture as an offscreen run, and screenshots can be taken.
    KeepFrames,
    // On the GPU where the machine has one, keeping no frames; on the
    // software canvas elsewhere.
    Fastest,
};

// An SDL window on SDL's accelerated renderer where the machine has a GPU, its
// software one elsewhere (a software OpenGL driver counts as none). Frames are
// drawn on the GPU (an AcceleratedCanvas) when asked for the fastest drawing
// and there is one, otherwise on a SoftwareCanvas presented through a
// streaming texture. Mouse and touch become pointer events:
// the mouse is pointer 0 while its left button is down, each finger gets the
// next free id from 1. Resizing the window resizes the screen. On a
// high-density screen the canvas has the screen's pixels, not the window's
// points.
class WindowBackend : public RenderBackend {
public:
    // Throws std::runtime_error when SDL cannot open the window.
    WindowBackend(const std::string& title, int width, int height, WindowDrawing drawing = WindowDrawing::KeepFrames,
                  int supersampling = 2);
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;
    ~WindowBackend() override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    Painter& BeginFrame(const Color& background) override;
    void EndFrame() override;
    // Empty when drawing on the GPU.
    const Image2D& frame() const override { return canvas_ ? canvas_->frame() : noFrame_; }
    bool PumpEvents(PointerQueue& pointers) override;

private:
    void Handle(const SDL_Event& event, PointerQueue& pointers);
    void Resize(int width, int height);
    // The renderer's size in pixels, {0, 0} when SDL cannot tell.
    std::pair<int, int> PixelSize() const;
    // The canvas (and for the software one the texture its frames are
    // uploaded to) at the given size.
    void MakeCanvas(int width, int height);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int supersampling_;
    bool onGpu_ = false;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<SoftwareCanvas> canvas_;
    std::unique_ptr<AcceleratedCanvas> gpuCanvas_;
    Image2D noFrame_;
    bool mouseDown_ = false;
    std::unordered_map<long long, int> fingers_;  // SDL finger id -> pointer id
};

}  // namespace Engine
