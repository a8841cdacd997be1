#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Levels {
class LevelManager;
}

namespace Core::UI {

// Hides its object on the levels before the given 0-based level number.
class HideUntilLevel : public Engine::ScriptedComponent {
public:
    void Construct(Levels::LevelManager* levelManager);
    void Awake() override;

private:
    ENGINE_REFLECT(HideUntilLevel)
    int _appearLevelNumber = 0;
    Engine::Ref<Levels::LevelManager> _levelManager;
};

}  // namespace Core::UI
