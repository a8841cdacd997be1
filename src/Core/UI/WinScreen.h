#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Levels {
class LevelManager;
}

namespace Core::UI {

// Chooses the win screen's buttons: one group for three stars, another below.
class WinScreen : public Engine::ScriptedComponent {
public:
    void Construct(Levels::LevelManager* levelManager);
    void Awake() override;

private:
    ENGINE_REFLECT(WinScreen)
    Engine::Ref<Engine::SceneObject> _fullStarsButtons;
    Engine::Ref<Engine::SceneObject> _notFullStarsButtons;
    Engine::Ref<Levels::LevelManager> _levelManager;
};

}  // namespace Core::UI
