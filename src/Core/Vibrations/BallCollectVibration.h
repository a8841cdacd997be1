#pragma once

#include "Core/Vibrations/VibrationBase.h"

namespace Core::BallHandling {
class BallBin;
}

namespace Core::Levels {
class LevelManager;
}

namespace Core::Vibrations {

// A pulse for every collected ball until the level is won.
class BallCollectVibration : public VibrationBase {
public:
    void Construct(BallHandling::BallBin* ballBin, Levels::LevelManager* levelManager);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(BallCollectVibration)
    void OnBallCollected();
    void OnLevelWin();

    bool _isLevelFinished = false;
    Engine::Ref<BallHandling::BallBin> _ballBin;
    Engine::Ref<Levels::LevelManager> _levelManager;
};

}  // namespace Core::Vibrations
