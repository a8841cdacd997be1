#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class SceneObject;
}

namespace Core::UI {

class TouchInputHandler;

// The small settings menu: opened and closed by its button, closing itself
// after a while without use or when a finger touches the play field.
// Switching flips each of its objects on or off; an object that is a game
// screen is opened or closed instead, so the menu animates.
class SettingsButton : public Engine::ScriptedComponent {
public:
    void Construct(TouchInputHandler* touchInputHandler);

    void SwitchSettings();
    // Restarts the idle countdown (bound to the menu's own buttons).
    void ActivateDidSomething();
    bool IsOpened() const { return _isOpened; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ENGINE_REFLECT(SettingsButton)
    void OnFingerPut();
    static void Toggle(Engine::SceneObject& button);

    std::vector<Engine::Ref<Engine::SceneObject>> _buttons;
    float _idleTime = 3.0f;
    float _idleTimer = 0.0f;
    bool _isOpened = false;
    Engine::Ref<TouchInputHandler> _touchInputHandler;
};

}  // namespace Core::UI
