#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Camera;
class Image;
}  // namespace Engine

namespace Core::BallHandling {
class BallBin;
}

namespace Core::Levels {
class LevelManager;
}

namespace Core::UI {

// The stars over the bin during play: shown once the level is won, each one
// filling as the balls come in and pulsing when it is complete; balls that
// land after the level has ended change nothing.
class StarsIndicatorDynamic : public Engine::ScriptedComponent {
public:
    void Construct(Engine::Camera* camera, Levels::LevelManager* levelManager);
    void Awake() override;
    // Follows its world object's screen point (after a resize, for instance).
    void LateUpdate() override;
    void OnDestroy() override;

private:
    ENGINE_REFLECT(StarsIndicatorDynamic)
    void OnBallCollected();
    void OnLevelEnded();
    void Pulse(Engine::Image& star) const;

    std::vector<Engine::Ref<Engine::Image>> stars = std::vector<Engine::Ref<Engine::Image>>(3);
    Engine::Vector3 _uiDelta;
    float _scaledStar = 1.4f;
    float _scaleDuration = 0.1f;
    bool _starsMaxReached = false;
    bool _isLevelEnded = false;
    Engine::Ref<BallHandling::BallBin> _ballBin;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Levels::LevelManager> _levelManager;
};

}  // namespace Core::UI
