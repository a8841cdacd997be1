#pragma once

#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::UI {

// Shows its object `_delay` seconds after each activation: the activation
// switches the object off at once and a pending step switches it on again.
// An activation while that step is pending is not delayed again.
class DelayedAppear : public Engine::ScriptedComponent {
public:
    void OnEnable() override;

private:
    ENGINE_REFLECT(DelayedAppear)
    void Appear();

    float _delay = 0.2f;
    bool _isTweening = false;
};

}  // namespace Core::UI
