/*
 * Ties a button's click to closing a screen. Awake looks up both and builds the callback, which
 * OnEnable adds and OnDisable removes, so a click closes the screen only while this component is
 * enabled.
 */
#include "UI/Utils/CloseScreenButton.h"

#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Plugins::Kestrow::UI::Utils {

void CloseScreenButton::Awake() {
    _button = GetComponent<Engine::Button>();
    if (!_button) Engine::Log::Error("CloseScreenButton needs a Button on its object; clicks will close nothing.", this);
    _gameScreen = GetComponentInParent<::Kestrow::UI::Screens::GameScreen>(true);
    if (!_gameScreen) Engine::Log::Error("CloseScreenButton has no GameScreen on its object or above it.", this);
    _onClick = [this] {
        // Awake may have found no screen; the click then does nothing, as the error is already
        // logged.
        if (_gameScreen) _gameScreen->Close();
    };
}

void CloseScreenButton::OnEnable() {
    if (_button) _button->onClick().AddListener(this, _onClick);
}

void CloseScreenButton::OnDisable() {
    if (_button) _button->onClick().RemoveListener(this);
}

}  // namespace Plugins::Kestrow::UI::Utils

using Plugins::Kestrow::UI::Utils::CloseScreenButton;

ENGINE_REGISTER_TYPE(CloseScreenButton, "Plugins.Kestrow.UI.Utils.CloseScreenButton")
    .Base<Engine::ScriptedComponent>()
    .DisallowMultiple();
