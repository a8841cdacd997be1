/*
 * Ties a button's click to opening an authored screen. Awake finds the button and builds the
 * callback, which OnEnable adds and OnDisable removes.
 */
#include "UI/Utils/OpenScreenButton.h"

#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Plugins::Kestrow::UI::Utils {

void OpenScreenButton::Awake() {
    _button = GetComponent<Engine::Button>();
    if (!_button) Engine::Log::Error("OpenScreenButton needs a Button on its object; clicks will open nothing.", this);
    _onClick = [this] {
        // Tested at each click, not in Awake, so a screen assigned later still opens and an empty
        // field logs an error every time.
        if (!_gameScreen) {
            Engine::Log::Error("OpenScreenButton has no screen to open.", this);
            return;
        }
        _gameScreen->Open();
    };
}

void OpenScreenButton::OnEnable() {
    if (_button) _button->onClick().AddListener(this, _onClick);
}

void OpenScreenButton::OnDisable() {
    if (_button) _button->onClick().RemoveListener(this);
}

}  // namespace Plugins::Kestrow::UI::Utils

using Plugins::Kestrow::UI::Utils::OpenScreenButton;

ENGINE_REGISTER_TYPE(OpenScreenButton, "Plugins.Kestrow.UI.Utils.OpenScreenButton")
    .Base<Engine::ScriptedComponent>()
    .DisallowMultiple()
    .Field("_gameScreen", &OpenScreenButton::_gameScreen);
