/*
 * Declares the component that links the spawner's BallSpawned event to a one-shot player.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::BallHandling {
class BallSpawner;
}

namespace Core::Audio {

namespace SoundPlayers {
class SoundOneShot;
}

// Plays its one-shot at every launch of the cannon.
class BallSpawnSound : public Engine::ScriptedComponent {
public:
    // Has to come before OnEnable, which uses the spawner without a check; the sound is checked at
    // each event and may be null.
    void Construct(BallHandling::BallSpawner* ballSpawner, SoundPlayers::SoundOneShot* sound);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(BallSpawnSound)
    void OnBallSpawned();

    Engine::Ref<BallHandling::BallSpawner> _ballSpawner;
    Engine::Ref<SoundPlayers::SoundOneShot> _sound;
};

}  // namespace Core::Audio
