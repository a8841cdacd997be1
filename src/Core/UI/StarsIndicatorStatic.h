#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Levels {
class LevelManager;
}

namespace Core::UI {

// The win screen's stars: as many shown as the level's final star count.
class StarsIndicatorStatic : public Engine::ScriptedComponent {
public:
    void Construct(Levels::LevelManager* levelManager);
    void Awake() override;

private:
    ENGINE_REFLECT(StarsIndicatorStatic)
    std::vector<Engine::Ref<Engine::SceneObject>> stars = std::vector<Engine::Ref<Engine::SceneObject>>(3);
    Engine::Ref<Levels::LevelManager> _levelManager;
};

}  // namespace Core::UI
