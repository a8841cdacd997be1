#pragma once

#include <functional>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "Engine/UI/Button.h"
#include "UI/Screens/GameScreen.h"

namespace Plugins::Kestrow::UI::Utils {

// Closes the nearest screen on its own object or above it when the button
// on its own object is clicked.
class CloseScreenButton final : public Engine::ScriptedComponent {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(CloseScreenButton)

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<::Kestrow::UI::Screens::GameScreen> _gameScreen;
    std::function<void()> _onClick;
};

}  // namespace Plugins::Kestrow::UI::Utils
