/*
 * Declares the component that turns a ball's Died event into a sound.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::BallHandling {
class Ball;
}

namespace Core::Audio {

namespace SoundPlayers {
class SoundRandom;
}

// Plays a random clip when its ball dies.
class BallDeathSound : public Engine::ScriptedComponent {
public:
    // Must run before OnEnable, which dereferences `ball` unchecked; a null `sound` is tolerated
    // and leaves the death silent.
    void Construct(BallHandling::Ball* ball, SoundPlayers::SoundRandom* sound);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(BallDeathSound)
    void OnDied();

    Engine::Ref<BallHandling::Ball> _ball;
    Engine::Ref<SoundPlayers::SoundRandom> _sound;
};

}  // namespace Core::Audio
