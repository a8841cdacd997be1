#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Transform;
}

namespace Core::BallHandling {
class BallSpawner;
}

namespace Core::Animations {

// Squashes the cannon along its x axis and lets it spring back on every
// launch, while enabled.
class CannonAnimation : public Engine::ScriptedComponent {
public:
    void Construct(BallHandling::BallSpawner* ballSpawner);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(CannonAnimation)
    void OnBallSpawned();

    // Squashed from an x scale of 1.
    Engine::Ref<Engine::Transform> _cannonTransform;
    float _compressedScale = 0.7f;
    float _scaleDuration = 0.2f;
    Engine::Ref<BallHandling::BallSpawner> _ballSpawner;
};

}  // namespace Core::Animations
