#include "Core/UI/SoundSwitch.h"

#include "Core/GameSettings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"

namespace Core::UI {

void SoundSwitch::Construct(GameSettings* gameSettings) { _gameSettings = gameSettings; }

void SoundSwitch::OnEnable() { UpdatePicture(); }

void SoundSwitch::Switch() {
    _gameSettings->SwitchSound();
    UpdatePicture();
}

void SoundSwitch::UpdatePicture() {
    _buttonImage->SetSprite(_gameSettings->SoundAllowed() ? _spriteOn.get() : _spriteOff.get());
}

}  // namespace Core::UI

using Core::UI::SoundSwitch;

ENGINE_REGISTER_TYPE(SoundSwitch, "Core.UI.SoundSwitch")
    .Base<Engine::ScriptedComponent>()
    .Field("_buttonImage", &SoundSwitch::_buttonImage)
    .Field("_spriteOn", &SoundSwitch::_spriteOn)
    .Field("_spriteOff", &SoundSwitch::_spriteOff)
    .Method("Construct", &SoundSwitch::Construct)
    .Method("Switch", &SoundSwitch::Switch);
