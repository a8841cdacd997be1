#pragma once

#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::UI {

// Slides its UI element in: from the anchored position (x, y) of
// `_fromLocalPosition` to that of `_toLocalPosition`, after `_delay`.
class FromSideAppear : public Engine::ScriptedComponent {
public:
    // Puts the element at the start at once and slides it to the end. Does
    // nothing on an object without a UI rectangle.
    void Appear();

    void OnEnable() override;

private:
    ENGINE_REFLECT(FromSideAppear)

    bool _runWhenEnabled = false;
    Engine::Vector3 _fromLocalPosition;
    Engine::Vector3 _toLocalPosition;
    float _duration = 0.2f;
    float _delay = 0.0f;
};

}  // namespace Core::UI
