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

// A settings menu button for one switch of the game settings: flips it and
// shows its state with the on or off picture.
class SettingSwitch : public Engine::ScriptedComponent {
public:
    void Construct(GameSettings* gameSettings);
    void Switch();
    void OnEnable() override;

protected:
    GameSettings& Settings() const { return *_gameSettings; }

private:
    ENGINE_REFLECT(SettingSwitch)
    virtual bool IsOn() const = 0;
    virtual void Flip() = 0;
    void UpdatePicture();

    Engine::Ref<Engine::Image> _buttonImage;
    Engine::Ref<Engine::Sprite> _spriteOn;
    Engine::Ref<Engine::Sprite> _spriteOff;
    Engine::Ref<GameSettings> _gameSettings;
};

}  // namespace Core::UI
