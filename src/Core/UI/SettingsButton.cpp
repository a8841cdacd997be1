/*
 * Opens and closes a group of objects as one menu. The button, the idle timer and a finger on the
 * play field all go through SwitchSettings, which flips the objects, the open flag and the timer
 * together.
 */
#include "Core/UI/SettingsButton.h"

#include "Core/UI/TouchInputHandler.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "UI/Screens/GameScreen.h"

namespace Core::UI {

void SettingsButton::Construct(TouchInputHandler* touchInputHandler) { _touchInputHandler = touchInputHandler; }

void SettingsButton::Awake() { _isOpened = false; }

void SettingsButton::OnEnable() { _touchInputHandler->FingerPut.Subscribe(this, &SettingsButton::OnFingerPut); }

void SettingsButton::OnDisable() {
    if (_touchInputHandler) _touchInputHandler->FingerPut.Unsubscribe(this, &SettingsButton::OnFingerPut);
}

void SettingsButton::SwitchSettings() {
    // Each object flips from its own state, so they have to start closed, in step with _isOpened;
    // one that starts active would vanish on opening.
    for (const Engine::Ref<Engine::SceneObject>& button : _buttons) Toggle(*button);
    _isOpened = !_isOpened;
    // The countdown starts full on each opening; on closing the reset has no effect, as Update
    // stops at the flag.
    _idleTimer = _idleTime;
}

void SettingsButton::Toggle(Engine::SceneObject& button) {
    // A screen among the buttons opens and closes through its animations.
    if (auto* screen = button.GetComponent<Kestrow::UI::Screens::GameScreen>()) {
        if (screen->IsOpened()) {
            screen->Close();
        } else {
            screen->Open();
        }
        return;
    }
    button.SetActive(!button.activeSelf());
}

void SettingsButton::ActivateDidSomething() { _idleTimer = _idleTime; }

void SettingsButton::Update() {
    if (!_isOpened) return;
    _idleTimer -= Engine::Time::deltaTime();
    // At the default of 3 seconds, the menu closes on the first frame that takes the timer below
    // zero.
    if (_idleTimer < 0.0f) SwitchSettings();
}

void SettingsButton::OnFingerPut() {
    // The test keeps a touch from opening a closed menu.
    if (_isOpened) SwitchSettings();
}

}  // namespace Core::UI

using Core::UI::SettingsButton;

ENGINE_REGISTER_TYPE(SettingsButton, "Core.UI.SettingsButton")
    .Base<Engine::ScriptedComponent>()
    .Field("_buttons", &SettingsButton::_buttons)
    .Field("_idleTime", &SettingsButton::_idleTime)
    .Method("Construct", &SettingsButton::Construct)
    .Method("SwitchSettings", &SettingsButton::SwitchSettings)
    .Method("ActivateDidSomething", &SettingsButton::ActivateDidSomething);
