#include "Core/UI/VibrationSwitch.h"

#include "Core/GameSettings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"

namespace Core::UI {

void VibrationSwitch::Construct(GameSettings* gameSettings) { _gameSettings = gameSettings; }

void VibrationSwitch::OnEnable() { UpdatePicture(); }

void VibrationSwitch::Switch() {
    _gameSettings->SwitchVibration();
    UpdatePicture();
}

void VibrationSwitch::UpdatePicture() {
    _buttonImage->SetSprite(_gameSettings->VibrationAllowed() ? _spriteOn.get() : _spriteOff.get());
}

}  // namespace Core::UI

using Core::UI::VibrationSwitch;

ENGINE_REGISTER_TYPE(VibrationSwitch, "Core.UI.VibrationSwitch")
    .Base<Engine::ScriptedComponent>()
    .Field("_buttonImage", &VibrationSwitch::_buttonImage)
    .Field("_spriteOn", &VibrationSwitch::_spriteOn)
    .Field("_spriteOff", &VibrationSwitch::_spriteOff)
    .Method("Construct", &VibrationSwitch::Construct)
    .Method("Switch", &VibrationSwitch::Switch);
