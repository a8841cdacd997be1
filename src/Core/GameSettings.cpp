/*
 * Reads and writes the sound and vibration switches directly in stored settings, with no cached
 * copy here. Each Switch method inverts what the matching getter reports and writes it back
 * through the setter.
 */
#include "Core/GameSettings.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core {

namespace {
Engine::StoredSettings& Store() { return Engine::Current().storedSettings(); }
}  // namespace

// A missing key falls back to 1, so sound starts switched on.
bool GameSettings::SoundAllowed() const { return Store().GetInt(SoundEnabledKey, 1) == 1; }

bool GameSettings::VibrationAllowed() const { return Store().GetInt(VibrationEnabledKey, 1) == 1; }

void GameSettings::SetSoundAllowed(bool allowed) {
    Store().SetInt(SoundEnabledKey, allowed ? 1 : 0);
    // Raised after the write, so listeners see the new state; the vibration setter raises nothing.
    SoundSwitched.Raise();
}

void GameSettings::SetVibrationAllowed(bool allowed) { Store().SetInt(VibrationEnabledKey, allowed ? 1 : 0); }

void GameSettings::SwitchSound() { SetSoundAllowed(!SoundAllowed()); }

void GameSettings::SwitchVibration() { SetVibrationAllowed(!VibrationAllowed()); }

}  // namespace Core

ENGINE_REGISTER_TYPE(Core::GameSettings, "Core.GameSettings")
    .Base<Engine::ScriptedComponent>()
    .Method("SwitchSound", &Core::GameSettings::SwitchSound)
    .Method("SwitchVibration", &Core::GameSettings::SwitchVibration);
