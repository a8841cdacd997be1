/*
 * Gives derived components one gated way to play a haptic: they decide when to call Vibrate, and
 * the injected settings decide whether it plays.
 */
#include "Core/Vibrations/VibrationBase.h"

#include "Core/GameSettings.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Vibrations {

void VibrationBase::Construct(GameSettings* gameSettings) { _gameSettings = gameSettings; }

void VibrationBase::Vibrate() {
    // Asked at every pulse, so a changed setting counts from the next one. Until Construct has
    // supplied settings, nothing plays.
    if (!_gameSettings || !_gameSettings->VibrationAllowed()) return;
    Engine::Haptics::Play(_hapticType, Engine::HapticOptions{.fallBackToVibration = false, .controllerRumble = false});
}

}  // namespace Core::Vibrations

using Core::Vibrations::VibrationBase;

ENGINE_REGISTER_TYPE(VibrationBase, "Core.Vibrations.VibrationBase")
    .Base<Engine::ScriptedComponent>()
    .Field("_hapticType", &VibrationBase::_hapticType)
    .Method("Construct", &VibrationBase::Construct);
