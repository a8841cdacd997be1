#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Levels {
class LevelManager;
}

namespace Core::UI {

// A level screen's button action: plays the next, the previous or the same
// level again by reloading the scene.
class SceneRestarter : public Engine::ScriptedComponent {
public:
    enum class OnClickAction { IncrementLevel = 1, DecrementLevel = -1, Nothing = 0 };

    void Construct(Levels::LevelManager* levelManager);
    void RestartScene();

private:
    ENGINE_REFLECT(SceneRestarter)
    OnClickAction _clickAction = OnClickAction::Nothing;
    Engine::Ref<Levels::LevelManager> _levelManager;
};

}  // namespace Core::UI
