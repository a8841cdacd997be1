/*
 * Ties the base switch to the sound setting: both overrides go straight to Settings() and store
 * nothing here.
 */
#include "Core/UI/SoundSwitch.h"

#include "Core/GameSettings.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::UI {

bool SoundSwitch::IsOn() const { return Settings().SoundAllowed(); }

void SoundSwitch::Flip() { Settings().SwitchSound(); }

}  // namespace Core::UI

ENGINE_REGISTER_TYPE(Core::UI::SoundSwitch, "Core.UI.SoundSwitch").Base<Core::UI::SettingSwitch>();
