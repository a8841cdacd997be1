#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Text;
}

namespace Core::Levels {
class LevelManager;
}

namespace Core::UI {

// Shows the reward of the level's final star count (on the win screen).
class LevelReward : public Engine::ScriptedComponent {
public:
    void Construct(Levels::LevelManager* levelManager);
    void Awake() override;

private:
    ENGINE_REFLECT(LevelReward)
    Engine::Ref<Engine::Text> _tmpText;
    Engine::Ref<Levels::LevelManager> _levelManager;
};

}  // namespace Core::UI
