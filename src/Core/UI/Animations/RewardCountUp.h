#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "UI/Screens/IScreenListener.h"

namespace Engine {
class Text;
}

namespace Core::Levels {
class LevelManager;
}

namespace Core::UI::Animations {

// Counts the level's reward up from 0 on its text each time its screen
// opens: after `_delay` seconds it climbs linearly to the reward over
// `_duration` seconds of the screen's (real) time. It never holds a closing
// screen open.
class RewardCountUp : public Engine::ScriptedComponent, public Kestrow::UI::Screens::IScreenListener {
public:
    void Construct(Levels::LevelManager* levelManager);

    bool ShouldBeAwaited() override { return false; }
    void OnUpdate(Kestrow::UI::Screens::IGameScreen& gameScreen, float deltaTime) override;
    void OnOpened(Kestrow::UI::Screens::IGameScreen& gameScreen) override;
    void OnClosed(Kestrow::UI::Screens::IGameScreen&) override {}
    void OnClosedImmediately(Kestrow::UI::Screens::IGameScreen&) override {}

private:
    ENGINE_REFLECT(RewardCountUp)
    void Show(int value);

    Engine::Ref<Engine::Text> _text;
    float _delay = 0.5f;
    float _duration = 0.8f;
    Engine::Ref<Levels::LevelManager> _levelManager;
    float _elapsed = 0.0f;
    bool _counting = false;
    int _shown = -1;
};

}  // namespace Core::UI::Animations
