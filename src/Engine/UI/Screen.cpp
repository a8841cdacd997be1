/*
 * Keeps the screen size and an optional safe area in a subsystem of the current Runtime, so these
 * static functions act on whichever runtime is current. The size is 1080 by 1920 until SetSize
 * changes it.
 */
#include "Engine/UI/Screen.h"

#include <optional>
#include <stdexcept>

#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {

struct ScreenState : Subsystem {
    explicit ScreenState(Runtime&) {}
    int width = 1080;
    int height = 1920;
    std::optional<Rect> safeArea;
};

ScreenState& State() { return Current().GetSubsystem<ScreenState>(); }

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

Rect Screen::safeArea() {
    const ScreenState& state = State();
    // Without a set area this follows later size changes; a set one stays as it is until replaced
    // or reset.
    return state.safeArea.value_or(Rect{0, 0, static_cast<float>(state.width), static_cast<float>(state.height)});
}

void Screen::SetSize(int width, int height) {
    // Both values are checked before either is stored, so a throw leaves the old size whole.
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("Screen.SetSize: the size must be positive, not " + std::to_string(width) + "x" +
                                    std::to_string(height));
    }
    State().width = width;
    State().height = height;
}

void Screen::SetSafeArea(const Rect& area) {
    if (area.width < 0 || area.height < 0) throw std::invalid_argument("Screen.SetSafeArea: negative size");
    State().safeArea = area;
}

void Screen::ResetSafeArea() { State().safeArea.reset(); }

}  // namespace Engine
