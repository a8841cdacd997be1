/*
 * Declares the screen animation whose authored and animated values are both vectors, so its single
 * override only has to supply the tweener.
 */
#pragma once

#include "Engine/Math/Vector3.h"
#include "UI/Animations/ScreenAnimation.h"

namespace Kestrow::UI::Animations {

// Scales its own object.
class ScreenScaleAnimation final : public ScreenAnimation<Engine::Vector3, Engine::Vector3> {
protected:
    std::unique_ptr<Tweeners::ScreenTweener<Engine::Vector3>> CreateTweener(
        std::optional<Engine::Vector3> openState, const Engine::Vector3& closedState) override;
};

}  // namespace Kestrow::UI::Animations
