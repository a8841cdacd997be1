/*
 * Reads and flips the vibration setting through Settings(), so the setting itself remains the only
 * record of the state.
 */
#include "Core/UI/VibrationSwitch.h"

#include "Core/GameSettings.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::UI {

bool VibrationSwitch::IsOn() const { return Settings().VibrationAllowed(); }

void VibrationSwitch::Flip() { Settings().SwitchVibration(); }

}  // namespace Core::UI

ENGINE_REGISTER_TYPE(Core::UI::VibrationSwitch, "Core.UI.VibrationSwitch").Base<Core::UI::SettingSwitch>();
