#pragma once

#include <vector>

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
class SoundOneShot;
}

// Plays the sound of each star as the collected balls complete it: the first
// star's sound once, then the second's, up to _starCount. It connects to the
// level's bin on creation, so it must wake after the level manager (later in
// the scene).
class GameplayStarSound : public Engine::ScriptedComponent {
public:
    void Construct(Levels::LevelManager* levelManager);

    void Awake() override;
    void OnDestroy() override;

private:
    ENGINE_REFLECT(GameplayStarSound)
    void OnBallCollected();
    void HighlightStar();

    std::vector<Engine::Ref<SoundPlayers::SoundOneShot>> _sounds;
    int _starCount = 3;
    bool _starsMaxReached = false;
    int _starsHighlighted = 0;
    Engine::Ref<Levels::LevelManager> _levelManager;
    Engine::Ref<BallHandling::BallBin> _ballBin;
};

}  // namespace Core::Audio
