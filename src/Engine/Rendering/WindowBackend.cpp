#include "Engine/Rendering/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/Input/PointerQueue.h"
#include "Engine/UI/Screen.h"

namespace Engine {

WindowBackend::WindowBackend(const std::string& title, int width, int height, int supersampling)
    : supersampling_(supersampling) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("Window: SDL cannot start its video: ") + SDL_GetError());
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Window: cannot open a " + std::to_string(width) + "x" + std::to_string(height) +
                                 " window: " + error);
    }
    canvas_ = std::make_unique<SoftwareCanvas>(width, height, supersampling);
}

WindowBackend::~WindowBackend() {
    canvas_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowBackend::EndFrame() {
    canvas_->Finish();
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    const Image2D& picture = canvas_->frame();
    if (surface == nullptr || surface->w != picture.width || surface->h != picture.height) return;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                      picture.width * 4, surface->format->format, surface->pixels, surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window_);
}

void WindowBackend::Resize(int width, int height) {
    if (width < 1 || height < 1 || (width == canvas_->width() && height == canvas_->height())) return;
    canvas_ = std::make_unique<SoftwareCanvas>(width, height, supersampling_);
    Screen::SetSize(width, height);
}

bool WindowBackend::PumpEvents(PointerQueue& pointers) {
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) running = false;
        Handle(event, pointers);
    }
    return running;
}

void WindowBackend::Handle(const SDL_Event& event, PointerQueue& pointers) {
    const auto height = static_cast<float>(canvas_->height());
    const auto width = static_cast<float>(canvas_->width());
    // SDL counts rows from the top; pointer events from the bottom.
    auto mousePoint = [&](int x, int y) {
        return Vector2{static_cast<float>(x) + 0.5f, height - static_cast<float>(y) - 0.5f};
    };
    switch (event.type) {
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Resize(event.window.data1, event.window.data2);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = true;
        pointers.Push({PointerPhase::Down, mousePoint(event.button.x, event.button.y), 0});
        break;
    case SDL_MOUSEMOTION:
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
        const Vector2 point{event.tfinger.x * width, (1 - event.tfinger.y) * height};
        const long long finger = static_cast<long long>(event.tfinger.fingerId);
        auto known = fingers_.find(finger);
        if (event.type == SDL_FINGERDOWN) {
            if (known != fingers_.end()) break;
            int id = 1;
            while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& item) { return item.second == id; })) {
                ++id;
            }
            fingers_.emplace(finger, id);
            pointers.Push({PointerPhase::Down, point, id});
        } else if (known != fingers_.end()) {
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
