/*
 * Calls Vibrate on each LevelWin event of the injected level manager while enabled. Construct has
 * to come before OnEnable, which subscribes through the stored reference.
 */
#include "Core/Vibrations/WinVibration.h"

#include "Core/Levels/LevelManager.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Vibrations {

void WinVibration::Construct(Levels::LevelManager* levelManager) { _levelManager = levelManager; }

void WinVibration::OnEnable() { _levelManager->LevelWin.Subscribe(this, &WinVibration::OnLevelWin); }

void WinVibration::OnDisable() {
    // Mirrors the subscription in OnEnable and is skipped when the reference is empty.
    if (_levelManager) _levelManager->LevelWin.Unsubscribe(this, &WinVibration::OnLevelWin);
}

void WinVibration::OnLevelWin() { Vibrate(); }

}  // namespace Core::Vibrations

using Core::Vibrations::WinVibration;

ENGINE_REGISTER_TYPE(WinVibration, "Core.Vibrations.WinVibration")
    .Base<Core::Vibrations::VibrationBase>()
    .Method("Construct", &WinVibration::Construct);
