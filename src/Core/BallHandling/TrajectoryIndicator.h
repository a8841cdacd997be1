#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class LineRenderer;
}

namespace Core::BallHandling {

class BallSpawner;
class BallSpawnSettings;

// Draws, once, the first stretch of the launch parabola from the cannon's muzzle.
class TrajectoryIndicator : public Engine::ScriptedComponent {
public:
    void Construct(BallSpawner* ballSpawner);

    void Awake() override;

private:
    ENGINE_REFLECT(TrajectoryIndicator)

    Engine::Ref<BallSpawnSettings> _ballSpawnSettings;
    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    float _distance = 5.0f;
    float _pointwiseTimeDelta = 0.1f;
    Engine::Ref<BallSpawner> _ballSpawner;
};

}  // namespace Core::BallHandling
