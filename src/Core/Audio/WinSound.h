/*
 * Declares the component that links the level manager's LevelWin event to a one-shot player.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Levels {
class LevelManager;
}

namespace Core::Audio {

namespace SoundPlayers {
class SoundOneShot;
}

// Plays its one-shot when the level is won.
class WinSound : public Engine::ScriptedComponent {
public:
    // Must precede OnEnable, which dereferences `levelManager`; `sound` may be null, and then a
    // win makes no sound.
    void Construct(Levels::LevelManager* levelManager, SoundPlayers::SoundOneShot* sound);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(WinSound)
    void OnLevelWin();

    Engine::Ref<Levels::LevelManager> _levelManager;
    Engine::Ref<SoundPlayers::SoundOneShot> _sound;
};

}  // namespace Core::Audio
