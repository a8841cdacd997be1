/*
 * Opens an SDL window, shows painted frames in it and turns SDL events into pointer events. The
 * constructor picks a renderer and then a canvas; from there each frame runs through BeginFrame,
 * painting and EndFrame. Size changes and lost textures arrive through PumpEvents and end in
 * MakeCanvas, which replaces the canvas, so a Painter from BeginFrame must not be kept across
 * PumpEvents. Pointer positions are scaled with the canvas size that MakeCanvas stored.
 */
#include "Engine/Rendering/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "Engine/Input/PointerQueue.h"
#include "Engine/UI/Screen.h"

namespace Engine {
namespace {

// Whether the renderer draws through an OpenGL driver that runs on the CPU
// (as under a virtual display), where SDL's own software renderer is faster.
bool OnSoftwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The six-character prefix matches "opengl" and "opengles2" alike; other renderers leave here
    // before an OpenGL function is looked up.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kRendererName = 0x1F01;  // GL_RENDERER
    // glGetString answers for the current context, so the check belongs right after the renderer's
    // creation.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString != nullptr ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
    // With no name to judge by, the driver counts as a hardware one and the accelerated renderer
    // is kept.
    if (name == nullptr) return false;
    return std::strstr(name, "llvmpipe") != nullptr || std::strstr(name, "softpipe") != nullptr ||
           std::strstr(name, "Software") != nullptr;
}

// The window's renderer, and whether it draws on a GPU.
std::pair<SDL_Renderer*, bool> MakeRenderer(SDL_Window* window) {
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        if (!OnSoftwareOpenGl(accelerated)) return {accelerated, true};
        // SDL allows one renderer per window, so this one has to go before the software one is
        // created.
        SDL_DestroyRenderer(accelerated);
    }
    return {SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE), false};
}

}  // namespace

WindowBackend::WindowBackend(const std::string& title, int width, int height, WindowDrawing drawing,
                             int supersampling)
    : supersampling_(supersampling) {
    // The destructor does not run when a constructor throws, so the failure branches here undo the
    // earlier steps themselves.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("Window: SDL cannot start its video: ") + SDL_GetError());
    }
    // On a high-density screen (and in a browser page) the window's size is in
    // points; the canvas takes the renderer's size in pixels.
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        // Copied first, because the cleanup calls may replace SDL's error text.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Window: cannot open a " + std::to_string(width) + "x" + std::to_string(height) +
                                 " window: " + error);
    }
    const auto [renderer, accelerated] = MakeRenderer(window_);
    renderer_ = renderer;
    if (renderer_ == nullptr) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Window: cannot make a renderer for the window: " + error);
    }
    // With KeepFrames an accelerated renderer still presents the picture, but painting stays on
    // the software canvas so that frame() has pixels.
    onGpu_ = accelerated && drawing == WindowDrawing::Fastest && SDL_RenderTargetSupported(renderer_) == SDL_TRUE;
    const auto [pixelWidth, pixelHeight] = PixelSize();
    // Each axis falls back to the requested size on its own: {0, 0} from PixelSize with 1280x720
    // requested gives a 1280x720 canvas.
    MakeCanvas(pixelWidth > 0 ? pixelWidth : width, pixelHeight > 0 ? pixelHeight : height);
}

std::pair<int, int> WindowBackend::PixelSize() const {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return {0, 0};
    return {width, height};
}

WindowBackend::~WindowBackend() {
    // Teardown runs against the order of creation: canvases and texture need the renderer, and the
    // renderer needs the window.
    canvas_.reset();
    gpuCanvas_.reset();
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowBackend::MakeCanvas(int width, int height) {
    // The old canvas goes first: its textures belong to the same renderer.
    canvas_.reset();
    gpuCanvas_.reset();
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    // The GPU path below returns without assigning texture_, so a stale pointer would be destroyed
    // a second time by the next MakeCanvas or the destructor.
    texture_ = nullptr;
    width_ = width;
    height_ = height;
    if (onGpu_) {
        try {
            // On success canvas_ and texture_ stay null; BeginFrame and EndFrame choose their path
            // by gpuCanvas_, frame() by canvas_.
            gpuCanvas_ = std::make_unique<AcceleratedCanvas>(renderer_, width, height, supersampling_);
            return;
        } catch (const std::runtime_error&) {
            onGpu_ = false;  // the GPU cannot draw into a texture: the software canvas draws instead
        }
    }
    canvas_ = std::make_unique<SoftwareCanvas>(width, height, supersampling_);
    // RGBA32 names the byte order in memory, red first, whatever the machine's endianness.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
}

Painter& WindowBackend::BeginFrame(const Color& background) {
    return gpuCanvas_ ? gpuCanvas_->Begin(background) : canvas_->Begin(background);
}

void WindowBackend::EndFrame() {
    if (gpuCanvas_) {
        gpuCanvas_->Finish();
        SDL_RenderPresent(renderer_);
        return;
    }
    canvas_->Finish();
    // Without a texture the picture is still finished and readable through frame(); only the
    // presenting is skipped.
    if (texture_ == nullptr) return;
    const Image2D& picture = canvas_->frame();
    // The pitch is in bytes, at four per pixel: a row of 640 pixels takes 2560.
    SDL_UpdateTexture(texture_, nullptr, picture.pixels.data(), picture.width * 4);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void WindowBackend::Resize(int width, int height) {
    // Sizes below 1, such as PixelSize's {0, 0} on failure, keep the present canvas, and an
    // unchanged size avoids a needless rebuild.
    if (width < 1 || height < 1 || (width == width_ && height == height_)) return;
    MakeCanvas(width, height);
    Screen::SetSize(width, height);
}

bool WindowBackend::PumpEvents(PointerQueue& pointers) {
    bool running = true;
    SDL_Event event;
    // A quit request does not stop the loop, so events queued behind it still reach Handle.
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) running = false;
        Handle(event, pointers);
    }
    return running;
}

void WindowBackend::Handle(const SDL_Event& event, PointerQueue& pointers) {
    const auto height = static_cast<float>(height_);
    const auto width = static_cast<float>(width_);
    // SDL counts rows from the top, in the window's points; pointer events
    // from the bottom, in the canvas's pixels.
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    const float pixelsPerPointX = pointsWide > 0 ? width / static_cast<float>(pointsWide) : 1.0f;
    const float pixelsPerPointY = pointsHigh > 0 ? height / static_cast<float>(pointsHigh) : 1.0f;
    auto mousePoint = [&](int x, int y) {
        // The added half aims at the middle of the point. At 2 pixels per point and a height of
        // 1200, point (10, 20) becomes (21, 1159).
        return Vector2{(static_cast<float>(x) + 0.5f) * pixelsPerPointX,
                       height - (static_cast<float>(y) + 0.5f) * pixelsPerPointY};
    };
    switch (event.type) {
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // The event carries the size in points, so the pixel size is asked from the renderer
            // instead.
            const auto [pixelWidth, pixelHeight] = PixelSize();
            Resize(pixelWidth, pixelHeight);
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // The renderer lost its textures (a driver reset): they are made again.
        MakeCanvas(width_, height_);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL can report a touch as a mouse event too; skipping those keeps one touch from acting
        // as both pointer 0 and a finger.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = true;
        pointers.Push({PointerPhase::Down, mousePoint(event.button.x, event.button.y), 0});
        break;
    case SDL_MOUSEMOTION:
        // Hovering sends nothing: a Move is pushed only between a Down and its Up.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        pointers.Push({PointerPhase::Move, mousePoint(event.motion.x, event.motion.y), 0});
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        pointers.Push({PointerPhase::Up, mousePoint(event.button.x, event.button.y), 0});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window with y down, so they scale
        // directly to pixels: (0.25, 0.25) on 800x600 becomes (200, 450).
        const Vector2 point{event.tfinger.x * width, (1 - event.tfinger.y) * height};
        const long long finger = static_cast<long long>(event.tfinger.fingerId);
        auto known = fingers_.find(finger);
        if (event.type == SDL_FINGERDOWN) {
            if (known != fingers_.end()) break;
            // Searches for the lowest id not in use: while 1 and 3 are held, a new finger gets 2.
            int id = 1;
            while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& item) { return item.second == id; })) {
                ++id;
            }
            fingers_.emplace(finger, id);
            pointers.Push({PointerPhase::Down, point, id});
        } else if (known != fingers_.end()) {
            // Read before the erase, which invalidates the iterator and frees the id for a later
            // finger.
            const int id = known->second;
            if (event.type == SDL_FINGERUP) fingers_.erase(known);
            pointers.Push({event.type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move, point, id});
        }
        break;
    }
    default: break;
    }
}

}  // namespace Engine
