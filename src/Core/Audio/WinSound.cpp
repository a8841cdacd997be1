/*
 * Plays a one-shot when the level manager raises LevelWin, provided the component is enabled at
 * that moment.
 */
#include "Core/Audio/WinSound.h"

#include "Core/Audio/SoundPlayers/SoundOneShot.h"
#include "Core/Levels/LevelManager.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Audio {

void WinSound::Construct(Levels::LevelManager* levelManager, SoundPlayers::SoundOneShot* sound) {
    _levelManager = levelManager;
    _sound = sound;
}

// The level manager must already be set by Construct, since it is used unchecked here, unlike in
// OnDisable.
void WinSound::OnEnable() { _levelManager->LevelWin.Subscribe(this, &WinSound::OnLevelWin); }

void WinSound::OnDisable() {
    if (_levelManager) _levelManager->LevelWin.Unsubscribe(this, &WinSound::OnLevelWin);
}

void WinSound::OnLevelWin() {
    if (_sound) _sound->Play();
}

}  // namespace Core::Audio

using Core::Audio::WinSound;

ENGINE_REGISTER_TYPE(WinSound, "Core.Audio.WinSound")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &WinSound::Construct);
