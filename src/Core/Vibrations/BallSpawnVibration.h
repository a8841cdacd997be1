#pragma once

#include "Core/Vibrations/VibrationBase.h"

namespace Core::BallHandling {
class BallSpawner;
}

namespace Core::Vibrations {

// A pulse at every launch of the cannon.
class BallSpawnVibration : public VibrationBase {
public:
    void Construct(BallHandling::BallSpawner* ballSpawner);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(BallSpawnVibration)
    void OnBallSpawned();

    Engine::Ref<BallHandling::BallSpawner> _ballSpawner;
};

}  // namespace Core::Vibrations
