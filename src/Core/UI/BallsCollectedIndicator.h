#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Camera;
class Text;
}  // namespace Engine

namespace Core::BallHandling {
class BallBin;
}

namespace Core::Levels {
class LevelManager;
}

namespace Core::UI::Animations {
class ScaleAnimation;
}

namespace Core::UI {

// "collected/needed" beside the bin; it shrinks away once the level is won.
class BallsCollectedIndicator : public Engine::ScriptedComponent {
public:
    void Construct(Levels::LevelManager* levelManager, Engine::Camera* camera, Animations::ScaleAnimation* scaleAnimation);
    void Awake() override;
    // Follows its world object's screen point (after a resize, for instance).
    void LateUpdate() override;
    void OnDestroy() override;

private:
    ENGINE_REFLECT(BallsCollectedIndicator)
    void Place();
    void Refresh();

    Engine::Ref<Engine::Text> _tmpText;
    Engine::Vector3 _uiDelta;
    Engine::Ref<BallHandling::BallBin> _ballBin;
    Engine::Ref<Levels::LevelManager> _levelManager;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Animations::ScaleAnimation> _scaleAnimation;
};

}  // namespace Core::UI
