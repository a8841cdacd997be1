#pragma once

#include <functional>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "Engine/UI/Button.h"
#include "UI/Screens/GameScreen.h"

namespace Plugins::Kestrow::UI::Utils {

// Opens the authored screen when the button on its own object is clicked.
class OpenScreenButton final : public Engine::ScriptedComponent {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(OpenScreenButton)

    Engine::Ref<::Kestrow::UI::Screens::GameScreen> _gameScreen;
    Engine::Ref<Engine::Button> _button;
    std::function<void()> _onClick;
};

}  // namespace Plugins::Kestrow::UI::Utils
