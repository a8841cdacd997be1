#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Core {
class GameSettings;
}

namespace Core::UI {

// The settings menu's vibration switch: flips the setting and shows its state.
class VibrationSwitch : public Engine::ScriptedComponent {
public:
    void Construct(GameSettings* gameSettings);
    void Switch();
    void OnEnable() override;

private:
    ENGINE_REFLECT(VibrationSwitch)
    void UpdatePicture();

    Engine::Ref<Engine::Image> _buttonImage;
    Engine::Ref<Engine::Sprite> _spriteOn;
    Engine::Ref<Engine::Sprite> _spriteOff;
    Engine::Ref<GameSettings> _gameSettings;
};

}  // namespace Core::UI
