#pragma once

#include "Engine/Core/ScriptedComponent.h"
#include "UI/Screens/IScreenListener.h"

namespace Kestrow::UI::Screens {

// Base of behaviours that run each frame only while their screen is open
// (not while it is closing); they never make the screen wait.
class OpenScreenBehaviour : public Engine::ScriptedComponent, public IScreenListener {
public:
    bool ShouldBeAwaited() override { return false; }
    void OnUpdate(IGameScreen& gameScreen, float deltaTime) override;
    void OnOpened(IGameScreen&) override {}
    void OnClosed(IGameScreen&) override {}
    void OnClosedImmediately(IGameScreen&) override {}

protected:
    OpenScreenBehaviour() = default;

    // The real (unscaled) frame time in seconds.
    virtual void OnUpdate(float deltaTime) = 0;
};

}  // namespace Kestrow::UI::Screens
