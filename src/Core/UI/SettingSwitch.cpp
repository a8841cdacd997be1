/*
 * Provides the common part of a settings toggle: derived classes say how to read and flip one
 * setting, and this code picks the matching sprite.
 */
#include "Core/UI/SettingSwitch.h"

#include "Core/GameSettings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"

namespace Core::UI {

void SettingSwitch::Construct(GameSettings* gameSettings) { _gameSettings = gameSettings; }

// Picks up a setting changed while the button was disabled.
void SettingSwitch::OnEnable() { UpdatePicture(); }

void SettingSwitch::Switch() {
    // The flip comes first, because UpdatePicture reads the state back through IsOn.
    Flip();
    UpdatePicture();
}

void SettingSwitch::UpdatePicture() { _buttonImage->SetSprite(IsOn() ? _spriteOn.get() : _spriteOff.get()); }

}  // namespace Core::UI

using Core::UI::SettingSwitch;

ENGINE_REGISTER_TYPE(SettingSwitch, "Core.UI.SettingSwitch")
    .Base<Engine::ScriptedComponent>()
    .Field("_buttonImage", &SettingSwitch::_buttonImage)
    .Field("_spriteOn", &SettingSwitch::_spriteOn)
    .Field("_spriteOff", &SettingSwitch::_spriteOff)
    .Method("Construct", &SettingSwitch::Construct)
    .Method("Switch", &SettingSwitch::Switch);
