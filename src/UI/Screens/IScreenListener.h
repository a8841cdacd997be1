#pragma once

namespace Kestrow::UI::Screens {

class IGameScreen;

// A part of a screen (an animation, a behaviour, a nested screen) on or
// below the screen's object, told of every open, close and frame of it.
class IScreenListener {
public:
    virtual ~IScreenListener() = default;

    // True while the listener still needs time (an animation that plays); a
    // closed screen stays switched on until no listener reports true.
    virtual bool ShouldBeAwaited() = 0;
    // Once per frame while the screen's object is active, with the real
    // (unscaled) frame time in seconds.
    virtual void OnUpdate(IGameScreen& gameScreen, float deltaTime) = 0;
    virtual void OnOpened(IGameScreen& gameScreen) = 0;
    virtual void OnClosed(IGameScreen& gameScreen) = 0;
    virtual void OnClosedImmediately(IGameScreen& gameScreen) = 0;
};

}  // namespace Kestrow::UI::Screens
