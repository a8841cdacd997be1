#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"
#include "UI/Animations/ScreenAnimation.h"

namespace Kestrow::UI::Animations {

// Moves the anchored position of its own UI rectangle. With
// _multiplyValuesByRectSize the authored x and y are fractions of the
// rectangle's own size (as it is when the tweener is made).
class ScreenAnchoredPositionAnimation final : public ScreenAnimation<Engine::Vector3, Engine::Vector3> {
protected:
    std::unique_ptr<Tweeners::ScreenTweener<Engine::Vector3>> CreateTweener(
        std::optional<Engine::Vector3> openState, const Engine::Vector3& closedState) override;

private:
    ENGINE_REFLECT(ScreenAnchoredPositionAnimation)

    bool _multiplyValuesByRectSize = false;
};

}  // namespace Kestrow::UI::Animations
