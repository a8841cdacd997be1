#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::BallHandling {
class BallBin;
}

namespace Core::Levels {
class LevelManager;
}

namespace Core::Audio {

namespace SoundPlayers {
class SoundRandom;
}

// Plays a random clip for every collected ball until the level is won, its
// pitch climbing from _minPitch to _maxPitch as the bin fills up to the win
// threshold (the level's first MinBalls value) and staying there beyond it.
class BallCollectSound : public Engine::ScriptedComponent {
public:
    void Construct(BallHandling::BallBin* ballBin, Levels::LevelManager* levelManager,
                   SoundPlayers::SoundRandom* sound);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(BallCollectSound)
    void OnBallCollected();
    void OnLevelWin();
    // 0 with an empty bin, 1 from the win threshold on.
    float Fullness() const;

    float _minPitch = 0.9f;
    float _maxPitch = 1.2f;
    bool _levelFinished = false;
    Engine::Ref<BallHandling::BallBin> _ballBin;
    Engine::Ref<Levels::LevelManager> _levelManager;
    Engine::Ref<SoundPlayers::SoundRandom> _sound;
};

}  // namespace Core::Audio
