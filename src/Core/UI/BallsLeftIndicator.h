#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Camera;
class Text;
}  // namespace Engine

namespace Core::BallHandling {
class BallSpawner;
}

namespace Core::Levels {
class LevelManager;
}

namespace Core::UI {

// The count of balls left, shown behind the cannon's muzzle.
class BallsLeftIndicator : public Engine::ScriptedComponent {
public:
    void Construct(Levels::LevelManager* levelManager, Engine::Camera* camera);
    void Awake() override;
    // Follows the muzzle's screen point (after a resize, for instance).
    void LateUpdate() override;
    void OnDestroy() override;

private:
    ENGINE_REFLECT(BallsLeftIndicator)
    void Refresh();
    void Place();

    Engine::Ref<Engine::Text> _tmpText;
    float _distanceFromSpawnPoint = 0.5f;
    Engine::Ref<BallHandling::BallSpawner> _ballSpawner;
    Engine::Ref<Levels::LevelManager> _levelManager;
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Core::UI
