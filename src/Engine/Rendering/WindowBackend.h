#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "Engine/Rendering/RenderBackend.h"
#include "Engine/Rendering/SoftwareCanvas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace Engine {

// An SDL window showing the frames of a SoftwareCanvas (so a window and a
// screenshot show the same picture), presented through a streaming texture on
// the window's renderer: SDL's accelerated one where the machine has a GPU,
// its software one elsewhere (a software OpenGL driver counts as none). Mouse and touch become pointer events:
// the mouse is pointer 0 while its left button is down, each finger gets the
// next free id from 1. Resizing the window resizes the screen. On a
// high-density screen the canvas has the screen's pixels, not the window's
// points.
class WindowBackend : public RenderBackend {
public:
    // Throws std::runtime_error when SDL cannot open the window.
    WindowBackend(const std::string& title, int width, int height, int supersampling = 2);
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;
    ~WindowBackend() override;

    int width() const override { return canvas_->width(); }
    int height() const override { return canvas_->height(); }
    Painter& BeginFrame(const Color& background) override { return canvas_->Begin(background); }
    void EndFrame() override;
    const Image2D& frame() const override { return canvas_->frame(); }
    bool PumpEvents(PointerQueue& pointers) override;

private:
    void Handle(const SDL_Event& event, PointerQueue& pointers);
    void Resize(int width, int height);
    // The renderer's size in pixels, {0, 0} when SDL cannot tell.
    std::pair<int, int> PixelSize() const;
    // The texture the frames are uploaded to, at the canvas's size.
    void MakeTexture();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int supersampling_;
    std::unique_ptr<SoftwareCanvas> canvas_;
    bool mouseDown_ = false;
    std::unordered_map<long long, int> fingers_;  // SDL finger id -> pointer id
};

}  // namespace Engine
