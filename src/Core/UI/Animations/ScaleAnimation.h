#pragma once

#include <functional>

#include "Easing/Ease.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::UI::Animations {

// Pops its object in from nothing and shrinks it away, scaling uniformly.
class ScaleAnimation : public Engine::ScriptedComponent {
public:
    // Sets the scale to zero at once, then after `_delay` grows it to 1 along
    // `_ease` (`_overshoot` shapes the back curves).
    void ScaleUp();
    // After `_delay` shrinks the scale to zero along `_ease`, then calls
    // `onFinish` when one is given.
    void ScaleDown(std::function<void()> onFinish = {});

    void OnEnable() override;

private:
    ENGINE_REFLECT(ScaleAnimation)

    bool _scaleUpWhenEnabled = false;
    float _duration = 0.2f;
    float _delay = 0.0f;
    float _overshoot = 1.5f;
    Kestrow::Easing::Ease _ease = Kestrow::Easing::Ease::InQuad;
};

}  // namespace Core::UI::Animations
